/*
 * Checks the word-level steps that rewrite syllable text from the word lists. The WordRule fixture
 * holds default options and a WordLists that each test fills with set. run hands the text to a
 * step as plain UTF-16 syllables and returns the output together with the step's changed flag.
 * expectAll requires that flag to be true exactly when the output differs from the input. The last
 * tests sweep all of kSteps for empty lists, for entries with too few fields, and for agreement
 * between runs with the reference flag on and off.
 */
#include "engine/rules.h"
#include "engine/text_codec.h"
#include "engine/word_lists.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace kirogi {
namespace {

ListEntry E(std::initializer_list<const char*> fields) {
    ListEntry e;
    for (const char* f : fields)
        e.push_back(U16(f));
    return e;
}

struct Case {
    const char* in;
    const char* want;
};

class WordRule : public ::testing::Test {
protected:
    // Each TEST_F gets a fresh fixture, so any list not set in a test stays empty for it.
    void set(ListId id, std::vector<ListEntry> entries) { lists.set(id, std::move(entries)); }

    // Unlike the sound-change tests, the text is not split into jamo here. reference stays false
    // unless a test asks for the plain run.
    std::pair<std::string, bool> run(RuleProc rule, std::string_view in, bool reference = false) {
        const RuleContext cx{opt, lists, reference};
        std::u16string out;
        const bool changed = rule(cx, U16(in), out);
        return {U8(out), changed};
    }

    // Runs every case and checks the text and that the flag tells whether it changed.
    void expectAll(RuleProc rule, std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            const auto [out, changed] = run(rule, c.in);
            EXPECT_EQ(out, c.want) << "input: \"" << c.in << "\"";
            EXPECT_EQ(changed, std::string(c.in) != c.want) << "input: \"" << c.in << "\"";
        }
    }

    EngineOptions opt;
    WordLists lists;
};

struct Step {
    const char* name;
    RuleProc rule;
};
// Names without the func_ prefix, used only in failure messages. The sweeps run all eleven steps.
const Step kSteps[] = {
    {"KoyuSusi", func_KoyuSusi},         {"NInsert", func_NInsert},
    {"MuonHFstSepa", func_MuonHFstSepa}, {"NotRyuonNN", func_NotRyuonNN},
    {"KoyuGosei", func_KoyuGosei},       {"NouonSetsubiji", func_NouonSetsubiji},
    {"NouonKanjigo", func_NouonKanjigo}, {"NouonRFrequent", func_NouonRFrequent},
    {"NouonRFuture", func_NouonRFuture}, {"Wi3Var", func_Wi3Var},
    {"Renon27InVo", func_Renon27InVo},
};

// A "2" entry is replaced and joined with a following 시, with or without a space between them,
// while a "1" entry is only replaced. 열네 shows that the pattern may end a longer word.
TEST_F(WordRule, NumeralsBeforeHourJoinWithIt) {
    set(ListId::KoyuSusi, {E({"2", "네", "너"}), E({"1", "세", "석"})});
    expectAll(func_KoyuSusi, {
                                 {"네 시", "너시"},
                                 {"네시", "너시"},
                                 {"열네 시 반", "열너시 반"},
                                 {"네 개", "너 개"},
                                 // A "1" entry is read before counters but not joined with 시.
                                 {"세 시", "석 시"},
                                 {"세 개", "석 개"},
                                 // Only the spaces the step adds are removed again.
                                 {" 네 시 ", " 너시 "},
                                 {"다섯 시", "다섯 시"},
                                 {"", ""},
                             });
}

// A replacement equal to the pattern leaves the text alone, except that a "2" entry still joins 열
// 시. That case alone reports a change.
TEST_F(WordRule, NumeralEntryThatKeepsItsFormChangesNothingButTheHourSpace) {
    set(ListId::KoyuSusi, {E({"1", "셋", "셋"}), E({"2", "열", "열"})});
    expectAll(func_KoyuSusi, {
                                 {"셋 개", "셋 개"},
                                 {"열시", "열시"},
                                 {"열 개", "열 개"},
                                 // Before 시 the numeral is still spoken together with it.
                                 {"열 시", "열시"},
                             });
}

// Empty patterns are skipped, and so are entries without a replacement, so 네 시 stays even though a
// two-field 네 entry exists.
TEST_F(WordRule, NumeralEntriesWithoutPatternOrTooFewFieldsAreSkipped) {
    set(ListId::KoyuSusi, {E({"2", "", "X"}), E({"1", "", "Y"}), E({"2", "네"}), E({"2"}), E({})});
    expectAll(func_KoyuSusi, {{"네 시", "네 시"}, {"시", "시"}});
}

