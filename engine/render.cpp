#include "engine/render.h"

#include "engine/hangul.h"
#include "engine/replace.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace kirogi {

namespace {

using std::u16string;
using std::u16string_view;

// Kana series an initial is written in; the order is the column order of
// kKanaRows. O is the silent ㅇ.
enum Series { K, G, N, T, D, R, M, P, B, S, O, C, J, Z, H, kSeriesCount };

enum class Mod {
    None,
    Tense,     // "ッ" before the kana
    Aspirated, // "ʰ" after the first kana (when Geki_h_Flg)
};

struct Initial {
    u16string_view ipa;
    u16string_view ipaVoiced;  // empty: same as ipa
    u16string_view ipaPalatal; // empty: same as ipa
    Series plain;
    Series voiced; // ㅈ: J, or Z when Ji_Flg
    Mod mod;
};

// Indexed by initial jamo - U+1100.
constexpr std::array<Initial, 19> kInitials = {{
    {u"k", u"g", {}, K, G, Mod::None},     // ㄱ
    {u"ˀk", {}, {}, K, K, Mod::Tense},     // ㄲ
    {u"n", {}, {}, N, N, Mod::None},       // ㄴ
    {u"t", u"d", {}, T, D, Mod::None},     // ㄷ
    {u"ˀt", {}, {}, T, T, Mod::Tense},     // ㄸ
    {u"r", {}, {}, R, R, Mod::None},       // ㄹ
    {u"m", {}, {}, M, M, Mod::None},       // ㅁ
    {u"p", u"b", {}, P, B, Mod::None},     // ㅂ
    {u"ˀp", {}, {}, P, P, Mod::Tense},     // ㅃ
    {u"s", {}, u"ʃ", S, S, Mod::None},     // ㅅ
    {u"ˀs", {}, u"ˀʃ", S, S, Mod::Tense},  // ㅆ
    {u"", {}, {}, O, O, Mod::None},        // ㅇ
    {u"ʧ", u"ʤ", {}, C, J, Mod::None},     // ㅈ
    {u"ˀʧ", {}, {}, C, C, Mod::Tense},     // ㅉ
    {u"ʧʰ", {}, {}, C, C, Mod::Aspirated}, // ㅊ
    {u"kʰ", {}, {}, K, K, Mod::Aspirated}, // ㅋ
    {u"tʰ", {}, {}, T, T, Mod::Aspirated}, // ㅌ
    {u"pʰ", {}, {}, P, P, Mod::Aspirated}, // ㅍ
    {u"h", {}, {}, H, H, Mod::None},       // ㅎ
}};

// Kana of an initial + vowel pair: one row per vowel, one space-separated cell
// per series (K G N T D R M P B S O C J Z H). A cell "X(Y)" is X in full
// notation and Y in the plain notation chosen by DV_S_Flg.
constexpr std::array<u16string_view, 21> kKanaRows = {
    /* ㅏ */ u"カ ガ ナ タ ダ ラ マ パ バ サ ア チャ ヂャ ジャ ハ",
    /* ㅐ */ u"ケ ゲ ネ テ デ レ メ ペ ベ セ エ チェ ヂェ ジェ ヘ",
    /* ㅑ */ u"キャ ギャ ニャ テャ デャ リャ ミャ ピャ ビャ シャ ヤ チャ ヂャ ジャ ヒャ",
    /* ㅒ */ u"ケ ゲ ニェ テ デ レ メ ペ ベ セ イェ チェ ヂェ ジェ ヘ",
    /* ㅓ */ u"コ ゴ ノ ト ド ロ モ ポ ボ ソ オ チョ ヂョ ジョ ホ",
    /* ㅔ */ u"ケ ゲ ネ テ デ レ メ ペ ベ セ エ チェ ヂェ ジェ ヘ",
    /* ㅕ */ u"キョ ギョ ニョ テョ デョ リョ ミョ ピョ ビョ ショ ヨ チョ ヂョ ジョ ヒョ",
    /* ㅖ */ u"ケ ゲ ネ テ デ レ メ ペ ベ セ イェ チェ ヂェ ジェ ヘ",
    /* ㅗ */ u"コ ゴ ノ ト ド ロ モ ポ ボ ソ オ チョ ヂョ ジョ ホ",
    /* ㅘ */
    u"クヮ グヮ ヌヮ(ナ) トヮ ドヮ ルヮ ムヮ ポァ(パ) ボァ(バ) スヮ ワ チュヮ ヂュヮ ジュヮ ファ",
    /* ㅙ */
    u"クェ(ケ) グェ(ゲ) ヌェ トゥェ(テ) ドゥェ(デ) ルェ ムェ プェ(ペ) ブェ(ベ) スェ ウェ "
    u"チュェ(チェ) ヂュェ(ヂェ) ジュェ(ジェ) フェ",
    /* ㅚ */
    u"クェ(ケ) グェ(ゲ) ヌェ トゥェ(テ) ドゥェ(デ) ルェ ムェ プェ(ペ) ブェ(ベ) スェ ウェ "
    u"チュェ(チェ) ヂュェ(ヂェ) ジュェ(ジェ) フェ",
    /* ㅛ */ u"キョ ギョ ニョ テョ デョ リョ ミョ ピョ ビョ ショ ヨ チョ ヂョ ジョ ヒョ",
    /* ㅜ */ u"ク グ ヌ トゥ ドゥ ル ム プ ブ ス ウ チュ ヂュ ジュ フ",
    /* ㅝ */
    u"クォ グォ ヌォ トゥォ(トォ) ドゥォ(ドォ) ルォ ムォ プォ ブォ スォ ウォ チュォ(チョ) "
    u"ヂュォ(ヂョ) ジュォ(ジョ) フォ",
    /* ㅞ */
    u"クェ(ケ) グェ(ゲ) ヌェ トゥェ(テ) ドゥェ(デ) ルェ ムェ プェ(ペ) ブェ(ベ) スェ ウェ "
    u"チュェ(チェ) ヂュェ(ヂェ) ジュェ(ジェ) フェ",
    /* ㅟ */
    u"クィ グィ ヌィ トゥィ ドゥィ ルィ ムィ プィ ブィ シュィ ウィ チュィ ヂュィ ジュィ フィ",
    /* ㅠ */ u"キュ ギュ ニュ テュ ディュ リュ ミュ ピュ ビュ シュ ユ チュ ヂュ ジュ ヒュ",
    /* ㅡ */ u"ク グ ヌ トゥ ドゥ ル ム プ ブ ス ウ チュ ヂュ ジュ フ",
    /* ㅢ */ u"キ ギ ニ ティ ドゥィ リ ミ ピ ビ シ ウィ チ ヂ ジ ヒ",
    /* ㅣ */ u"キ ギ ニ ティ ディ リ ミ ピ ビ シ イ チ ヂ ジ ヒ",
};

constexpr bool everyRowHasAllSeries() {
    for (u16string_view row : kKanaRows) {
        if (std::count(row.begin(), row.end(), u' ') != kSeriesCount - 1) return false;
    }
    return true;
}
static_assert(everyRowHasAllSeries(), "a kana row lacks a series or has one too many");

// Cell `series` of `row`; for a cell "X(Y)" X, or Y when `plainNotation`.
constexpr u16string_view kanaCell(u16string_view row, int series, bool plainNotation) {
    std::size_t start = 0;
    for (int i = 0; i < series; ++i) {
        start = row.find(u' ', start) + 1;
    }
    const std::size_t end = std::min(row.find(u' ', start), row.size());
    const u16string_view cell = row.substr(start, end - start);
    const std::size_t open = cell.find(u'(');
    if (open == u16string_view::npos) return cell;
    if (!plainNotation) return cell.substr(0, open);
    return cell.substr(open + 1, cell.size() - open - 2);
}

// Every cell of kKanaRows, cut out once: [vowel][series][plain notation].
using KanaCells = std::array<std::array<std::array<u16string_view, 2>, kSeriesCount>, 21>;
constexpr KanaCells cutKanaCells() {
    KanaCells cells{};
    for (std::size_t v = 0; v < kKanaRows.size(); ++v)
        for (int series = 0; series < kSeriesCount; ++series)
            for (int plain = 0; plain < 2; ++plain)
                cells[v][series][plain] = kanaCell(kKanaRows[v], series, plain != 0);
    return cells;
}
constexpr KanaCells kKanaCells = cutKanaCells();

static_assert(kanaCell(kKanaRows[9], N, false) == u"ヌヮ");
static_assert(kanaCell(kKanaRows[9], N, true) == u"ナ");
static_assert(kanaCell(kKanaRows[0], H, true) == u"ハ");

// Indexed by vowel jamo - U+1161.
constexpr std::array<u16string_view, 21> kVowelIPA = {
    u"a",  u"ɛ",  u"ja", u"jɛ", u"ɔ",  u"e",  u"jɔ", u"je", u"o",  u"wa", u"wɛ",
    u"we", u"jo", u"u",  u"wɔ", u"we", u"wi", u"ju", u"ɯ",  u"ɯi", u"i",
};

struct Final {
    char16_t jamo;
    u16string_view ipa;
    u16string_view kana;
};

// The seven representative finals; every other final renders as nothing.
constexpr std::array<Final, 7> kFinals = {{
    {u'\u11A8', u"ᵏ", u"ㇰ"}, // ㄱ
    {u'\u11AB', u"n", u"ン"}, // ㄴ
    {u'\u11AE', u"ᵗ", u"ッ"}, // ㄷ
    {u'\u11AF', u"l", u"ㇽ"}, // ㄹ
    {u'\u11B7', u"m", u"ㇺ"}, // ㅁ
    {u'\u11B8', u"ᵖ", u"ㇷ゚"}, // ㅂ
    {u'\u11BC', u"ŋ", u"ン"}, // ㅇ
}};

const Final* findFinal(char16_t c) {
    for (const Final& f : kFinals) {
        if (f.jamo == c) return &f;
    }
    return nullptr;
}

constexpr char16_t kInitialS = u'\u1109';  // ㅅ
constexpr char16_t kInitialSS = u'\u110A'; // ㅆ

bool isLaxStop(char16_t initial) {
    return initial == u'\u1100' || initial == u'\u1103' || initial == u'\u1107' ||
           initial == u'\u110C'; // ㄱ ㄷ ㅂ ㅈ
}

// ㅅ and ㅆ are palatal before ㅣ ㅑ ㅕ ㅛ ㅠ.
bool isPalatalContext(char16_t initial, char16_t next) {
    if (initial != kInitialS && initial != kInitialSS) return false;
    return next == u'\u1175' || next == u'\u1163' || next == u'\u1167' || next == u'\u116D' ||
           next == u'\u1172';
}

// A consonant is voiced after a vowel or after the sonorant finals ㄴ ㅁ ㄹ ㅇ.
bool isVoicedContext(char16_t prev) {
    return isVowelJamo(prev) || prev == u'\u11AB' || prev == u'\u11B7' || prev == u'\u11AF' ||
           prev == u'\u11BC';
}

u16string_view fstConsIPA(bool voiced, bool palatal, char16_t c1) {
    if (!isInitialJamo(c1)) return {};
    const Initial& in = kInitials[c1 - kInitialFirst];
    if (palatal && !in.ipaPalatal.empty()) return in.ipaPalatal;
    if (voiced && !in.ipaVoiced.empty()) return in.ipaVoiced;
    return in.ipa;
}

// Appends the kana of an initial before cc (nothing of its own without a
// vowel to pair with).
void appendFstConsKana(u16string& out, const EngineOptions& opt, bool voiced, char16_t c1,
                       char16_t cc) {
    if (!isInitialJamo(c1)) return;
    const Initial& in = kInitials[c1 - kInitialFirst];
    u16string_view cell;
    if (isVowelJamo(cc)) {
        Series series = voiced ? in.voiced : in.plain;
        if (series == J && opt.Ji_Flg) series = Z;
        cell = kKanaCells[cc - kVowelFirst][series][opt.DV_S_Flg ? 1 : 0];
    }
    const bool tense = !cell.empty() && in.mod == Mod::Tense;
    const bool aspirated = in.mod == Mod::Aspirated && opt.Geki_h_Flg;
    // The aspiration mark follows the first kana of the cell.
    u16string_view head =
        tense ? u16string_view(u"ッ") : cell.substr(0, std::min<std::size_t>(1, cell.size()));
    u16string_view tail = tense ? cell : cell.substr(head.size());
    out += head;
    if (aspirated) out += u'ʰ';
    out += tail;
}

u16string_view vowelIPA(char16_t c1) {
    return isVowelJamo(c1) ? kVowelIPA[c1 - kVowelFirst] : u16string_view();
}

} // namespace

