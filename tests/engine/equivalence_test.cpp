// The fast path (cached lists, skipped passes) must give exactly what plain
// sequential replacement with freshly read lists gives, on generated texts
// full of list patterns and on real sentences.
#include "engine/hangul.h"
#include "engine/pronun.h"
#include "engine/replace.h"
#include "engine/replace_plan.h"
#include "engine/text_codec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace kirogi {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> tableFolders() {
    std::vector<fs::path> v;
    for (fs::path p :
         {fs::path(KIROGI_SOURCE_DATA_DIR) / "Tbl", fs::path(KIROGI_TEST_DATA_DIR) / "lists"}) {
        std::error_code ec;
        if (fs::is_directory(p, ec)) v.push_back(p);
    }
    return v;
}

std::vector<std::u16string> realTexts() {
    std::vector<std::u16string> v;
    for (fs::path p : {fs::path(KIROGI_TEST_DATA_DIR) / "pron_dev.tsv",
                       fs::path(KIROGI_TEST_DATA_DIR) / ".." / ".." / "bench" / "corpus.txt"}) {
        std::ifstream in(p);
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            const auto tab = line.find('\t');
            const auto tab2 = line.find('\t', tab + 1);
            v.push_back(
                U16(tab == std::string::npos ? line : line.substr(tab + 1, tab2 - tab - 1)));
        }
    }
    return v;
}

// Random texts built from syllables, spaces, punctuation, the engine's marker
// characters and pieces of the lists' own patterns, so that list entries fire.
std::vector<std::u16string> generatedTexts(const WordLists& lists, int count) {
    std::vector<std::u16string> pieces;
    for (std::size_t id = 0; id < kListCount; ++id)
        for (const ListEntry& e : lists.entries(static_cast<ListId>(id)))
            for (std::size_t f = 1; f < e.size(); ++f)
                if (!e[f].empty()) pieces.push_back(e[f]);
    const std::u16string extras = u" ,.?!'\"()[]“”‘’|$Φμ^a1ㄱ\u1100\u1161\u11A8";
    const std::u16string common = u"이가을를은는에의도고지다하한할합해했있었없어아요니다수것거";
    std::mt19937 rng(20261212);
    auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    };
    std::vector<std::u16string> v;
    for (int i = 0; i < count; ++i) {
        std::u16string t;
        const std::size_t len = 1 + pick(12);
        for (std::size_t k = 0; k < len; ++k) {
            switch (pick(6)) {
            case 0:
                if (!pieces.empty()) t += pieces[pick(pieces.size())];
                break;
            case 1:
                t += extras[pick(extras.size())];
                break;
            case 2:
                t += common[pick(common.size())];
                break;
            case 3:
                t += u' ';
                break;
            default:
                t += static_cast<char16_t>(kSyllableFirst + pick(11172));
                break;
            }
        }
        v.push_back(t);
    }
    return v;
}

void expectSame(const PronunResult& fast, const PronunResult& ref, const std::u16string& text) {
    ASSERT_EQ(U8(fast.GloYomih), U8(ref.GloYomih)) << U8(text);
    ASSERT_EQ(U8(fast.mid), U8(ref.mid)) << U8(text);
    ASSERT_EQ(U8(fast.GloIpa), U8(ref.GloIpa)) << U8(text);
    ASSERT_EQ(U8(fast.GloKana), U8(ref.GloKana)) << U8(text);
    ASSERT_EQ(U8(fast.usei), U8(ref.usei)) << U8(text);
    for (int i = 0; i < kStepCount; ++i) {
        ASSERT_EQ(fast.trace.StepName[i], ref.trace.StepName[i]) << i;
        ASSERT_EQ(fast.trace.StepFlg[i], ref.trace.StepFlg[i]) << i << " " << U8(text);
        ASSERT_EQ(U8(fast.trace.StepStr[i]), U8(ref.trace.StepStr[i])) << i << " " << U8(text);
    }
}

TEST(Equivalence, FastPathMatchesPlainSequentialReplacement) {
    const auto folders = tableFolders();
    ASSERT_FALSE(folders.empty());
    for (const fs::path& folder : folders) {
        Engine engine(folder);
        WordLists fresh(folder); // read once, straight from the files
        fresh.refresh(true);
        const std::vector<std::u16string> real = realTexts();
        std::vector<std::u16string> texts = real;
        const auto generated = generatedTexts(fresh, 800);
        texts.insert(texts.end(), generated.begin(), generated.end());

        // The plain run rebuilds every pattern for every conversion, as the
        // rules are written: the option that changes a rule is tried on the
        // real texts only.
        for (int flags = 0; flags < 2; ++flags) {
            engine.options.HFstMuonFlg = flags == 1;
            for (const std::u16string& text : flags ? real : texts) {
                const RuleContext ref{engine.options, fresh, true};
                expectSame(engine.GetPronun(true, text), GetPronun(ref, true, text), text);
                if (HasFatalFailure()) return;
            }
        }
    }
}

} // namespace
} // namespace kirogi

namespace kirogi {
namespace {

// A plan whose trie is too large for a step table is searched along its
// suffix links instead; it too must give what plain passes give.
TEST(Equivalence, APlanTooLargeForAStepTableMatchesPlainPasses) {
    std::mt19937 random(7);
    const auto letter = [&] { return static_cast<char16_t>(u'가' + random() % 40); };
    ReplacePlan big;
    std::vector<std::pair<std::u16string, std::u16string>> pairs;
    for (int i = 0; i < 40000; ++i) {
        std::u16string sub{letter(), letter(), letter(), letter()};
        std::u16string rep{letter(), letter()};
        pairs.emplace_back(sub, rep);
        big.add(sub, rep);
    }
    big.index();
    const EngineOptions opt;
    const WordLists lists;
    for (int round = 0; round < 200; ++round) {
        std::u16string text;
        for (int i = 0; i < 60; ++i)
            text += random() % 8 == 0 ? u' ' : letter();
        RuleText fast(RuleContext{opt, lists}, text);
        big.apply(fast);
        std::u16string plain = text;
        for (const auto& [sub, rep] : pairs)
            ReplaceStr(plain, sub, rep);
        ASSERT_EQ(fast.str(), plain) << U8(text);
    }
}

} // namespace
} // namespace kirogi
