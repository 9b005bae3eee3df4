/*
 * Keeps the IPA panel's ten candidate slots, the selected slot and the two information lines. A
 * list is opened by a key button or by a typed panel key. Only a typed key sets TriggerFlg_, which
 * makes later digits, Enter, Space and arrows work the list. Selecting a slot through
 * DrawCandidate2 rewrites the information lines, and InitCand empties them along with the slots.
 */
#include "input/ipa_input_logic.h"

#include "shell/transfer_text.h" // AppendHexCodeUnit
#include "tables/ipa_symbols.h"

#include <algorithm>

namespace kirogi {

void IpaInputLogic::InitIPAVars() {
    for (std::u16string& s : CandAr_)
        s.clear();
    CandCnt_ = 0;
    SeleIndex_ = -1;
    TriggerFlg_ = false;
}

void IpaInputLogic::setHints(std::u16string_view line1, std::u16string_view line2) {
    info1_ = line1;
    info2_ = line2;
}

std::u16string IpaInputLogic::NameLine(std::u16string_view symbol) {
    std::u16string code;
    for (char16_t c : symbol)
        AppendHexCodeUnit(code, c);
    return std::u16string(u"名称：") + std::u16string(GetIPAInfoKorean(symbol).name) + u"  /($" +
           code + u")";
}

std::u16string IpaInputLogic::NoteLine(std::u16string_view symbol) {
    return std::u16string(u"発音：") + std::u16string(GetIPAInfoKorean(symbol).note);
}

void IpaInputLogic::DrawCandidate2(int s) {
    SeleIndex_ = s;
    const std::u16string symbol = GetIPACandidate(s);
    // An empty slot updates SeleIndex_ but keeps the previous name and note.
    if (symbol.empty()) return;
    info1_ = NameLine(symbol);
    info2_ = NoteLine(symbol);
}

void IpaInputLogic::DispCandidate(char16_t k) {
    const std::u16string_view c = GetIPAString(std::u16string_view(&k, 1));
    // A key without symbols leaves no list behind it: a digit or Enter then
    // finds nothing to insert.
    if (c.empty()) {
        InitCand();
        return;
    }
    // A key with more symbols than slots offers only the first kIpaSlots of them.
    CandCnt_ = static_cast<int>(std::min<std::size_t>(c.size(), kIpaSlots));
    for (int i = 0; i < kIpaSlots; ++i)
        CandAr_[static_cast<std::size_t>(i)] =
            i < CandCnt_ ? std::u16string(1, c[static_cast<std::size_t>(i)]) : std::u16string();
    DrawCandidate2(0);
}

void IpaInputLogic::IPABtnClick(int i) {
    if (i < 0 || i >= kIpaKeyCount) return;
    // TriggerFlg_ is not touched, so a button-opened list ignores digits and Enter.
    DispCandidate(IPACaps[static_cast<std::size_t>(i)].key);
}

void IpaInputLogic::InitCand() {
    for (std::u16string& s : CandAr_)
        s.clear();
    CandCnt_ = 0;
    SeleIndex_ = -1;
    info1_.clear();
    info2_.clear();
}

std::u16string IpaInputLogic::GetIPACandidate(int i) const {
    if (i < 0 || i >= kIpaSlots) return {};
    return CandAr_[static_cast<std::size_t>(i)];
}

void IpaInputLogic::CandImgBtnClick(int i) {
    const std::u16string symbol = GetIPACandidate(i);
    if (symbol.empty()) return;
    DrawCandidate2(i);
    OutputString(symbol);
}

void IpaInputLogic::CloseTrigger() {
    // A list opened by a button stays open here.
    if (!TriggerFlg_) return;
    InitCand();
    TriggerFlg_ = false;
}

void IpaInputLogic::Step(int by) {
    if (CandCnt_ <= 0) return;
    // The double modulo keeps the index non-negative: with 4 candidates, stepping back from slot 0
    // gives (-1 % 4 + 4) % 4 = 3. From SeleIndex_ -1, a step of 1 lands on slot 0.
    DrawCandidate2(((SeleIndex_ + by) % CandCnt_ + CandCnt_) % CandCnt_);
}

KeyResult IpaInputLogic::IPAKeyPress(char16_t k) {
    if (TriggerFlg_) {
        if (k >= u'0' && k <= u'9') {
            // '1' to '9' pick slots 0 to 8 and '0' picks slot 9. The choice is copied before
            // CloseTrigger empties the slots.
            const std::u16string chosen = GetIPACandidate(k == u'0' ? 9 : k - u'1');
            CloseTrigger();
            return chosen.empty() ? KeyResult::Swallow() : KeyResult::Commit(chosen);
        }
        if (k == u'\r' || k == u'\n') {
            const std::u16string chosen = GetIPACandidate(SeleIndex_);
            CloseTrigger();
            return chosen.empty() ? KeyResult::Swallow() : KeyResult::Commit(chosen);
        }
        if (k == u' ') {
            Step(1);
            return KeyResult::Swallow();
        }
        // Any other key ends the list and is typed as it came.
        CloseTrigger();
        return KeyResult::Pass();
    }
    // Outside a keyboard list, only keys that pass IsIPACaps open one; the key itself is
    // swallowed.
    if (!IsIPACaps(k)) return KeyResult::Pass();
    DispCandidate(k);
    TriggerFlg_ = true;
    return KeyResult::Swallow();
}

bool IpaInputLogic::IPAKeyDown(bool right) {
    if (!TriggerFlg_) return false;
    Step(right ? 1 : -1);
    return true;
}

std::u16string IpaInputLogic::candidates() const {
    std::u16string out;
    for (const std::u16string& s : CandAr_)
        out += s;
    return out;
}

} // namespace kirogi