// Each entry is also tried with its space removed, and a joined match gets the spaced replacement.
// Two spaces match neither form.
TEST_F(WordRule, NInsertAlsoMatchesTheWordsWrittenTogether) {
    set(ListId::NInsert, {E({"1", "솜 이불", "솜 니불"}), E({"1", "색연필", "생년필"})});
    expectAll(func_NInsert, {
                                {"솜 이불", "솜 니불"},
                                {"솜이불", "솜 니불"},
                                {"새 솜이불을", "새 솜 니불을"},
                                {"색연필", "생년필"},
                                {"솜  이불", "솜  이불"},
                            });
}

// For 물약, the first pass finds no 물 약 but finds 물약, giving 물략!, and the joined pass then finds no
// 물약. For 물 약, the first pass gives 물략 and nothing else matches.
TEST_F(WordRule, NInsertTriesEveryEntryAsWrittenBeforeAnyJoined) {
    // The joined form of the first entry would take 물약 first if each entry
    // ran both of its passes before the next entry.
    set(ListId::NInsert, {E({"1", "물 약", "물략"}), E({"1", "물약", "물략!"})});
    expectAll(func_NInsert, {{"물약", "물략!"}, {"물 약", "물략"}});
}

// $ goes between 공부 and each form 하, 한, 할, 합, 해 or 했. An existing $, a space, or a missing ending
// leaves the text as it is.
TEST_F(WordRule, HadaVerbsKeepTheirInitialH) {
    set(ListId::HFstNeedHada, {E({"1", "공부하다"}), E({"1", "공부"}), E({"1"})});
    expectAll(func_MuonHFstSepa, {
                                     {"공부하다", "공부$하다"},
                                     {"공부한", "공부$한"},
                                     {"공부할 때", "공부$할 때"},
                                     {"공부합니다", "공부$합니다"},
                                     {"공부해서", "공부$해서"},
                                     {"공부했다", "공부$했다"},
                                     {"공부$한", "공부$한"},
                                     {"공부 한", "공부 한"},
                                     {"공부", "공부"},
                                 });
}

// HFstNeed runs first and rewrites 전화한 outright, so the verb list only affects 전화했다.
TEST_F(WordRule, ListedWordsAreMarkedBeforeHadaVerbs) {
    // The word list rewrites 전화한 outright; the verb list then finds no 전화한.
    set(ListId::HFstNeed, {E({"1", "전화한", "전$화$한"})});
    set(ListId::HFstNeedHada, {E({"1", "전화하다"})});
    expectAll(func_MuonHFstSepa, {{"전화한", "전$화$한"}, {"전화했다", "전화$했다"}});
}

// The same chain drives each of the three steps: 신라 becomes 실라, and the second entry turns that
// into 신나. lists is reset each round, so only one list is set at a time.
TEST_F(WordRule, PlainListsApplyEntriesInFileOrder) {
    // Each entry sees the text as the entries before it left it.
    const std::vector<ListEntry> chain = {E({"1", "신라", "실라"}), E({"1", "실라", "신나"}),
                                          E({"1", ""})};
    const std::pair<RuleProc, ListId> rules[] = {{func_NotRyuonNN, ListId::NotRyuonNN},
                                                 {func_KoyuGosei, ListId::KoyuGosei},
                                                 {func_NouonSetsubiji, ListId::NouonSetsubiji}};
    for (const auto& [rule, id] : rules) {
        lists = WordLists();
        set(id, chain);
        const auto [out, changed] = run(rule, "신라 시대");
        EXPECT_EQ(out, "신나 시대") << static_cast<int>(id);
        EXPECT_TRUE(changed);
    }
}

// A leading space in a pattern also matches at the text start, but a trailing space does not match
// at the text end.
TEST_F(WordRule, SuffixCompoundsMatchAWordStartAtTheTextStart) {
    set(ListId::NouonSetsubiji, {E({"1", " 값", " 깝"}), E({"1", "가 ", "까 "})});
    expectAll(func_NouonSetsubiji, {
                                       {"값", "깝"},
                                       {"물 값", "물 깝"},
                                       {"물값", "물값"},
                                       // No space is added after the text.
                                       {"가", "가"},
                                       {"가 나", "까 나"},
                                   });
}

