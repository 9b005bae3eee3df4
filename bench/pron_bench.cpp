// Conversion speed on a fixed corpus of Korean sentences, with the shipped
// rule word lists.
#include "engine/pronun.h"
#include "engine/text_codec.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::vector<std::u16string>& corpus() {
    static const std::vector<std::u16string> lines = [] {
        std::vector<std::u16string> v;
        std::ifstream in(KIROGI_BENCH_CORPUS);
        for (std::string l; std::getline(in, l);)
            if (!l.empty() && l[0] != '#') v.push_back(kirogi::U16(l));
        return v;
    }();
    return lines;
}

// Argument 0: the shipped rule word lists; 1: the small lists of the tests.
std::filesystem::path listFolder(std::int64_t which) {
    return which == 0 ? std::filesystem::path(KIROGI_SOURCE_DATA_DIR) / "Tbl"
                      : std::filesystem::path(KIROGI_TEST_LISTS_DIR);
}

kirogi::Engine& engine(std::int64_t which = 0) {
    static kirogi::Engine shipped(listFolder(0));
    static kirogi::Engine tests(listFolder(1));
    return which == 0 ? shipped : tests;
}

void BM_Corpus(benchmark::State& state) {
    std::size_t chars = 0;
    for (const auto& l : corpus())
        chars += l.size();
    kirogi::Engine& e = engine(state.range(0));
    for (auto _ : state)
        for (const auto& l : corpus())
            benchmark::DoNotOptimize(e.GetPronun(true, l));
    state.counters["chars/s"] = benchmark::Counter(static_cast<double>(chars),
                                                   benchmark::Counter::kIsIterationInvariantRate);
    state.counters["lines"] = static_cast<double>(corpus().size());
}
BENCHMARK(BM_Corpus)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same work without the shortcuts: every list read again for every
// conversion and every replacement pass run.
void BM_CorpusPlain(benchmark::State& state) {
    std::size_t chars = 0;
    for (const auto& l : corpus())
        chars += l.size();
    kirogi::WordLists lists(listFolder(state.range(0)));
    const kirogi::EngineOptions opt;
    for (auto _ : state)
        for (const auto& l : corpus()) {
            lists.refresh(true);
            const kirogi::RuleContext cx{opt, lists, true};
            benchmark::DoNotOptimize(kirogi::GetPronun(cx, true, l));
        }
    state.counters["chars/s"] = benchmark::Counter(static_cast<double>(chars),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CorpusPlain)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One typical line of a learner's text.
void BM_OneLine(benchmark::State& state) {
    const std::u16string line = u"저는 내일 친구와 함께 국립중앙박물관에 갈 거예요.";
    for (auto _ : state)
        benchmark::DoNotOptimize(engine().GetPronun(true, line));
}
BENCHMARK(BM_OneLine)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
