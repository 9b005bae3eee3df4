/*
 * Checks how reading Hangul is rendered into IPA, kana and a voicing string. It tests GetIPAKana
 * as a whole and then its pieces: GetFstConsKana, GetFstConsIPA, KanaSeiKei and IPASeikei. Each
 * group of cases is a table walked in a loop, with SCOPED_TRACE naming the row, so a failing row
 * reports itself and the other rows still run. Many rows differ from a neighbour in a single flag
 * set through options, which pins down what that flag alone changes.
 */
#include "engine/render.h"

#include "engine/hangul.h"
#include "engine/options.h"
#include "engine/text_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace kirogi {
namespace {

// The three outputs are held in UTF-8 so that a failed EXPECT_EQ prints readable text instead of
// UTF-16 code units.
struct Rendered {
    std::string ipa;
    std::string kana;
    std::string usei;
};

// The voicing string has one digit per input character: 0 for anything but a syllable or jamo, 1
// for voiceless and 2 for voiced. For example, 안다 gives "12" because 다 follows ㄴ.
Rendered render(const EngineOptions& opt, std::u16string_view text) {
    std::u16string ipa, kana, usei;
    GetIPAKana(opt, text, ipa, kana, usei);
    return {U8(ipa), U8(kana), U8(usei)};
}

// Only DV_S_Flg must be given. The other three flags default to true, so options(true) is the
// setting most rows use. Every other EngineOptions field keeps its default.
EngineOptions options(bool dvs, bool ji = true, bool geki = true, bool rmTsu = true) {
    EngineOptions opt;
    opt.DV_S_Flg = dvs;
    opt.Ji_Flg = ji;
    opt.Geki_h_Flg = geki;
    opt.RMHTsuFlg = rmTsu;
    return opt;
}

// The options are stored per row because the same text renders differently under different flags,
// as with 돼 and 까치 below.
struct TextCase {
    const char* text;
    EngineOptions opt;
    const char* ipa;
    const char* kana;
    const char* usei;
};

// Covers voicing after vowels and sonorant finals, tense and aspirated initials, finals dropped
// outside the seven representative ones, and the four flags one at a time.
TEST(RenderText, TranscribesReadingHangul) {
    const EngineOptions dflt = options(true);
    const std::vector<TextCase> cases = {
        {"", dflt, "", "", ""},
        {"한구거", dflt, "hangugɔ", "ハングゴ", "122"},
        // ㇰ swallows the ッ of the following tense consonant.
        {"학꾜", dflt, "haᵏˀkjo", "ハㇰキョ", "11"},
        {"밥", dflt, "paᵖ", "パプ", "1"},
        {"발로", dflt, "pallo", "パㇽロ", "11"},
        {"하라", dflt, "hara", "ハラ", "11"},
        // Voiced after a vowel or ㄴ ㅁ ㄹ ㅇ, voiceless after an obstruent final.
        {"안다", dflt, "anda", "アンダ", "12"},
        {"암바", dflt, "amba", "アㇺバ", "12"},
        {"알바", dflt, "alba", "アㇽバ", "12"},
        {"앙가", dflt, "aŋga", "アンガ", "12"},
        {"압바", dflt, "aᵖpa", "アプパ", "11"},
        {"악가", dflt, "aᵏka", "アㇰカ", "11"},
        // ン and ッ swallow a following ッ.
        {"안따", dflt, "anˀta", "アンタ", "11"},
        {"앋따", dflt, "aᵗˀta", "アッタ", "11"},
        // Finals outside the seven representative ones render as nothing.
        {"닭", dflt, "ta", "タ", "1"},
        {"앞", dflt, "a", "ア", "1"},
        // Voicing never crosses a space; other characters pass through.
        {"아 가", dflt, "a ka", "ア カ", "101"},
        {"ABC 다리", dflt, "ABC tari", "ABC タリ", "000011"},
        {"아,가", dflt, "a,ka", "ア,カ", "101"},
        {"자", dflt, "ʧa", "チャ", "1"},
        {"아자", options(true, true), "aʤa", "アジャ", "12"},
        {"아자", options(true, false), "aʤa", "アヂャ", "12"},
        {"시", dflt, "ʃi", "シ", "1"},
        {"아씨", dflt, "aˀʃi", "アッシ", "11"},
        {"쇼", dflt, "ʃjo", "ショ", "1"},
        {"쉬", dflt, "swi", "シュィ", "1"},
        {"쓰", options(true, true, true, false), "ˀsɯ", "ッス", "1"},
        {"과", options(false), "kwa", "クヮ", "1"},
        {"과", options(true), "kwa", "クヮ", "1"},
        {"돼", options(false), "twɛ", "トゥェ", "1"},
        {"돼", options(true), "twɛ", "テ", "1"},
        {"나 돼", options(false), "na twɛ", "ナ トゥェ", "101"},
        {"나 돼", options(true), "na twɛ", "ナ テ", "101"},
        {"아둬", options(false), "adwɔ", "アドゥォ", "12"},
        {"아둬", options(true), "adwɔ", "アドォ", "12"},
        {"챠", dflt, "ʧʰja", "チʰャ", "1"},
        {"까치", options(true, true, true, false), "ˀkaʧʰi", "ッカチʰ", "11"},
        {"까치", options(true, true, true, true), "ˀkaʧʰi", "カチʰ", "11"},
        {"까치", options(true, true, false, false), "ˀkaʧʰi", "ッカチ", "11"},
        // The leading ッ goes at the text start and after a space only.
        {"나 까", options(true, true, true, true), "na ˀka", "ナ カ", "101"},
        {"나 까", options(true, true, true, false), "na ˀka", "ナ ッカ", "101"},
        {"아,까", options(true, true, true, true), "a,ˀka", "ア,ッカ", "101"},
    };
    // The row's text is pushed as a scoped trace, so each failure shows which input produced it.
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        const Rendered r = render(c.opt, U16(c.text));
        EXPECT_EQ(r.ipa, c.ipa);
        EXPECT_EQ(r.kana, c.kana);
        EXPECT_EQ(r.usei, c.usei);
    }
}