// Only two-syllable entries count. Their second initial is tensed, even inside a longer word such
// as 물질적, but 발견 keeps its ㄱ.
TEST_F(WordRule, SinoKoreanWordsTenseTheSecondInitial) {
    set(ListId::NouonKanjigo, {E({"1", "발전"}), E({"1", "결사"}), E({"1", "물질"}),
                               E({"1", "발견"}), E({"1", "일시불"}), E({"1", "실"}), E({"1"})});
    expectAll(func_NouonKanjigo, {
                                     {"발전", "발쩐"},
                                     {"경제 발전을", "경제 발쩐을"},
                                     {"결사", "결싸"},
                                     {"물질적", "물찔적"},
                                     // ㄱ is not tensed by this rule.
                                     {"발견", "발견"},
                                     // Entries of other lengths are ignored.
                                     {"일시불", "일시불"},
                                     {"실시", "실시"},
                                 });
}

// This step joins both lists: a NouonRFuture form directly followed by a NouonRFrequent word gets
// the word's replacement. The third field of the 할 entry starts with a space, while the 을 entry's
// does not. A space between the form and the word blocks this step.
TEST_F(WordRule, FutureFormWrittenTogetherWithNextWord) {
    set(ListId::NouonRFuture, {E({"1", "할", " 할"}), E({"1", "을", "을"})});
    set(ListId::NouonRFrequent, {E({"1", "거", "꺼"}), E({"1", "게", "께"}), E({"1", "", "X"})});
    expectAll(func_NouonRFrequent, {
                                       {"안할거", "안할꺼"},
                                       {"못할거", "못할꺼"},
                                       {"할거", "할꺼"},
                                       {"내가 할게", "내가 할께"},
                                       {"일 안할거야", "일 안할꺼야"},
                                       // 할 inside a word is not the form.
                                       {"마할거", "마할거"},
                                       // A form without a leading space matches anywhere.
                                       {"먹을거", "먹을꺼"},
                                       {"할 거", "할 거"},
                                       {"", ""},
                                   });
}

// The replacement 거거 leaves a 거 that another pass could take again, so exactly one extra 거 shows a
// single application.
TEST_F(WordRule, FutureFormWithoutLeadingSpaceIsTriedInTheFirstPassOnly) {
    // A tensed spelling that still contains the pattern shows every pass that
    // applied it.
    set(ListId::NouonRFuture, {E({"1", "을", "을"})});
    set(ListId::NouonRFrequent, {E({"1", "거", "거거"})});
    expectAll(func_NouonRFrequent, {{"먹을거", "먹을거거"}});
}

// ㅅ, ㄱ, ㄷ, ㅂ and ㅈ are tensed at the start of the word after a spaced form, while ㅇ and ㄴ are not.
// The form must start its word and must be followed by a space.
TEST_F(WordRule, FutureFormTensesTheNextWordAfterASpace) {
    set(ListId::NouonRFuture, {E({"1", "할", " 할"}), E({"1", "을", "을"}), E({"1", "x", ""})});
    expectAll(func_NouonRFuture, {
                                     {"할 수", "할 쑤"},
                                     {"할 거야", "할 꺼야"},
                                     {"안할 데", "안할 떼"},
                                     {"못할 바", "못할 빠"},
                                     {"할 적에", "할 쩍에"},
                                     {"먹을 것", "먹을 껏"},
                                     {"할 일", "할 일"},
                                     {"할 나", "할 나"},
                                     {"마할 수", "마할 수"},
                                     {"할수", "할수"},
                                     {"가 수", "가 수"},
                                     {"ABC 할 수!", "ABC 할 쑤!"},
                                 });
}

// When a space follows, 의 becomes 에 after a syllable, after a space or at the text start. At the
// text end it changes only with two syllables directly before it: 가나의 changes, but 나의 and " 나의" do
// not.
TEST_F(WordRule, PossessiveWiAtWordEnd) {
    expectAll(func_Wi3Var, {
                               {"우리나라의", "우리나라에"},
                               {"나의", "나의"},
                               {"나의 책", "나에 책"},
                               {"우리의 책", "우리에 책"},
                               {"우리나라의 ", "우리나라에 "},
                               // A 의 directly after a space.
                               {"의 책", "에 책"},
                               {"가 의", "가 의"},
                               {"가 의 책", "가 에 책"},
                               {" 나의", " 나의"},
                               // 의 not at a word end.
                               {"의사", "의사"},
                               {"우리의사", "우리의사"},
                               // Short texts.
                               {"", ""},
                               {"의", "의"},
                               {"의 ", "에 "},
                               {"가의", "가의"},
                               {"가나의", "가나에"},
                           });
}

// The WiToI entries apply first, so the fixed rule only changes 나라의. The entry without a
// replacement is skipped.
TEST_F(WordRule, WiListRunsBeforeTheFixedRule) {
    set(ListId::WiToI, {E({"1", "민주주의", "민주주이"}), E({"1", "의"})});
    expectAll(func_Wi3Var, {{"민주주의", "민주주이"}, {"민주주의 나라의", "민주주이 나라에"}});
}