void GetIPAKana(const EngineOptions& opt, std::u16string_view s1, std::u16string& ipa,
                std::u16string& kana, std::u16string& usei) {
    const u16string jamo = FuncNew(s1);
    // Padded so that every character has a neighbour on both sides; the text
    // start counts as a word edge.
    const u16string w = u"  " + jamo + u" ";
    ipa.clear();
    kana.clear();
    usei.clear();
    for (std::size_t i = 0; i < jamo.size(); ++i) {
        const char16_t prev = w[i + 1];
        const char16_t x = w[i + 2];
        const char16_t next = w[i + 3];
        // A jamo that did not come from a syllable may have no kana of its
        // own here; it then passes through as it came.
        if (isInitialJamo(x)) {
            const bool palatal = isPalatalContext(x, next);
            const bool voiced = isVoicedContext(prev);
            ipa += fstConsIPA(voiced, palatal, x);
            // Without a vowel there is no kana cell, only the aspiration mark.
            if (!isVowelJamo(next)) kana += x;
            appendFstConsKana(kana, opt, voiced, x, next);
            usei += (voiced && isLaxStop(x)) ? u'2' : u'1';
        } else if (isVowelJamo(x)) {
            ipa += vowelIPA(x);
            // After an initial its kana is part of the initial's.
            if (!isInitialJamo(prev)) kana += x;
        } else if (isFinalJamo(x)) {
            if (const Final* f = findFinal(x)) {
                ipa += f->ipa;
                kana += f->kana;
            }
        } else {
            ipa += x;
            kana += x;
            usei += u'0';
        }
    }
    ipa = IPASeikei(ipa);
    kana = KanaSeiKei(opt, kana);
}

