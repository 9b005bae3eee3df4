// Input panel speed: a typed key through the Hangul panel's HanOpe or the
// IPA panel's IPAKeyPress to new candidates, and (with the widgets) from the
// key to the repainted cells and from the Hanja command to the drawn full
// page. A key must cost far less than one frame (16 ms).
#include "input/han_input_logic.h"
#include "input/ipa_input_logic.h"

#include <benchmark/benchmark.h>

#include <string_view>

#ifdef KIROGI_BENCH_QT
#include "platform/fonts.h"
#include "ui/han_input_panel.h"
#include "ui/ipa_input_panel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#endif

namespace {

// Typing 다작 하늘: initials, vowels and digit choices in turn.
constexpr std::u16string_view kTyping = u"rq2s3kq2eK/4";

void BM_HanOpe(benchmark::State& state) {
    kirogi::HanInputLogic panel([](std::u16string_view s) { benchmark::DoNotOptimize(s.data()); });
    for (auto _ : state) {
        for (char16_t k : kTyping) {
            const kirogi::KeyResult r = panel.HanOpe(k);
            benchmark::DoNotOptimize(r.kind);
        }
        benchmark::DoNotOptimize(panel.KrCandAr().data());
    }
    state.counters["keys/s"] = benchmark::Counter(static_cast<double>(kTyping.size()),
                                                  benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_HanOpe);

// Typing ə, ʌ, ŋ, ˀ and a by the IPA keys: open, move, choose.
constexpr std::u16string_view kIpaTyping = u"A1A \rN\r/2AL\r";

void BM_IPAKeyPress(benchmark::State& state) {
    kirogi::IpaInputLogic panel;
    for (auto _ : state) {
        for (char16_t k : kIpaTyping) {
            const kirogi::KeyResult r =
                k == u'L' ? kirogi::KeyResult::Pass() : panel.IPAKeyPress(k);
            if (k == u'L') panel.IPAKeyDown(false);
            benchmark::DoNotOptimize(r.kind);
        }
        benchmark::DoNotOptimize(panel.CandAr().data());
    }
    state.counters["keys/s"] = benchmark::Counter(static_cast<double>(kIpaTyping.size()),
                                                  benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_IPAKeyPress);

#ifdef KIROGI_BENCH_QT
// One key press on the text field, then a synchronous repaint of the
// candidate cells. The keys alternate between two vowels, so every press
// refills all 18 slots.
void BM_KeyToRepaintedCandidates(benchmark::State& state) {
    QWidget window;
    auto* memo = new QPlainTextEdit;
    auto* panel = new kirogi::THanInputPanel(true);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(memo);
    layout->addWidget(panel);
    panel->setFixedSize(390, 220);
    panel->attachField(memo);
    window.show();
    QCoreApplication::processEvents();
    const auto press = [&](QChar c) {
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(memo, &e);
    };
    press(u'r'); // ㄷ: the vowel page
    bool odd = false;
    for (auto _ : state) {
        press(odd ? u'q' : u'k'); // ㅏ, ㅡ
        panel->candidateArea()->repaint();
        odd = !odd;
    }
    if (memo->toPlainText().size() != 0) state.SkipWithError("a key reached the text field");
}
BENCHMARK(BM_KeyToRepaintedCandidates)->Unit(benchmark::kMicrosecond);

// An IPA key that opens a list, then a synchronous repaint of the panel:
// ten cells with their symbols and the two information lines. A and N take
// turns, and x closes each list again.
void BM_IpaKeyToDrawnCells(benchmark::State& state) {
    QWidget window;
    auto* field = new QLineEdit;
    auto* panel = new kirogi::TIPAInputPanel(kirogi::IpaHost::Main);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(field);
    layout->addWidget(panel);
    panel->setFixedSize(381, 224);
    panel->setTarget(field);
    window.show();
    QCoreApplication::processEvents();
    bool odd = false;
    for (auto _ : state) {
        panel->IPAKeyPress(odd ? u'N' : u'A');
        panel->repaint();
        panel->IPAKeyPress(u'x');
        odd = !odd;
    }
}
BENCHMARK(BM_IpaKeyToDrawnCells)->Unit(benchmark::kMicrosecond);

// The 漢字 command on 기 (64 Hanja) up to the drawn full page, and back to
// the basic page, as F1 pressed twice does.
void BM_HanjaPageDrawn(benchmark::State& state) {
    QTabWidget tabs;
    auto* panel = new kirogi::THanInputPanel(true);
    panel->installInto(&tabs);
    tabs.resize(390, 260);
    tabs.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        if (panel->logic().StartHanja(u"기") != kirogi::HanInputLogic::HanjaStart::Started)
            state.SkipWithError("기 has no Hanja");
        panel->ShowHanjaPage();
        panel->zenPage()->repaint();
        panel->ShowBasicPage();
    }
}
BENCHMARK(BM_HanjaPageDrawn)->Unit(benchmark::kMicrosecond);
#endif

} // namespace

int main(int argc, char** argv) {
#ifdef KIROGI_BENCH_QT
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kirogi::InstallFontSubstitutions();
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