// All 21 vowels after the silent initial ㅇ, which renders as nothing. Pairs merge differently in
// each output: ㅐ and ㅔ both give エ in kana but stay apart in IPA (ɛ and e), while ㅚ and ㅞ give
// "we" and ウェ in both.
TEST(RenderText, EveryVowelAfterSilentInitial) {
    const Rendered r = render(
        options(true), U16("아 애 야 얘 어 에 여 예 오 와 왜 외 요 우 워 웨 위 유 으 의 이"));
    EXPECT_EQ(r.ipa, "a ɛ ja jɛ ɔ e jɔ je o wa wɛ we jo u wɔ we wi ju ɯ ɯi i");
    EXPECT_EQ(r.kana,
              "ア エ ヤ イェ オ エ ヨ イェ オ ワ ウェ ウェ ヨ ウ ウォ ウェ ウィ ユ ウ ウィ イ");
}

// Without a vowel the initial still gets its IPA, but in kana the jamo itself passes through with
// only its aspiration mark. Each jamo counts as voiceless ("1"), and the space counts as "0".
TEST(RenderText, StrayInitialWithoutVowel) {
    // A lone conjoining ㅊ followed by a space, then ㄲ before ㅊ.
    const std::u16string text{u'\u110E', u' ', u'\u1101', u'\u110E'};
    const Rendered r = render(options(true), text);
    EXPECT_EQ(r.ipa, "ʧʰ ˀkʧʰ");
    EXPECT_EQ(r.kana, "\u110Eʰ \u1101\u110Eʰ"); // the jamo pass through
    EXPECT_EQ(r.usei, "1011");
}

// The initial and vowel are written as compatibility letters and converted in the loop. The full
// and plain columns hold the kana expected with DV_S_Flg off and on. Rows that omit ji and geki
// keep them true.
struct KanaCase {
    char16_t initial; // compatibility letters
    char16_t vowel;
    bool voiced;
    const char* full;  // DV_S_Flg false
    const char* plain; // DV_S_Flg true
    bool ji = true;
    bool geki = true;
};

