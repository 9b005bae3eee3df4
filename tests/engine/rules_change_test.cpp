/*
 * Checks the sound-change steps one at a time on short Hangul texts written as syllables. run
 * turns the text into jamo with FuncNew, calls the step with a RuleContext made of the options,
 * the word lists and the reference flag, and composes the output again with FuncOne. expectCases
 * also requires the step's returned flag to be true exactly when the text differs from its input.
 * Cases are run with sampleLists and again with empty lists, which shows what needs a list. The
 * last tests sweep every step from Steps() for inputs with nothing to change and for agreement
 * between both reference settings.
 */
#include "engine/hangul.h"
#include "engine/pronun.h"
#include "engine/rule_text.h"
#include "engine/rules.h"
#include "engine/text_codec.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace kirogi {
namespace {

// Pairs a step function with a name for failure messages. STEP fills the name by stringizing the
// function's identifier, and allSteps fills it from the table's procedure field.
struct Step {
    const char* name;
    RuleProc proc;
};
#define STEP(f) (Step{#f, f})

// Every sound-change step of the two groups, in pipeline order.
const std::vector<Step>& allSteps() {
    // Built once, on first call, from entries 15 to 40 inclusive of Steps(), which gives 26 steps.
    static const std::vector<Step> steps = [] {
        std::vector<Step> v;
        for (int i = 15; i <= 40; ++i)
            v.push_back({Steps()[i].procedure, Steps()[i].run});
        return v;
    }();
    return steps;
}

struct Outcome {
    std::string text; // in syllables
    bool changed;
};

// Runs one step on a text given in syllables and composes its result.
Outcome run(const Step& step, const std::string& in, const WordLists& lists = WordLists(),
            EngineOptions opt = {}, bool reference = false) {
    // Every call passes reference as false except those in ReferenceModeGivesTheSameResults, which
    // runs each text both ways.
    const RuleContext cx{opt, lists, reference};
    const std::u16string s = FuncNew(U16(in));
    std::u16string sx;
    const bool changed = step.proc(cx, s, sx);
    return {U8(FuncOne(sx)), changed};
}

struct Case {
    Step step;
    const char* in;
    const char* want;
};

// Checks each case's text and that the step reports a change exactly when
// the text changed.
void expectCases(std::initializer_list<Case> cases, const WordLists& lists = WordLists(),
                 EngineOptions opt = {}) {
    // A case whose want equals its input, such as 고향 under default options, requires the step to
    // report no change. Every rewritten case requires it to report one.
    for (const Case& c : cases) {
        const Outcome r = run(c.step, c.in, lists, opt);
        EXPECT_EQ(r.text, c.want) << c.step.name << " on " << c.in;
        EXPECT_EQ(r.changed, std::string(c.in) != c.want) << c.step.name << " on " << c.in;
    }
}

ListEntry entry(std::initializer_list<const char*> fields) {
    ListEntry e;
    for (const char* f : fields)
        e.push_back(U16(f));
    return e;
}

// Small lists with a few real entries each, shared by the list-driven steps.
WordLists sampleLists() {
    // Entries start with "1". The stem lists add the stem after the dictionary form.
    WordLists w;
    w.set(ListId::JyosiGobi, {entry({"1", "을"}), entry({"1", "에"}), entry({"1", "이에요"})});
    w.set(ListId::NouonNMGokan, {entry({"1", "신다", "신"}), entry({"1", "감다", "감"})});
    w.set(ListId::KTSCGobi, {entry({"1", "-고", "고"}), entry({"1", "-다", "다"}),
                             entry({"1", "-는", "는"}), entry({"1", "-기", "기"})});
    w.set(ListId::NouonRpRTGokan, {entry({"1", "넓다", "넓"}), entry({"1", "핥다", "핥"})});
    w.set(ListId::RKGokan, {entry({"1", "읽다", "읽"}), entry({"1", "맑다", "맑"})});
    w.set(ListId::VowelWord, {entry({"1", "어치"}), entry({"1", "아래"})});
    return w;
}

// Runs once with default options, where 고향 keeps its ㅎ, and once with HFstMuonFlg, which also
// drops it in 고향, 남해, 결혼 and 아홉. $ blocks the change in both modes, and its removal alone makes
// 공부$하 count as changed.
TEST(ChangeRule, SilencesInitialHAfterFinals) {
    expectCases({
        {STEP(func_MuonHFst), "전화", "저놔"},
        {STEP(func_MuonHFst), "조용히", "조용이"},
        {STEP(func_MuonHFst), "감히", "가미"},
        {STEP(func_MuonHFst), "고향", "고향"},
        {STEP(func_MuonHFst), "전화 ", "저놔 "},
        // "$" shields its ㅎ and is removed by the step.
        {STEP(func_MuonHFst), "전$화", "전화"},
        {STEP(func_MuonHFst), "공부$하", "공부하"},
    });
    EngineOptions strong;
    strong.HFstMuonFlg = true;
    expectCases(
        {
            {STEP(func_MuonHFst), "고향", "고양"},
            {STEP(func_MuonHFst), "남해", "나매"},
            {STEP(func_MuonHFst), "결혼", "겨론"},
            {STEP(func_MuonHFst), "아홉", "아옵"},
            {STEP(func_MuonHFst), "공부$하", "공부하"},
            {STEP(func_MuonHFst), "전화", "저놔"},
        },
        WordLists(), strong);
}

// 의 at a word start stays. After another syllable or after Latin letters it becomes 이, and so does
// 의 with an initial consonant, as in 희망.
TEST(ChangeRule, ReadsWiAsIInsideWordsAndAfterConsonants) {
    expectCases({
        {STEP(func_Wi3VarPlus), "의사", "의사"},
        {STEP(func_Wi3VarPlus), "회의", "회이"},
        {STEP(func_Wi3VarPlus), "희망", "히망"},
        {STEP(func_Wi3VarPlus), "띄어", "띠어"},
        {STEP(func_Wi3VarPlus), "의의 회의 의", "의이 회이 의"},
        {STEP(func_Wi3VarPlus), " 의사", " 의사"},
        // Latin words around 의 are ordinary text and come back untouched.
        {STEP(func_Wi3VarPlus), "QWIPLACE 의사 QWIPLACE의 회의QWIPLACE",
         "QWIPLACE 의사 QWIPLACE이 회이QWIPLACE"},
        {STEP(func_Wi3VarPlus), "QWIPLACE", "QWIPLACE"},
    });
}

TEST(ChangeRule, Palatalises) {
    expectCases({
        {STEP(func_KougaionTI), "굳이", "구지"},
        {STEP(func_KougaionTI), "굳어", "굳어"},
        {STEP(func_KougaionGTI), "같이", "가치"},
        {STEP(func_KougaionGTI), "붙였다", "부첬다"},
        {STEP(func_KougaionTH), "닫혀", "다처"},
        {STEP(func_KougaionTH), "닫히다", "다치다"},
        {STEP(func_KougaionRT), "핥이", "할치"},
        {STEP(func_KougaionRT), "핥여", "할처"},
    });
}

// The Muon steps drop a final ㅎ before a vowel, so 좋고 stays. The Gekion steps fuse it with a
// following ㄱ, ㄷ, ㅈ or ㅂ, so 좋소 stays.
TEST(ChangeRule, SilencesAndAspiratesFinalH) {
    expectCases({
        {STEP(func_MuonHPat), "좋은", "조은"},
        {STEP(func_MuonHPat), "좋고", "좋고"},
        {STEP(func_MuonHDoublePat), "않은", "아는"},
        {STEP(func_MuonHDoublePat), "끓여", "끄려"},
        {STEP(func_GekionHPat), "좋고", "조코"},
        {STEP(func_GekionHPat), "놓다", "노타"},
        {STEP(func_GekionHPat), "좋지", "조치"},
        {STEP(func_GekionHPat), "좋소", "좋소"},
        {STEP(func_GekionHDoublePat), "않고", "안코"},
        {STEP(func_GekionHDoublePat), "많지", "만치"},
        {STEP(func_GekionHDoublePat), "싫다", "실타"},
        {STEP(func_GekionHDoublePat), "옳바", "올파"},
    });
}

// With sampleLists the listed particles take the final, and a cluster moves its second part (닭을 to
// 달글). ㅇ and ㅎ finals block this, and so does a space. With empty lists 밥을 stays, yet 있었다 and 잡았을
// still move their ㅆ while 마셨을 does not.
TEST(ChangeRule, LiaisonIntoListedParticles) {
    const WordLists lists = sampleLists();
    expectCases(
        {
            {STEP(func_Renon27), "밥을", "바블"},
            {STEP(func_Renon27), "닭을", "달글"},
            {STEP(func_Renon27), "값을", "갑쓸"},
            {STEP(func_Renon27), "앉을", "안즐"},
            {STEP(func_Renon27), "닭에", "달게"},
            // Only the first syllable of a longer particle loses its ㅇ.
            {STEP(func_Renon27), "밥이에요", "바비에요"},
            {STEP(func_Renon27), "강을 좋을", "강을 좋을"},
            {STEP(func_Renon27), "밥 을", "밥 을"},
            // Φ blocks the liaison and disappears.
            {STEP(func_Renon27), "밥Φ을", "밥을"},
            {STEP(func_Renon27), "밥 Φ을", "밥 을"},
            {STEP(func_Renon27), "밥을 ", "바블 "},
        },
        lists);
    expectCases({
        {STEP(func_Renon27), "있었다", "이썼다"},
        {STEP(func_Renon27), "없었다", "업섰다"},
        {STEP(func_Renon27), "잡았을", "잡아쓸"},
        {STEP(func_Renon27), "먹었을 마셨을", "먹어쓸 마셨을"},
        {STEP(func_Renon27), "밥을", "밥을"},
    });
}

// func_NouonNMGokan needs exactly a listed stem and ending, optionally after 안 or 못.
// func_NouonRpRTGokan also accepts 넓고요, but not 좁넓고 or 넓기. Without lists only 밟 still changes, to
// 밥.
TEST(ChangeRule, TensesEndingsAfterListedStems) {
    const WordLists lists = sampleLists();
    expectCases(
        {
            {STEP(func_NouonNMGokan), "신고", "신꼬"},
            {STEP(func_NouonNMGokan), "감다", "감따"},
            {STEP(func_NouonNMGokan), "안신고 못감고", "안신꼬 못감꼬"},
            // The whole word must be the stem and the ending.
            {STEP(func_NouonNMGokan), "신고요", "신고요"},
            {STEP(func_NouonNMGokan), "보신고", "보신고"},
            {STEP(func_NouonNMGokan), "신는", "신는"},
            {STEP(func_NouonRpRTGokan), "넓고", "널꼬"},
            {STEP(func_NouonRpRTGokan), "핥다", "할따"},
            {STEP(func_NouonRpRTGokan), "넓고요 안넓다", "널꼬요 안널따"},
            {STEP(func_NouonRpRTGokan), "넓기", "넓기"},
            {STEP(func_NouonRpRTGokan), "좁넓고", "좁넓고"},
            {STEP(func_NouonRpRTGokan), "밟고", "밥고"},
        },
        lists);
    expectCases({
        {STEP(func_NouonRpRTGokan), "밟다", "밥다"},
        {STEP(func_NouonRpRTGokan), "넓고", "넓고"},
        {STEP(func_NouonNMGokan), "신고", "신고"},
    });
}

// ㄴ next to ㄹ becomes ㄹ only within a word, so 신 라 stays.
TEST(ChangeRule, Lateralises) {
    expectCases({
        {STEP(func_RyuonRN), "설날", "설랄"},
        {STEP(func_RyuonRDouble), "앓는", "알른"},
        {STEP(func_RyuonRDouble), "넓네", "널레"},
        {STEP(func_RyuonRDouble), "핥는", "할른"},
        {STEP(func_RyuonNR), "신라", "실라"},
        {STEP(func_RyuonNR), "신 라", "신 라"},
    });
}

// With sampleLists a listed ㄺ stem at a word start keeps ㄹ and tenses a following ㄱ. 읽다 and 책읽고
// stay, and so does 읽고 without lists.
TEST(ChangeRule, ListedRkStemsKeepRieulBeforeG) {
    expectCases(
        {
            {STEP(func_PatRK), "읽고", "일꼬"},
            {STEP(func_PatRK), "책 읽고 맑게", "책 일꼬 말께"},
            {STEP(func_PatRK), "읽다", "읽다"},
            {STEP(func_PatRK), "책읽고", "책읽고"},
        },
        sampleLists());
    expectCases({{STEP(func_PatRK), "읽고", "읽고"}});
}

// func_Renon7Word needs the second word in VowelWord and moves the final's representative sound.
// func_Renon7 needs no list, works only inside a word, and leaves ㅇ and ㅎ finals.
TEST(ChangeRule, LiaisonWithRepresentativeSounds) {
    expectCases(
        {
            {STEP(func_Renon7Word), "값어치", "가버치"},
            {STEP(func_Renon7Word), "옷아래", "오다래"},
            {STEP(func_Renon7Word), "닭아래", "다가래"},
            {STEP(func_Renon7Word), "옷안", "옷안"},
        },
        sampleLists());
    expectCases({
        {STEP(func_Renon7Word), "값어치", "값어치"},
        {STEP(func_Renon7), "옷 안", "옷 안"},
        {STEP(func_Renon7), "옷안", "오단"},
        {STEP(func_Renon7), "국어", "구거"},
        {STEP(func_Renon7), "값이 닭이 앉아", "가비 다기 아나"},
        {STEP(func_Renon7), "좋아 강아지", "좋아 강아지"},
    });
}

TEST(ChangeRule, ReadsYeAsEAfterConsonants) {
    expectCases({
        {STEP(func_Ye2Var), "계속", "게속"},
        {STEP(func_Ye2Var), "혜택 폐", "헤택 페"},
        {STEP(func_Ye2Var), "예", "예"},
    });
}

// A following initial is tensed after stop finals, ㅎ included (좋소 to 졷쏘), but not after ㄴ or
// across a space.
TEST(ChangeRule, TensesAfterStops) {
    expectCases({
        {STEP(func_NouonMain), "학교", "학꾜"},
        {STEP(func_NouonMain), "넓고", "널꼬"},
        {STEP(func_NouonMain), "옷도", "옫또"},
        {STEP(func_NouonMain), "값도 국밥 밥집", "갑또 국빱 밥찝"},
        {STEP(func_NouonMain), "닭장", "닥짱"},
        {STEP(func_NouonMain), "좋소", "졷쏘"},
        {STEP(func_NouonMain), "옷 도", "옷 도"},
        {STEP(func_NouonMain), "신고", "신고"},
    });
}

// func_BionRFst nasalises ㄹ after ㅇ or ㅁ, and func_BionRFst2Step also nasalises the stop before
// it. func_BionMain nasalises a stop before ㄴ or ㅁ.
TEST(ChangeRule, Nasalises) {
    expectCases({
        {STEP(func_BionRFst), "종로", "종노"},
        {STEP(func_BionRFst), "침략", "침냑"},
        {STEP(func_BionRFst2Step), "백로", "뱅노"},
        {STEP(func_BionRFst2Step), "협력", "혐녁"},
        {STEP(func_BionRFst2Step), "몇리", "면니"},
        {STEP(func_BionMain), "국물", "궁물"},
        {STEP(func_BionMain), "받는", "반는"},
        {STEP(func_BionMain), "앞니 있는 낱말", "암니 인는 난말"},
        {STEP(func_BionMain), "국 물", "국 물"},
    });
}

// For ㄺ, ㄵ and ㄼ the first part stays as the final and the second fuses with ㅎ (밝히다 to 발키다).
TEST(ChangeRule, AspiratesAfterStops) {
    expectCases({
        {STEP(func_GekionHFst), "축하", "추카"},
        {STEP(func_GekionHFst), "맏형", "마텽"},
        {STEP(func_GekionHFst), "닭하고 흙하고", "다카고 흐카고"},
        {STEP(func_GekionHFst), "밝히다", "발키다"},
        {STEP(func_GekionHFst), "앉히다 밟혀", "안치다 발펴"},
        {STEP(func_GekionHFst), "잊혀", "이쳐"},
        {STEP(func_GekionHFst), "입학 옷하고", "이팍 오타고"},
        {STEP(func_GekionHFst), "축 하", "축 하"},
    });
}

TEST(ChangeRule, ReducesEveryFinalToSevenRepresentatives) {
    expectCases({
        {STEP(func_PatNorm), "부엌", "부억"},
        {STEP(func_PatNorm), "값", "갑"},
        {STEP(func_PatNorm), "닭", "닥"},
        {STEP(func_PatNorm), "각간갇갈감갑강", "각간갇갈감갑강"},
    });
    // 가 with each of the 27 finals, in table order, and the final it is read as.
    const std::u16string readAs = u"ㄱㄱㄱㄴㄴㄴㄷㄹㄱㅁㄹㄹㄹㅂㄹㅁㅂㅂㄷㄷㅇㄷㄷㄱㄷㅂㄷ";
    const std::u16string seven = {getPat(u'ㄱ'), getPat(u'ㄴ'), getPat(u'ㄷ'), getPat(u'ㄹ'),
                                  getPat(u'ㅁ'), getPat(u'ㅂ'), getPat(u'ㅇ')};
    std::u16string in, want;
    // GetHangul(0, 0, n) is 가 with final number n. The wanted syllable is composed from the jamo ㄱ
    // and ㅏ and the final of readAs[n - 1], so the 27 letters of readAs map one to one onto the
    // finals.
    for (int n = 1; n <= 27; ++n) {
        in += GetHangul(0, 0, n);
        want += FuncOne(std::u16string{getFst(u'ㄱ'), getSnd(u'ㅏ'), getPat(readAs[n - 1])});
    }
    const Outcome r = run(STEP(func_PatNorm), U8(in));
    EXPECT_EQ(r.text, U8(want));
    // Apart from readAs, every final in the decomposed result must be one of the seven.
    for (char16_t c : FuncNew(U16(r.text))) {
        if (isFinalJamo(c)) {
            EXPECT_NE(seven.find(c), std::u16string::npos) << int(c);
        }
    }
}

// Each of the 26 steps, under both option sets, must return these texts unchanged and report no
// change.
TEST(ChangeRule, ReportsNoChangeWhenNothingApplies) {
    const WordLists lists = sampleLists();
    EngineOptions strong;
    strong.HFstMuonFlg = true;
    for (const char* text : {"", " ", "한글 ", " 다리", "ABC 가나", "한  글"}) {
        for (const Step& step : allSteps()) {
            for (const EngineOptions& opt : {EngineOptions(), strong}) {
                const Outcome r = run(step, text, lists, opt);
                EXPECT_EQ(r.text, text) << step.name << " on '" << text << "'";
                EXPECT_FALSE(r.changed) << step.name << " on '" << text << "'";
            }
        }
    }
}

TEST(ChangeRule, ShortOrEmptyListEntriesAreIgnored) {
    // Entries without the field a step reads, or with it empty, next to real
    // endings. An empty particle, stem or word would otherwise match after
    // every final (or tense every bare ending).
    const std::vector<ListEntry> broken = {entry({"1"}), entry({"1", ""}), entry({"1", "", ""})};
    WordLists lists;
    for (ListId id : {ListId::JyosiGobi, ListId::NouonNMGokan, ListId::NouonRpRTGokan,
                      ListId::RKGokan, ListId::VowelWord})
        lists.set(id, broken);
    lists.set(ListId::KTSCGobi, {entry({"1"}), entry({"1", "-고", "고"}), entry({"1", "-다"})});
    for (const Step& step : {STEP(func_Renon27), STEP(func_NouonNMGokan), STEP(func_NouonRpRTGokan),
                             STEP(func_PatRK), STEP(func_Renon7Word)}) {
        const Outcome r = run(step, "밥 고 닭 갈", lists);
        EXPECT_EQ(r.text, "밥 고 닭 갈") << step.name;
        EXPECT_FALSE(r.changed) << step.name;
    }
}

// The texts gather earlier cases, plus an empty text and one with Latin letters, a bar, $ and Φ.
// Both reference settings must give the same text and the same flag.
TEST(ChangeRule, ReferenceModeGivesTheSameResults) {
    const WordLists lists = sampleLists();
    EngineOptions strong;
    strong.HFstMuonFlg = true;
    const char* texts[] = {
        "전화 조용히 고향 공부$하 아홉",
        "의사 회의 희망 QWIPLACE의 의",
        "굳이 같이 닫혀 핥여 붙였다",
        "좋은 않은 끓여 밥을 닭을 밥Φ을 있었다 잡았을",
        "않고 좋고 신고 안신고 넓고 핥다 밟다 넓기",
        "설날 앓는 신라 읽고 값어치 옷안 옷 안",
        "계속 학교 옷도 종로 백로 협력 국물 받는",
        "축하 맏형 닭하고 부엌 값 닭 갃갌갍갎",
        "",
        "ABC | 가$나 Φ",
    };
    for (const char* text : texts) {
        for (const Step& step : allSteps()) {
            for (const EngineOptions& opt : {EngineOptions(), strong}) {
                const Outcome fast = run(step, text, lists, opt, false);
                const Outcome plain = run(step, text, lists, opt, true);
                EXPECT_EQ(fast.text, plain.text) << step.name << " on " << text;
                EXPECT_EQ(fast.changed, plain.changed) << step.name << " on " << text;
            }
        }
    }
}

} // namespace
} // namespace kirogi
