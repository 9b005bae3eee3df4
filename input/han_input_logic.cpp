/*
 * Keeps the state of the Hangul input page and turns key presses and button clicks into committed
 * text. Choosing an initial or a vowel, by key or by button, fills up to kCandidateSlots candidate
 * slots: whole syllables once both are known, otherwise the single jamo. Jamo mode instead outputs
 * each jamo at once. Digit keys, optionally shifted by '/', or slot clicks commit a candidate and
 * return to the initials page. A separate grid of cells shows all 28 syllables of the chosen
 * initial and vowel.
 */
#include "input/han_input_logic.h"

#include "tables/han_candidates.h"

namespace kirogi {
namespace {

// The labels follow slot order: the unshifted keys 2..9, 0 are slots 0 to 8, and the same keys
// after '/' are slots 9 to 17, as HanOpe maps them.
constexpr std::array<std::u16string_view, kCandidateSlots> kSlotLabels = {
    u"2",  u"3",  u"4",  u"5",  u"6",  u"7",  u"8",  u"9",  u"0",
    u"/2", u"/3", u"/4", u"/5", u"/6", u"/7", u"/8", u"/9", u"/0"};

// Lower-case form of a key letter; the table holds only A..Z, '@' and ';'.
constexpr char16_t lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Only the table side is lowered, so an upper-case key never matches a letter. The first matching
// index wins, and -1 means no match.
template <std::size_t N> int trigger(const std::array<char16_t, N>& keys, char16_t k) {
    for (std::size_t i = 0; i < N; ++i)
        if (k == lower(keys[i])) return static_cast<int>(i);
    return -1;
}

} // namespace

void HanInputLogic::InitKrVars() {
    KirogiFlg_ = true;
    HanCandFlg_ = false;
    SlashFlg_ = false;
    JamoFlg_ = false;
    KanjiFlg_ = false;
    LastHan_.clear();
    kanPIndex_ = 0;
    // An index of -1 means no initial or vowel has been chosen yet.
    FstIdx_ = -1;
    SndIdx_ = -1;
    page_ = HanPage::Fst;
    highlight_ = -1;
    for (auto& s : KrCandAr_)
        s.clear();
    for (auto& s : zenCells_)
        s.clear();
    zenHighlight_ = -1;
}

void HanInputLogic::FstSpProc(int d) {
    if (d < 0 || d >= kFstCount) return;
    // In jamo mode the jamo is output directly, and the chosen indices and candidates stay
    // unchanged.
    if (JamoFlg_) {
        output(std::u16string_view(&fstAr[static_cast<std::size_t>(d)], 1));
        return;
    }
    FstIdx_ = d;
    HanCandFlg_ = true;
    // With a vowel already chosen the slots hold syllables; otherwise they hold only this initial.
    if (SndIdx_ >= 0)
        SetCandidates(d, SndIdx_);
    else
        SetJamoCandidate(fstAr[static_cast<std::size_t>(d)]);
    ShowCandidates(-1);
    page_ = HanPage::Snd;
}

void HanInputLogic::SndSpProc(int d) {
    if (d < 0 || d >= kSndCount) return;
    if (JamoFlg_) {
        output(std::u16string_view(&sndAr[static_cast<std::size_t>(d)], 1));
        return;
    }
    SndIdx_ = d;
    HanCandFlg_ = true;
    if (FstIdx_ >= 0)
        SetCandidates(FstIdx_, d);
    else
        SetJamoCandidate(sndAr[static_cast<std::size_t>(d)]);
    ShowCandidates(-1);
}

void HanInputLogic::SetCandidates(int f, int v) {
    // The row lookup is one-based. Slots past the row's end are cleared so that candidates from an
    // earlier choice do not linger.
    const std::u16string_view row = getHanStr(f + 1, v + 1);
    for (std::size_t i = 0; i < KrCandAr_.size(); ++i) {
        if (i < row.size())
            KrCandAr_[i].assign(1, row[i]);
        else
            KrCandAr_[i].clear();
    }
}

void HanInputLogic::SetJamoCandidate(char16_t jamo) {
    for (auto& s : KrCandAr_)
        s.clear();
    KrCandAr_[0].assign(1, jamo);
}

void HanInputLogic::SetPatJamo() {
    for (std::size_t i = 0; i < KrCandAr_.size(); ++i) {
        if (i < kPatJamo.size())
            KrCandAr_[i].assign(1, kPatJamo[i]);
        else
            KrCandAr_[i].clear();
    }
    FstIdx_ = -1;
    SndIdx_ = -1;
    // The flag is set so that digit keys can pick from the jamo slots.
    HanCandFlg_ = true;
}

void HanInputLogic::SetInitCand() {
    for (auto& s : KrCandAr_)
        s.clear();
    FstIdx_ = -1;
    SndIdx_ = -1;
    HanCandFlg_ = false;
}

void HanInputLogic::HanCandImgBtnClick(int m) {
    if (m < 0 || m >= kCandidateSlots) return;
    const std::u16string s = KrCandAr_[static_cast<std::size_t>(m)];
    if (s.empty()) return;
    output(s);
    ShowCandidates(m);
    // After a commit the candidates stay, but the page returns to initials.
    page_ = HanPage::Fst;
}

void HanInputLogic::JamoCheckClick(bool on) {
    JamoFlg_ = on;
    if (on)
        SetPatJamo();
    else
        SetInitCand();
    ShowCandidates(-1);
}

KeyResult HanInputLogic::HanOpe(char16_t k) {
    if (!KirogiFlg_) return KeyResult::Pass();
    // Page switching with '1' works whether or not candidates are shown.
    if (k == u'1') {
        page_ = page_ == HanPage::Fst ? HanPage::Snd : HanPage::Fst;
        return KeyResult::Swallow();
    }
    if (HanCandFlg_) {
        if (k == u'/') {
            SlashFlg_ = !SlashFlg_;
            return KeyResult::Swallow();
        }
        int slot = -1;
        // For example, '/' then '3' gives 3+7 = slot 10, labelled "/3", while a plain '3' gives
        // slot 1.
        if (k >= u'2' && k <= u'9')
            slot = SlashFlg_ ? k - u'0' + 7 : k - u'0' - 2;
        else if (k == u'0')
            slot = SlashFlg_ ? 17 : 8;
        if (slot >= 0) {
            const std::u16string& s = KrCandAr_[static_cast<std::size_t>(slot)];
            // An empty slot lets the key through so that it is typed as a digit.
            if (s.empty()) return KeyResult::Pass(); // typed as a digit
            ShowCandidates(slot);
            page_ = HanPage::Fst;
            // The '/' shift lasts for one commit only.
            SlashFlg_ = false;
            return KeyResult::Commit(s);
        }
    }
    // Every initial's key is also a vowel's key, so on the "中声" page a key
    // that names no vowel names no initial either.
    if (page_ == HanPage::Snd) {
        if (const int d = GetSndTrigger(k); d >= 0) {
            SndSpProc(d);
            return KeyResult::Swallow();
        }
    } else if (const int d = GetFstTrigger(k); d >= 0) {
        FstSpProc(d);
        return KeyResult::Swallow();
    }
    return KeyResult::Pass();
}

int HanInputLogic::GetFstTrigger(char16_t k) {
    return trigger(fstSubAr, k);
}

int HanInputLogic::GetSndTrigger(char16_t k) {
    return trigger(sndSubAr, k);
}

std::u16string HanInputLogic::candidates() const {
    std::u16string s;
    for (const auto& c : KrCandAr_)
        s += c;
    return s;
}

std::u16string_view HanInputLogic::SlotLabel(int i) {
    if (i < 0 || i >= kCandidateSlots) return {};
    return kSlotLabels[static_cast<std::size_t>(i)];
}

std::u16string HanInputLogic::GetZenHangul2(int f, int v) {
    std::u16string s;
    // An index out of range gives an empty string. ShowZenHangul then sees a length other than 28
    // and leaves the grid cleared.
    if (f < 0 || f >= kFstCount || v < 0 || v >= kSndCount) return s;
    s.reserve(28);
    // Each of the 28 final indices is tried, and t = 0 is the syllable without a final.
    for (int t = 0; t < 28; ++t)
        s += HangulSyllable(f, v, t);
    return s;
}

void HanInputLogic::ShowZenHangul(int f, int v) {
    const std::u16string s = GetZenHangul2(f, v);
    ZenInit();
    if (s.size() != 28) return;
    zenCells_[0].assign(1, s[0]);
    // The bare syllable (t = 0) goes to cell 0 and finals 1 to 27 go to cells 9 to 35, the same
    // cells the Hanja pages use.
    for (std::size_t t = 1; t < 28; ++t)
        zenCells_[t + 8].assign(1, s[t]);
}

void HanInputLogic::ZenInit() {
    for (auto& s : zenCells_)
        s.clear();
    zenHighlight_ = -1;
}

void HanInputLogic::ZenPageShown() {
    // While Hanja mode is on, its cells are left as they are.
    if (KanjiFlg_) return;
    if (FstIdx_ >= 0 && SndIdx_ >= 0)
        ShowZenHangul(FstIdx_, SndIdx_);
    else
        ZenInit();
}

bool HanInputLogic::ZenImgBtnClick(int i) {
    // The function returns false, and outputs nothing, for a cell out of range or an empty cell.
    if (i < 0 || i >= kZenCells) return false;
    const std::u16string s = zenCells_[static_cast<std::size_t>(i)];
    if (s.empty()) return false;
    output(s);
    ShowZen(i);
    page_ = HanPage::Fst;
    return true;
}

} // namespace kirogi
