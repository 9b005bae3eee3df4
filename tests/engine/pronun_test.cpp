#include "engine/pronun.h"
#include "engine/text_codec.h"

#include <gtest/gtest.h>

namespace kirogi {
namespace {

PronunResult convert(std::u16string_view text, bool genBun = true) {
    Engine engine; // no table folder: only the fixed rules apply
    return engine.GetPronun(genBun, text);
}

TEST(Pipeline, RecordsEveryStepWhenNoRuleFires) {
    const std::u16string text = u"ABC 다리";
    const PronunResult r = convert(text);
    for (int i = 0; i < kStepCount; ++i) {
        EXPECT_EQ(r.trace.StepName[i], Steps()[i].name) << i;
        EXPECT_EQ(r.trace.StepFlg[i], i == 0 || i == 41 || i == 42) << i;
        if (i <= 40) {
            EXPECT_EQ(U8(r.trace.StepStr[i]), "ABC 다리") << i;
        }
    }
    EXPECT_EQ(U8(r.trace.StepStr[41]), "ABC 다리"); // ㄹ is never marked as voiced
    EXPECT_TRUE(r.trace.VoicedMarks.empty());
    EXPECT_EQ(U8(r.trace.StepStr[42]), "ABC 다리");
    EXPECT_EQ(U8(r.GloYomih), "ABC 다리");
    EXPECT_EQ(U8(r.mid), "ABC 다리");
}

TEST(Pipeline, StepNamesAreStoredExactly) {
    const auto& s = Steps();
    EXPECT_EQ(s[0].name, u"原文");
    EXPECT_EQ(s[4].name, u"固有数詞\uFF0B助数詞の読み");
    EXPECT_EQ(s[6].name, u"ㅎ初声の無音化\u3000その 1\u3000単語で決まる無音化");
    EXPECT_EQ(s[12].name, u"未来連体形の濃音化\u3000その2\u3000分かち書きがある場合");
    EXPECT_EQ(s[31].name, u"7つの終声への集約\u3000その\uFF11\u3000ㄺパッチムを含む語");
    EXPECT_EQ(s[40].name, u"7つの終声への集約\u3000その\uFF12\u3000締め");
    EXPECT_EQ(s[41].name, u"有声音化");
    EXPECT_EQ(s[42].name, u"読みハングル");
    EXPECT_STREQ(s[23].procedure, "func_Renon27");
    EXPECT_STREQ(s[41].page, "yuseionka.html");
    for (int i = 1; i <= 40; ++i)
        EXPECT_STRNE(s[i].procedure, "") << i;
}

TEST(Pipeline, ProducesTranscriptionsAndVoicingMarks) {
    const PronunResult r = convert(u"한구거");
    EXPECT_EQ(U8(r.GloYomih), "한구거");
    EXPECT_EQ(U8(r.GloIpa), "hangugɔ");
    EXPECT_EQ(U8(r.GloKana), "ハングゴ");
    EXPECT_EQ(U8(r.usei), "122");
    EXPECT_EQ(U8(r.trace.StepStr[41]), "한구거");
    EXPECT_EQ(r.trace.VoicedMarks, (std::vector<TextRange>{{1, 3}}));
}

TEST(Pipeline, KeepsQuotesAndBracketsAndEdgeSpaces) {
    struct Case {
        const char* text;
    } cases[] = {{"\"다리\" (가) '나'"}, {"“말” ‘글’ [집]"}, {" 다리 "}, {""}, {"  "}};
    for (const auto& c : cases) {
        const PronunResult r = convert(U16(c.text));
        EXPECT_EQ(U8(r.GloYomih), c.text);
        EXPECT_EQ(U8(r.trace.StepStr[0]), c.text);
        EXPECT_EQ(U8(r.trace.StepStr[20]), c.text);
    }
}

TEST(Pipeline, TraceOfLateStepsIsInSyllables) {
    const PronunResult r = convert(u"한글");
    for (int i = 15; i <= 40; ++i)
        EXPECT_EQ(U8(r.trace.StepStr[i]), "한글") << i;
}

TEST(Pipeline, GenBunFlagChoosesTheTextOfStepFour) {
    const PronunResult on = convert(u"(가)", true);
    const PronunResult off = convert(u"(가)", false);
    EXPECT_EQ(on.mid, off.mid);
    EXPECT_EQ(on.mid, u"\u02C8 가 \u02CC");
    EXPECT_EQ(U8(off.GloYomih), "(가)");
}

// Arbitrary text never breaks the pipeline: controls, the engine's own marker
// characters, stray conjoining jamo, unpaired surrogates and a long text.
TEST(Pipeline, SurvivesArbitraryText) {
    std::u16string odd = u"\u0001\t|$Φμ^ZQ#XJW\u1100\u1161\u11A8\u11A8\u1175 가\uFFFF";
    odd += char16_t(0xD800);
    odd += u"나";
    odd += char16_t(0xDC00);
    EXPECT_NO_FATAL_FAILURE(convert(odd));
    std::u16string big;
    for (int i = 0; big.size() < 100000; ++i)
        big += (i % 9 == 0) ? u"의 " : u"값없이 닭을 읽고 ";
    const PronunResult r = convert(big);
    EXPECT_GT(r.GloYomih.size(), 90000u);
    EXPECT_EQ(r.usei.size(), r.GloYomih.size());
}

// Jamo that come in on their own stay in the reading Hangul, and reach the
// kana and the IPA as they came wherever those have no rendering for them;
// what the tables do render is rendered as ever.
TEST(Pipeline, LoneJamoPassThroughWhereTheyHaveNoRendering) {
    const struct {
        const char16_t* text;
        const char16_t* yomih;
        const char16_t* kana;
        const char16_t* ipa;
    } cases[] = {
        {u"\u1100", u"\u1100", u"\u1100", u"k"},
        {u"\u1100 \u1161", u"\u1100 \u1161", u"\u1100 \u1161", u"k a"},
        {u"\u1100\u1100\u1161", u"\u1100가", u"\u1100カ", u"kka"},
        // A syllable with a lone vowel after it stays in jamo.
        {u"가\u1161 나\u1175", u"\u1100\u1161\u1161 \u1102\u1161\u1175", u"カ\u1161 ナ\u1175",
         u"kaa nai"},
        {u"\u110F \u110B", u"\u110F \u110B", u"\u110Fʰ \u110B", u"kʰ "},
        {u"아 \u11A8", u"아 \u11A8", u"ア ㇰ", u"a ᵏ"},
        // Old jamo, the fillers, the compatibility, extended and half-width
        // letters are not rendered anywhere.
        {u"\u1113\u1176\u11C3 \u115F\u1160", u"\u1113\u1176\u11C3 \u115F\u1160",
         u"\u1113\u1176\u11C3 \u115F\u1160", u"\u1113\u1176\u11C3 \u115F\u1160"},
        {u"ㄱㅏ \uA960\uD7B0\uD7CB \uFFA1\uFFC2", u"ㄱㅏ \uA960\uD7B0\uD7CB \uFFA1\uFFC2",
         u"ㄱㅏ \uA960\uD7B0\uD7CB \uFFA1\uFFC2", u"ㄱㅏ \uA960\uD7B0\uD7CB \uFFA1\uFFC2"},
        // Syllables next to them are rendered as ever.
        {u"한국어 \u1100", u"한구거 \u1100", u"ハングゴ \u1100", u"hangugɔ k"},
    };
    for (const auto& c : cases) {
        const PronunResult r = convert(c.text);
        SCOPED_TRACE(U8(c.text));
        EXPECT_EQ(U8(r.GloYomih), U8(c.yomih));
        EXPECT_EQ(U8(r.GloKana), U8(c.kana));
        EXPECT_EQ(U8(r.GloIpa), U8(c.ipa));
    }
}

TEST(Pipeline, TraceClearEmptiesEverything) {
    PronunResult r = convert(u"가");
    r.trace.clear();
    for (int i = 0; i < kStepCount; ++i) {
        EXPECT_TRUE(r.trace.StepName[i].empty());
        EXPECT_FALSE(r.trace.StepFlg[i]);
        EXPECT_TRUE(r.trace.StepStr[i].empty());
    }
}

} // namespace
} // namespace kirogi
