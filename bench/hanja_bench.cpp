// The kanji page's conversions on a long text: 変換1 (kanji to Korean Hanja
// forms) and 変換2 (Hanja to Hangul readings, with the 不 filter) on 100,000
// characters of mixed Japanese, Hanja and Hangul. Both together should stay
// well under 50 ms.
#include "tables/hanja.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::u16string SampleText() {
    const std::u16string_view piece =
        u"不足会議楽咲ア椋。日本語の文章を韓国語の漢字に変換します。"
        u"大学で経済学を学ぶ学生が図書館に来た。不正不動産。한국어 문장도 섞여 있다. ";
    std::u16string text;
    while (text.size() < 100000)
        text += piece;
    text.resize(100000);
    return text;
}

void BM_Convert1And2(benchmark::State& state) {
    const std::u16string text = SampleText();
    for (auto _ : state) {
        const std::u16string hanja = kirogi::KanjiToHanja(text);
        const std::u16string hangul = kirogi::HanjaToHangul(hanja);
        benchmark::DoNotOptimize(hangul.data());
    }
    state.counters["chars/s"] = benchmark::Counter(static_cast<double>(text.size()),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Convert1And2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