std::u16string GetFstConsIPA(bool Usei_flg, bool Shi_flg, char16_t c1) {
    return u16string(fstConsIPA(Usei_flg, Shi_flg, c1));
}

std::u16string GetFstConsKana(const EngineOptions& opt, bool Usei_flg, bool /*Shi_flg*/,
                              char16_t c1, char16_t cc) {
    u16string kana;
    appendFstConsKana(kana, opt, Usei_flg, c1, cc);
    return kana;
}

std::u16string GetVowelIPA(char16_t c1) {
    return u16string(vowelIPA(c1));
}

std::u16string GetPatIPA(char16_t c1) {
    const Final* f = findFinal(c1);
    return f ? u16string(f->ipa) : u16string();
}

std::u16string GetPatKana(char16_t c1) {
    const Final* f = findFinal(c1);
    return f ? u16string(f->kana) : u16string();
}

std::u16string IPASeikei(std::u16string_view s) {
    u16string out(s);
    ReplaceStr(out, u"lr", u"ll");
    return out;
}

std::u16string KanaSeiKei(const EngineOptions& opt, std::u16string_view s) {
    u16string out(s);
    ReplaceStr(out, u"ㇰッ", u"ㇰ");
    ReplaceStr(out, u"ッッ", u"ッ");
    ReplaceStr(out, u"ㇷ゚", u"プ");
    ReplaceStr(out, u"ンッ", u"ン");
    if (opt.RMHTsuFlg) {
        // A tense consonant loses its "ッ" at the start of the text and of
        // every word.
        out = u" " + out + u" ";
        ReplaceStr(out, u" ッ", u" ");
        out = out.substr(1, out.size() - 2);
    }
    return out;
}

std::u16string VoicedText(std::u16string_view s1, std::u16string_view Useistr,
                          std::vector<TextRange>& voiced) {
    const auto isVoiced = [&](std::size_t i) { return i < Useistr.size() && Useistr[i] == u'2'; };
    voiced.clear();
    u16string out;
    // The look-alikes of quotes and brackets are never voiced, so no run
    // boundary falls inside one: the runs restore as the whole text would.
    for (std::size_t i = 0, end = 0; i < s1.size(); i = end) {
        const bool marked = isVoiced(i);
        while (end < s1.size() && isVoiced(end) == marked)
            ++end;
        const std::size_t begin = out.size();
        out += VsRestore(s1.substr(i, end - i));
        if (marked) voiced.push_back({begin, out.size()});
    }
    return out;
}

} // namespace kirogi