TEST(RenderFstConsKana, SeriesCellsAndModifications) {
    const std::vector<KanaCase> cases = {
        {u'ㄷ', u'ㅝ', false, "トゥォ", "トォ"},
        {u'ㄷ', u'ㅝ', true, "ドゥォ", "ドォ"},
        {u'ㅈ', u'ㅝ', false, "チュォ", "チョ"},
        {u'ㅈ', u'ㅝ', true, "ジュォ", "ジョ"},
        {u'ㅈ', u'ㅝ', true, "ヂュォ", "ヂョ", false},
        {u'ㅈ', u'ㅏ', true, "ヂャ", "ヂャ", false},
        {u'ㄴ', u'ㅘ', false, "ヌヮ", "ナ"},
        {u'ㅂ', u'ㅘ', false, "ポァ", "パ"},
        {u'ㅂ', u'ㅘ', true, "ボァ", "バ"},
        {u'ㄹ', u'ㅘ', false, "ルヮ", "ルヮ"},
        {u'ㅎ', u'ㅘ', false, "ファ", "ファ"},
        {u'ㄱ', u'ㅚ', false, "クェ", "ケ"},
        {u'ㄱ', u'ㅞ', true, "グェ", "ゲ"},
        {u'ㅈ', u'ㅙ', true, "ジュェ", "ジェ"},
        {u'ㅁ', u'ㅙ', false, "ムェ", "ムェ"},
        {u'ㄷ', u'ㅢ', true, "ドゥィ", "ドゥィ"},
        {u'ㄷ', u'ㅢ', false, "ティ", "ティ"},
        {u'ㄷ', u'ㅣ', true, "ディ", "ディ"},
        {u'ㅇ', u'ㅢ', false, "ウィ", "ウィ"},
        {u'ㄷ', u'ㅠ', true, "ディュ", "ディュ"},
        {u'ㄷ', u'ㅠ', false, "テュ", "テュ"},
        {u'ㅅ', u'ㅟ', false, "シュィ", "シュィ"},
        {u'ㄹ', u'ㅕ', true, "リョ", "リョ"},
        {u'ㄴ', u'ㅒ', false, "ニェ", "ニェ"},
        {u'ㄱ', u'ㅒ', false, "ケ", "ケ"},
        // Voicing only changes ㄱ ㄷ ㅂ ㅈ.
        {u'ㄴ', u'ㅏ', true, "ナ", "ナ"},
        {u'ㅅ', u'ㅏ', true, "サ", "サ"},
        // Tense consonants: ッ before the whole cell, never voiced.
        {u'ㄸ', u'ㅙ', false, "ットゥェ", "ッテ"},
        {u'ㄲ', u'ㅘ', true, "ックヮ", "ックヮ"},
        {u'ㅃ', u'ㅏ', true, "ッパ", "ッパ"},
        {u'ㅉ', u'ㅝ', true, "ッチュォ", "ッチョ"},
        // Aspirated consonants: ʰ after the first kana of the cell.
        {u'ㅊ', u'ㅣ', false, "チʰ", "チʰ"},
        {u'ㅊ', u'ㅑ', true, "チʰャ", "チʰャ"},
        {u'ㅍ', u'ㅘ', false, "ポʰァ", "パʰ"},
        {u'ㅋ', u'ㅙ', false, "クʰェ", "ケʰ"},
        {u'ㅌ', u'ㅝ', false, "トʰゥォ", "トʰォ"},
        {u'ㅊ', u'ㅑ', false, "チャ", "チャ", true, false},
    };
    // Every row is checked twice, once for each value of DV_S_Flg, with the same voicing and the
    // same two other flags.
    for (const KanaCase& c : cases) {
        SCOPED_TRACE(U8(std::u16string{c.initial, c.vowel}) + (c.voiced ? " voiced" : " plain") +
                     (c.ji ? "" : " ヂ") + (c.geki ? "" : " no ʰ"));
        // GetFstConsKana takes conjoining jamo, so the compatibility letters are mapped first.
        // Given a compatibility letter directly, it returns empty, as the IPA test below confirms.
        // The third argument is false in every call here.
        const char16_t initial = getFst(c.initial);
        const char16_t vowel = getSnd(c.vowel);
        EXPECT_EQ(U8(GetFstConsKana(options(false, c.ji, c.geki), c.voiced, false, initial, vowel)),
                  c.full);
        EXPECT_EQ(U8(GetFstConsKana(options(true, c.ji, c.geki), c.voiced, false, initial, vowel)),
                  c.plain);
    }
}