// A word end needs a following space. In 가나 가, 가나 first becomes 가다, and then every 가 becomes 카. At
// the text end, 가나 changes only its 가.
TEST_F(WordRule, InsideLiaisonTriesWordEndsFirst) {
    // If 가 were tried anywhere before 가나 at a word end, 가나 would be lost.
    set(ListId::InsideVowel, {E({"1", "가", "카"}), E({"1", "가나", "가다"}), E({"1", "", "X"})});
    expectAll(func_Renon27InVo, {
                                    {"가나 가", "카다 카"},
                                    {"가나", "카나"},
                                    {"나 나", "나 나"},
                                });
}

// No list is set, so each step must return every input as it is and report no change.
TEST_F(WordRule, EmptyListsChangeNothing) {
    for (const Step& step : kSteps) {
        for (const char* in : {"", " ", "  가  나  ", "네 시", "할 수 있다", "발전", "공부한"}) {
            const auto [out, changed] = run(step.rule, in);
            EXPECT_EQ(out, in) << step.name << " on \"" << in << "\"";
            EXPECT_FALSE(changed) << step.name << " on \"" << in << "\"";
        }
    }
}

// Every list first gets entries of zero or one field. The named lists then also get two-field 가
// entries that match the text but have no replacement, so none of them may change it.
TEST_F(WordRule, ShortEntriesAreSkipped) {
    for (std::size_t id = 0; id < kListCount; ++id)
        set(static_cast<ListId>(id), {E({}), E({"1"}), E({"2"})});
    for (ListId id : {ListId::KoyuSusi, ListId::NInsert, ListId::HFstNeed, ListId::NotRyuonNN,
                      ListId::KoyuGosei, ListId::NouonSetsubiji, ListId::NouonRFuture,
                      ListId::NouonRFrequent, ListId::WiToI, ListId::InsideVowel})
        set(id, {E({}), E({"1"}), E({"2", "가"}), E({"1", "가"})});
    for (const Step& step : kSteps) {
        const auto [out, changed] = run(step.rule, "가 가시 가 수 가다");
        EXPECT_EQ(out, "가 가시 가 수 가다") << step.name;
        EXPECT_FALSE(changed) << step.name;
    }
}

// The lists include entries that undo each other, such as 생산량 and 냥, and one that puts 의 back.
// Text and flag must still match between the two reference settings.
TEST_F(WordRule, ShortcutsGiveTheSameResultsAsPlainPasses) {
    set(ListId::KoyuSusi, {E({"2", "네", "너"}), E({"1", "세", "석"}), E({"2", "열", "열"})});
    set(ListId::NInsert, {E({"1", "솜 이불", "솜 니불"}), E({"1", "Q R", "Z"})});
    set(ListId::HFstNeed, {E({"1", "전화", "전$화"})});
    set(ListId::HFstNeedHada, {E({"1", "공부하다"}), E({"1", "생각하다"})});
    set(ListId::NotRyuonNN, {E({"1", "생산량", "생산냥"}), E({"1", "냥", "량"})});
    set(ListId::KoyuGosei, {E({"1", "냇가", "냇까"})});
    set(ListId::NouonSetsubiji, {E({"1", " 값", " 깝"})});
    set(ListId::NouonKanjigo, {E({"1", "발전"}), E({"1", "결사"})});
    set(ListId::NouonRFuture, {E({"1", "할", " 할"}), E({"1", "을", "을"})});
    set(ListId::NouonRFrequent, {E({"1", "거", "꺼"}), E({"1", "수", "쑤"})});
    set(ListId::WiToI, {E({"1", "민주주의", "민주주이"}), E({"1", "이 ", "의 "})});
    set(ListId::InsideVowel, {E({"1", "맛있", "마싣"}), E({"1", "가", "카"})});
    const char* inputs[] = {"",
                            "네 시 세 개",
                            "네시",
                            "솜이불 Q R QR",
                            "공부한 생각했다 전화",
                            "생산량 냇가 값",
                            "발전 결사",
                            "할 수 안할거 못할 거 먹을 것",
                            "민주주의 나라의",
                            "나라의",
                            "아이 나이",
                            "맛있는 가나",
                            "abc"};
    for (const Step& step : kSteps) {
        for (const char* in : inputs) {
            EXPECT_EQ(run(step.rule, in, true), run(step.rule, in, false))
                << step.name << " on \"" << in << "\"";
        }
    }
}

} // namespace
} // namespace kirogi
