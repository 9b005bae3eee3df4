#include "engine/hangul.h"
#include "engine/pronun.h"
#include "engine/rules.h"
#include "engine/text_codec.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kirogi {
namespace {

ListEntry On(const char* pattern, const char* replacement = "") {
    return {u"1", U16(pattern), U16(replacement)};
}

struct Outcome {
    std::string text;
    bool changed;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    return os << '"' << o.text << '"' << (o.changed ? " (changed)" : " (unchanged)");
}

// Runs a step on s, once with the pass-skipping shortcuts and once plainly;
// both must agree.
Outcome RunStep(RuleProc step, const WordLists& lists, std::string_view s) {
    const EngineOptions opt;
    const std::u16string in = U16(s);
    std::u16string fast, plain;
    const bool changedFast = step({opt, lists, false}, in, fast);
    const bool changedPlain = step({opt, lists, true}, in, plain);
    EXPECT_EQ(U8(fast), U8(plain)) << s;
    EXPECT_EQ(changedFast, changedPlain) << s;
    return {U8(fast), changedFast};
}

TEST(PrepSteps, WithoutListsChangeNothing) {
    const WordLists none;
    for (RuleProc step : {KRspecial, TempProtect, DelWakachi}) {
        for (const char* text :
             {"", " ", "  ", " 다리 ", "알지만 갈 수", "ABC 한국어", " ǁ 말 ǁ "}) {
            EXPECT_EQ(RunStep(step, none, text), (Outcome{text, false}));
        }
    }
}

TEST(PrepSteps, SpecialReadingsApplyInListOrderWithoutPadding) {
    WordLists lists;
    lists.set(ListId::KRspecial, {On("㎞", "킬로미터"), On("%", "퍼센트"), On("A", "B"),
                                  On("B", "C"), On(" 시", "X"), On("", "Z")});
    const struct {
        const char* text;
        Outcome want;
    } cases[] = {
        {"5㎞ 10%", {"5킬로미터 10퍼센트", true}},
        // A later entry sees what an earlier one wrote.
        {"A", {"C", true}},
        // No spaces are added around the text, so " 시" cannot match at its start.
        {"시 시", {"시X", true}},
        {"다리", {"다리", false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunStep(KRspecial, lists, c.text), c.want) << c.text;
}

TEST(PrepSteps, ProtectsListedWordsAsWholeWordsAtTheEdges) {
    WordLists lists;
    lists.set(ListId::TempProtect, {On(" 몇 월 ", " 며둴 "), On("맛없", "맏없")});
    const struct {
        const char* text;
        Outcome want;
    } cases[] = {
        {"몇 월", {"며둴", true}},
        {"몇 월에 맛없다", {"몇 월에 맏없다", true}},
        {" 몇 월 ", {" 며둴 ", true}},
        {"몇 월 몇 월", {"며둴 몇 월", true}}, // the space between is used once
        {"  맛없다", {"  맏없다", true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunStep(TempProtect, lists, c.text), c.want) << c.text;
}

TEST(PrepSteps, PutsABarBetweenRieulStemsAndTheirEndings) {
    WordLists lists;
    lists.set(ListId::RieulGokan, {On("알", "알다"), On("살", "살다"), On("", "x")});
    const struct {
        const char* text;
        Outcome want;
    } cases[] = {
        {"알지 않다", {"알|지 않다", true}},
        {"알지 마", {"알|지 마", true}},
        {"알지 말고", {"알|지 말고", true}},
        {"알지 못해", {"알|지 못해", true}},
        {"알지만 살게", {"알|지만 살|게", true}},
        {" 알게 ", {" 알|게 ", true}},
        // Only the six endings, and only right after the stem.
        {"알지요 알 게 알아", {"알지요 알 게 알아", false}},
        // An empty stem in the list does not put a bar before every ending.
        {"가게 하지만", {"가게 하지만", false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunStep(TempProtect, lists, c.text), c.want) << c.text;
}

TEST(PrepSteps, AdjustsSpacingAfterAFinalConsonant) {
    WordLists lists;
    // {1, ㄴ} is too short to be used; set() does not check that, the step must.
    lists.set(ListId::RemoveWakachi1,
              {On("ㄹ 수", "ㄹ수"), On("ㄴ데", "ㄴ 데"), On(" 뭐 ", " 뭐μ "), On("ㄸ", "X"),
               ListEntry{u"1", u"ㄴ"}, On("ㅂ")});
    const struct {
        std::string text;
        Outcome want;
    } cases[] = {
        // ㄹ stands for any syllable that ends in ㄹ.
        {"갈 수 있다", {"갈수 있다", true}},
        {"할 수 먹을 수", {"할수 먹을수", true}},
        {"가 수 간 수", {"가 수 간 수", false}},
        {" 갈 수 ", {" 갈수 ", true}},
        {"아는데", {"아는 데", true}},
        // The padding lets a whole-word pattern match at both text edges.
        {"뭐", {"뭐μ", true}},
        // ㄸ has no final: its pattern matches nothing, not even U+0000.
        {std::string("\0따", 4), {std::string("\0따", 4), false}},
        // An empty replacement deletes: final ㅂ disappears, the syllable stays.
        {"밥", {"바", true}},
        // Compatibility letters in the text are not finals.
        {"ㄹ 수", {"ㄹ 수", false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunStep(DelWakachi, lists, c.text), c.want) << c.text;
}

// The pipeline keeps the bar through the preparation steps and takes it out
// of the reading Hangul.
TEST(PrepSteps, BarReachesTheRulesButNotTheReading) {
    WordLists lists;
    lists.set(ListId::RieulGokan, {On("알", "알다")});
    const EngineOptions opt;
    const PronunResult r = GetPronun({opt, lists}, true, u"알지만");
    EXPECT_TRUE(r.trace.StepFlg[2]);
    EXPECT_EQ(U8(r.trace.StepStr[2]), "알|지만");
    EXPECT_EQ(U8(r.trace.StepStr[3]), "알|지만");
    EXPECT_EQ(U8(r.mid), "알|지만");
    EXPECT_EQ(r.GloYomih.find(u'|'), std::u16string::npos) << U8(r.GloYomih);
    EXPECT_EQ(U8(r.GloYomih), "알지만");
}

// The lists in tests/data/lists are UTF-16 files as they ship: with and
// without byte-order mark, with CR LF, LF and CR line ends, with lines that
// are switched off or too short.
TEST(PrepSteps, EngineOnAListFolderPreparesTheText) {
    Engine engine(std::filesystem::path(KIROGI_TEST_DATA_DIR) / "lists");
    const PronunResult r = engine.GetPronun(true, u"5㎞ (몇 월) 알지만 놀지만 갈 수 다리 맛없다");
    EXPECT_EQ(U8(r.trace.StepStr[1]), "5킬로미터 (몇 월) 알지만 놀지만 갈 수 다리 맛없다");
    EXPECT_EQ(U8(r.trace.StepStr[2]), "5킬로미터 (며둴) 알|지만 놀지만 갈 수 다리 맏없다");
    EXPECT_EQ(U8(r.trace.StepStr[3]), "5킬로미터 (며둴) 알|지만 놀지만 갈수 다리 맏없다");
    for (int step = 1; step <= 3; ++step)
        EXPECT_TRUE(r.trace.StepFlg[step]) << step;
    EXPECT_EQ(U8(r.mid), U8(VsFilter(u"5킬로미터 (며둴) 알|지만 놀지만 갈수 다리 맏없다")));
    EXPECT_EQ(r.GloYomih.find(u'|'), std::u16string::npos) << U8(r.GloYomih);
}

} // namespace
} // namespace kirogi
