// A small host window for looking at the Hangul panel, its full page and the
// letter chart on a real display (screenshots, trying keys by hand).
//   han_panel_demo [--compact] [--keys TEXT] [--zen] [--off] [--shapes]
// --keys types TEXT into the text area as key presses, --zen shows the full
// page, --off turns the panel's keys off (F3), --shapes picks "図形".
#include "ui/han_input_panel.h"
#include "ui/hangul_chart.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

using kirogi::HangulChart;
using kirogi::THanInputPanel;

// Builds the panel in a tab widget beside a text area, with the letter chart and a status line
// below, then applies the command-line options.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Lets the fonts named in code fall back to the Noto CJK fonts where they are not installed.
    QFont::insertSubstitutions(QStringLiteral("Malgun Gothic"),
                               {QStringLiteral("Noto Sans CJK KR")});
    QFont::insertSubstitutions(QStringLiteral("Yu Gothic UI"),
                               {QStringLiteral("Noto Sans CJK JP")});
    app.setFont(QFont(QStringLiteral("Yu Gothic UI"), 10));
    const QStringList args = app.arguments();
    const bool compact = args.contains(QStringLiteral("--compact"));
    // indexOf gives -1 when --keys is missing; keysAt > 0 skips the program name at 0, and the
    // bound check needs TEXT to follow.
    const int keysAt = static_cast<int>(args.indexOf(QStringLiteral("--keys")));
    const QString keys = keysAt > 0 && keysAt + 1 < args.size() ? args[keysAt + 1] : QString();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Kirogi ハングル入力パネル"));
    auto* memo = new QPlainTextEdit;
    memo->setFont(QFont(QStringLiteral("Malgun Gothic"), 14));
    auto* status = new QLabel;
    auto* tabs = new QTabWidget;
    tabs->setTabPosition(QTabWidget::East);
    // The compact panel gets 416 × 228 instead of 560 × 280.
    tabs->setFixedSize(compact ? QSize(416, 228) : QSize(560, 280));
    auto* panel = new THanInputPanel(compact);
    // The panel goes into tabs before the empty MS IME tab is added.
    panel->installInto(tabs);
    tabs->addTab(new QWidget, QStringLiteral("MS IME"));
    panel->attachField(memo);
    auto* chart = new HangulChart(40);
    chart->setTarget(memo);
    chart->setFixedHeight(205);

    // The status text follows kirogiChanged and stays empty until that signal first fires.
    QObject::connect(panel, &THanInputPanel::kirogiChanged, status, [status](bool on) {
        status->setText(
            on ? QStringLiteral("キロギ操作モード: F3 で英数字、数字 1 で初声・中声の切替え")
               : QStringLiteral("英数字モード: F3 でキロギ操作モードに戻ります"));
    });
    // The shortcuts belong to the window, so they work while memo has focus.
    auto* f3 = new QShortcut(Qt::Key_F3, &window);
    QObject::connect(f3, &QShortcut::activated, panel, [panel] { panel->ToggleKirogi(); });
    auto* f11 = new QShortcut(Qt::Key_F11, &window);
    QObject::connect(f11, &QShortcut::activated, panel, [panel] { panel->ToggleJamoCheck(); });

    auto* top = new QHBoxLayout;
    top->addWidget(memo, 1);
    top->addWidget(tabs);
    auto* all = new QVBoxLayout(&window);
    all->addLayout(top);
    all->addWidget(chart);
    all->addWidget(status);
    // Sized from the tabs, with room for memo beside them and the chart and status below.
    window.resize(tabs->width() + 330, tabs->height() + 270);
    window.show();
    memo->setFocus();

    // Each character goes to memo as a key press with key code 0 and only its text, after show and
    // setFocus, so it arrives the way typing would.
    for (const QChar c : keys) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(memo, &press);
    }
    // Applied after the keys are typed, so --keys is always typed with the panel's keys on, and
    // --off toggles them only afterwards.
    if (args.contains(QStringLiteral("--zen"))) tabs->setCurrentWidget(panel->zenPage());
    if (args.contains(QStringLiteral("--off"))) panel->ToggleKirogi();
    if (args.contains(QStringLiteral("--shapes"))) chart->SymRad()->click();
    return app.exec();
}