// When the character after the initial is not a vowel, only an aspirated consonant leaves
// anything, its ʰ. It does so only while Geki_h_Flg is on. Tense and plain initials give an empty
// string.
TEST(RenderFstConsKana, InitialWithoutVowelKeepsOnlyAspiration) {
    struct Case {
        char16_t initial;
        char16_t next;
        bool geki;
        const char* kana;
    };
    const std::vector<Case> cases = {
        {u'ㅋ', u' ', true, "ʰ"},      {u'ㅌ', u'\u11A8', true, "ʰ"}, // before a final jamo
        {u'ㅍ', u'\u1100', true, "ʰ"},                                // before another initial
        {u'ㅋ', u' ', false, ""},      {u'ㄲ', u' ', true, ""},       {u'ㄱ', u'a', true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(U8(std::u16string{c.initial}));
        EXPECT_EQ(U8(GetFstConsKana(options(true, true, c.geki), false, false, getFst(c.initial),
                                    c.next)),
                  c.kana);
    }
}

// Voicing changes only ㄱ ㄷ ㅂ ㅈ. The palatal context changes ㅅ and ㅆ into ʃ forms but leaves ㄱ as
// k. Tense initials are prefixed with ˀ even when voiced. ㅇ renders as nothing.
TEST(RenderFstConsIPA, VoicedAndPalatalContexts) {
    struct Case {
        char16_t initial;
        bool voiced;
        bool palatal;
        const char* ipa;
    };
    const std::vector<Case> cases = {
        {u'ㄱ', false, false, "k"}, {u'ㄱ', true, false, "g"},  {u'ㄷ', true, false, "d"},
        {u'ㅂ', true, false, "b"},  {u'ㅈ', false, false, "ʧ"}, {u'ㅈ', true, false, "ʤ"},
        {u'ㄲ', true, false, "ˀk"}, {u'ㅉ', true, false, "ˀʧ"}, {u'ㅊ', true, false, "ʧʰ"},
        {u'ㅅ', false, true, "ʃ"},  {u'ㅆ', false, true, "ˀʃ"}, {u'ㅅ', true, false, "s"},
        {u'ㄱ', false, true, "k"},  {u'ㄹ', true, false, "r"},  {u'ㅇ', true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(U8(std::u16string{c.initial}) + (c.voiced ? " voiced" : "") +
                     (c.palatal ? " palatal" : ""));
        EXPECT_EQ(U8(GetFstConsIPA(c.voiced, c.palatal, getFst(c.initial))), c.ipa);
    }
    // Only initial jamo have a consonant rendering.
    EXPECT_EQ(GetFstConsIPA(false, false, u'ㄱ'), u"");
    EXPECT_EQ(GetFstConsKana(options(true), false, false, u'ㄱ', getSnd(u'ㅏ')), u"");
    EXPECT_EQ(GetVowelIPA(u'ㅏ'), u"");
    EXPECT_EQ(GetPatKana(getFst(u'ㄱ')), u"");
}

// Cleanup rules apply in a fixed order, and each is a single left-to-right pass. For example, アッッッ
// loses one ッ: the first ッッ pair becomes ッ, and the third ッ is left because the pass has already
// moved past it. With RMHTsuFlg on, a leading ッ goes only at the start of the text and after a
// space.
TEST(RenderKanaSeiKei, CleanUpOrderAndSinglePass) {
    struct Case {
        const char* in;
        bool rmTsu;
        const char* out;
    };
    const std::vector<Case> cases = {
        // ㇰッ is handled before ッッ, so only one ッ goes.
        {"ㇰッッ", false, "ㇰッ"},
        // Each replacement is one left-to-right pass.
        {"アッッッ", false, "アッッ"},
        {"ンッッ", false, "ン"},
        {"ㇷ゚ッ", false, "プッ"},
        {" ッカ ッタ ", true, " カ タ "},
        {"ッカ", false, "ッカ"},
        {"ッカ", true, "カ"},
        {"", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(U8(KanaSeiKei(options(true, true, true, c.rmTsu), U16(c.in))), c.out);
    }
    // Every "lr" becomes "ll", not just those inside a word: "palro lr" gives "pallo ll".
    EXPECT_EQ(U8(IPASeikei(U16("palro lr"))), "pallo ll");
}

} // namespace
} // namespace kirogi
