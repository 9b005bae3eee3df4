// The text tools on a long text: 200,000 code units of Korean with line
// breaks, ASCII and characters outside the Basic Multilingual Plane. Each
// result must come well under a second, in time linear in the text.
#include "shell/text_tools.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

std::u16string longText(std::size_t units) {
    static constexpr std::u16string_view kPiece =
        u"저는 내일 국립중앙박물관에 갈 거예요. 😀 ㄱ~\r\n";
    std::u16string text;
    while (text.size() < units)
        text += kPiece;
    text.resize(units);
    return text;
}

// Arguments: decimal (0) or hexadecimal (1), the text's length in code units.
void BM_CodeChecker(benchmark::State& state) {
    const bool hex = state.range(0) != 0;
    const std::u16string text = longText(static_cast<std::size_t>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(kirogi::CodeCheckerText(text, hex, kirogi::ToolSource::Korean));
}
BENCHMARK(BM_CodeChecker)->ArgsProduct({{0, 1}, {50'000, 200'000}})->Unit(benchmark::kMillisecond);

void BM_CharCount(benchmark::State& state) {
    const std::u16string text = longText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(kirogi::CharCountText(text, kirogi::ToolSource::Korean));
}
BENCHMARK(BM_CharCount)->Arg(200'000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
