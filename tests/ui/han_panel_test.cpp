// The Hangul input panel, its full page and the letter chart in a small host
// window: real key events into a QPlainTextEdit, clicks on buttons and cells.
// With KIROGI_SHOT_DIR set, the panels are also saved as PNG images there.
#include "input/han_input_logic.h"
#include "tables/han_candidates.h"
#include "ui/han_input_panel.h"
#include "ui/hangul_chart.h"
#include "ui/zen_hangul_page.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using kirogi::HangulChart;
using kirogi::THanInputPanel;

namespace {

// A host like the main window: a text area and a one-line field, the panel's
// tab control (with a third tab of its own) and the chart.
struct Host {
    // A value member, so it is destroyed with the Host. The layouts built in the constructor place
    // memo, line, tabs and chart inside it, which ties their lifetime to it as well.
    QWidget window;
    QPlainTextEdit* memo = new QPlainTextEdit;
    QLineEdit* line = new QLineEdit;
    QTabWidget* tabs = new QTabWidget;
    THanInputPanel* panel;
    HangulChart* chart;

    // compact is handed to the panel unchanged. tabSize fixes the tab control and makes the window
    // 420 wider and 230 taller, so the default 416×228 gives an 836×458 window.
    explicit Host(bool compact, QSize tabSize = {416, 228}) {
        window.setWindowTitle(QStringLiteral("Kirogi パネル"));
        window.setFont(QFont(QStringLiteral("Yu Gothic UI"), 10));
        memo->setObjectName(QStringLiteral("MainMemo"));
        line->setObjectName(QStringLiteral("Edit1"));
        panel = new THanInputPanel(compact);
        tabs->setTabPosition(QTabWidget::East);
        tabs->setFixedSize(tabSize);
        // The panel's pages go in before the extra tab is added, which is why fullPage finds the
        // full page at index 1 and the extra tab at 2.
        panel->installInto(tabs);
        tabs->addTab(new QWidget, QStringLiteral("MS IME"));
        // As in the main window: the one-line field while it has the focus,
        // else the text area, served first.
        panel->attachField(memo);
        panel->attachField(line);
        chart = new HangulChart(40);
        // The chart writes to the text area whichever field has the focus;
        // chartInsertsIntoTheTextAreaAtTheCaret relies on this while the one-line field is
        // focused.
        chart->setTarget(memo);
        chart->setFixedHeight(200);

        auto* top = new QHBoxLayout;
        auto* fields = new QVBoxLayout;
        fields->addWidget(line);
        fields->addWidget(memo);
        top->addLayout(fields, 1);
        top->addWidget(tabs);
        auto* all = new QVBoxLayout(&window);
        all->addLayout(top);
        all->addWidget(chart);
        window.resize(tabSize.width() + 420, tabSize.height() + 230);
        window.show();
        // Key clicks are sent straight to memo, but the panel picks its target field by focus, so
        // the text area must hold the focus from the start.
        memo->setFocus();
    }

    // Converts the logic's UTF-16 candidate row so it can be compared with QString literals; an
    // empty row gives an empty string.
    QString candidates() const {
        const std::u16string s = panel->logic().candidates();
        return QString::fromStdU16String(s);
    }
    // Index in the panel's own page control. 0 is the initials' page, and 1 is the page shown
    // after an initial is chosen or key 1 is pressed, as the tests below expect.
    int hanPage() const { return panel->pageControl()->currentIndex(); }
    void click(QWidget* w, QPoint at) { QTest::mouseClick(w, Qt::LeftButton, {}, at); }
    // Clicks the centre of candidate cell i inside the candidate area, the way a user picks from
    // the row.
    void clickSlot(int i) { click(panel->candidateArea(), panel->candidateCellRect(i).center()); }
};

// Grabs the widget afresh on each call, so the colour reflects its state after whatever the
// previous step did.
QColor pixel(QWidget* w, QPoint at) {
    return w->grab().toImage().pixelColor(at);
}

// Dark pixels inside r of image: a drawn glyph leaves some.
int darkPixels(const QImage& image, const QRect& r) {
    // Counts pixels whose grey level is below 96 over r, with both edges included; white and
    // mid-grey backgrounds add nothing, so a count of zero means the area was left blank.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 96) ++n;
    return n;
}

} // namespace

// Each slot builds its own Host, so no panel state carries from one test to the next.
class HanPanelTest : public QObject {
    Q_OBJECT

private slots:
    // Maps the two font families the host and panel ask for onto other families, so the glyph and
    // pixel checks see drawn letters where the requested ones are absent.
    void initTestCase() {
        QFont::insertSubstitutions(QStringLiteral("Malgun Gothic"),
                                   {QStringLiteral("Noto Sans CJK KR")});
        QFont::insertSubstitutions(QStringLiteral("Yu Gothic UI"),
                                   {QStringLiteral("Noto Sans CJK JP")});
    }

    // Each row holds the keys typed into the text area, the text they leave there, the candidate
    // row afterwards and the panel's page index.
    void keysTypedIntoTheTextArea_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("candidates");
        QTest::addColumn<int>("page");
        // The row for ㄷ + ㅏ has 18 syllables. Digits 2 to 9 and 0 pick its cells 0 to 8, and after
        // / they pick cells 9 to 17.
        const QString da = QStringLiteral("다닥닦단닫달닭닮닯닳담답닷닸당닺닻닿");
        QTest::newRow("r q lists, types nothing") << "rq"
                                                  << "" << da << 1;
        // After a commit the row stays and the page returns to 0, so a later digit can pick again
        // from the same row.
        QTest::newRow("2 types the first") << "rq2"
                                           << "다" << da << 0;
        QTest::newRow("upper case is typed") << "R"
                                             << "R"
                                             << "" << 0;
        // s sets a new initial while ㅏ is kept, so the row becomes the ㅈ + ㅏ one and 3 picks its
        // cell 1, 작.
        QTest::newRow("vowel stays in force")
            << "rq2s3"
            << "다작" << QStringLiteral("자작잔잖잗잘잚잠잡잣잤장잦") << 0;
        // 0 is cell 8 (닯), /2 is 9 + 0 = cell 9 (닳), and /0 is 9 + 8 = cell 17 (닿).
        QTest::newRow("0, /2, /0") << "rq0rq/2rq/0"
                                   << "닯닳닿" << da << 0;
        // The row has three cells, so 4 picks cell 2 (걜), while 5 would need cell 3 and is typed
        // as the digit itself.
        QTest::newRow("digit past the row") << "qr45"
                                            << "걜5"
                                            << "걔걘걜" << 0;
        // w then r leaves an empty row; the digits then go through as text and the page stays at
        // 1.
        QTest::newRow("empty row types digits") << "wr23"
                                                << "23"
                                                << "" << 1;
        QTest::newRow("key 1 switches pages") << "1"
                                              << ""
                                              << "" << 1;
        // Key 1 goes to page 1, where k gives ㅡ alone; the row is that vowel, and 2 types it.
        QTest::newRow("bare vowel") << "1k2"
                                    << "ㅡ"
                                    << "ㅡ" << 0;
    }

    void keysTypedIntoTheTextArea() {
        QFETCH(QString, keys);
        QFETCH(QString, typed);
        QFETCH(QString, candidates);
        QFETCH(int, page);
        Host h(true);
        // Waits until the window is shown, so the key events reach widgets that are on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        QTest::keyClicks(h.memo, keys);
        QCOMPARE(h.memo->toPlainText(), typed);
        QCOMPARE(h.candidates(), candidates);
        QCOMPARE(h.hanPage(), page);
    }

    void keyChoiceLandsInTheFocusedFieldAndF3TurnsTheKeysOff() {
        Host h(true);
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        // rq typed in the text area builds the ㄷ + ㅏ row. The row belongs to the panel, not to a
        // field, so 3 typed in the one-line field picks 닥 there.
        QTest::keyClicks(h.memo, "rq");
        h.line->setFocus();
        QTest::keyClicks(h.line, "3");
        QCOMPARE(h.line->text(), QStringLiteral("닥"));
        QCOMPARE(h.memo->toPlainText(), QString());
        // Shortcuts pass untouched.
        QTest::keyClick(h.line, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(h.line->selectedText(), QStringLiteral("닥"));

        // ToggleKirogi returns the new state, false here, and emits kirogiChanged once.
        QSignalSpy toggled(h.panel, &THanInputPanel::kirogiChanged);
        QVERIFY(!h.panel->ToggleKirogi());
        QCOMPARE(toggled.count(), 1);
        h.memo->setFocus();
        // With the keys off, letters, digits and the slash all go into the text as typed.
        QTest::keyClicks(h.memo, "1q2/");
        QCOMPARE(h.memo->toPlainText(), QStringLiteral("1q2/"));
        QVERIFY(h.panel->ToggleKirogi());
        // The ㄷ + ㅏ row from before survives the off period, so 2 picks its first cell.
        QTest::keyClicks(h.memo, "2");
        QCOMPARE(h.memo->toPlainText(), QStringLiteral("1q2/다"));
    }

    // HanOpe's answer for each key: pass it on, swallow it or commit a
    // candidate in its place.
    void hanOpeAnswers() {
        Host h(true);
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        using kirogi::KeyResult;
        // HanOpe only reports its answer, yet the page switch on r shows that it still updates the
        // panel's own state.
        QCOMPARE(h.panel->HanOpe(u'r'), KeyResult::Swallow());
        QCOMPARE(h.hanPage(), 1);
        QCOMPARE(h.panel->HanOpe(u'q'), KeyResult::Swallow());
        QCOMPARE(h.panel->HanOpe(u'2'), KeyResult::Commit(u"다"));
        // An upper-case key passes, and the panel is back on page 0.
        QCOMPARE(h.panel->HanOpe(u'R'), KeyResult::Pass());
        QCOMPARE(h.hanPage(), 0);
        // Nothing reaches a field by HanOpe itself.
        QCOMPARE(h.memo->toPlainText(), QString());
        // With the keys off, even key 1, which otherwise switches pages, passes.
        h.panel->SetKirogiFlg(false);
        QCOMPARE(h.panel->HanOpe(u'1'), KeyResult::Pass());
        // The setter updates both the flag and the check box shown on the panel.
        h.panel->SetJamoCheck(true);
        QVERIFY(h.panel->JamoFlg());
        QVERIFY(h.panel->jamoCheck()->isChecked());
    }

    void buttonsAndCandidateCells() {
        Host h(true);
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        h.memo->setPlainText(QStringLiteral("가나"));
        QTextCursor c = h.memo->textCursor();
        c.setPosition(1);
        // The caret stands between 가 and 나, so the inserted syllable must land in the middle.
        h.memo->setTextCursor(c);

        QAbstractButton* d = h.panel->fstButton(3); // ㄷ
        h.click(d, d->rect().center());
        // Clicking an initial checks its button and shows page 1; with no vowel chosen yet, the
        // row holds only the initial.
        QVERIFY(d->isChecked());
        QCOMPARE(h.hanPage(), 1);
        QCOMPARE(h.candidates(), QStringLiteral("ㄷ"));
        QAbstractButton* a = h.panel->sndButton(0); // ㅏ
        h.click(a, a->rect().center());
        QCOMPARE(h.hanPage(), 1);
        QCOMPARE(h.candidates(), QStringLiteral("다닥닦단닫달닭닮닯닳담답닷닸당닺닻닿"));

        // A click on the lower row inserts at the caret, highlights the cell
        // and goes back to the initials.
        h.clickSlot(9);
        QCOMPARE(h.memo->toPlainText(), QStringLiteral("가닳나"));
        QVERIFY(h.memo->hasFocus());
        QCOMPARE(h.hanPage(), 0);
        const QRect cell = h.panel->candidateCellRect(9);
        // Samples a pixel 3 in from the cell's top-right corner, which the test expects in cyan as
        // the highlight.
        QCOMPARE(pixel(h.panel->candidateArea(), cell.topRight() + QPoint(-3, 3)),
                 QColor(0, 255, 255));

        // Another initial releases ㄷ; clicking it again releases it too.
        QAbstractButton* g = h.panel->fstButton(0);
        h.click(g, g->rect().center());
        QVERIFY(g->isChecked());
        QVERIFY(!d->isChecked());
        // A second click on the checked ㄱ unchecks it, and the row is the ㄱ + ㅏ one because the
        // vowel is kept.
        h.click(g, g->rect().center());
        QVERIFY(!g->isChecked());
        QCOMPARE(h.candidates(), QStringLiteral("가각간갇갈갉갊감갑값갓갔강갖갗같갚갛"));
        // Choosing by key leaves the pressed buttons alone.
        QTest::keyClicks(h.memo, "r");
        QVERIFY(!d->isChecked());

        // ㄲ + ㅒ: an empty row; clicks on it do nothing.
        h.panel->logic().FstSpProc(1);
        h.panel->logic().SndSpProc(3);
        h.panel->candidateArea()->update();
        const QString before = h.memo->toPlainText();
        // Cell 0 of an empty row inserts nothing.
        h.clickSlot(0);
        QCOMPARE(h.memo->toPlainText(), before);
    }

    void slashBandAndColoursFollowTheState() {
        Host h(true);
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        QWidget* area = h.panel->candidateArea();
        // One pixel in from the left edge, at the top and at the bottom of the area.
        const QPoint topLeft(1, 1), bottomLeft(1, area->height() - 2);
        const QColor face = area->palette().color(QPalette::Button);
        QCOMPARE(pixel(area, topLeft), QColor(128, 128, 128));
        QCOMPARE(pixel(area, bottomLeft), face);

        // After /, the band's rectangle reaches the area's last row, and the grey moves from the
        // top corner to the bottom one.
        QTest::keyClicks(h.memo, "rq/");
        QCOMPARE(h.panel->slashRect().bottom(), area->height() - 1);
        QCOMPARE(pixel(area, topLeft), face);
        QCOMPARE(pixel(area, bottomLeft), QColor(128, 128, 128));
        // Committing with 2 makes the band start at row 0 again.
        QTest::keyClicks(h.memo, "2");
        QCOMPARE(h.panel->slashRect().top(), 0);

        h.panel->ToggleKirogi();
        // With the keys off, both corners turn blue.
        QCOMPARE(pixel(area, topLeft), QColor(0, 0, 255));
        QCOMPARE(pixel(area, bottomLeft), QColor(0, 0, 255));
        // The cells stay readable on the blue.
        QCOMPARE(pixel(area, h.panel->candidateCellRect(1).topRight() + QPoint(-3, 3)),
                 QColor(Qt::white));
        // Turning the keys on again brings back the grey top-left corner.
        h.panel->ToggleKirogi();
        QCOMPARE(pixel(area, topLeft), QColor(128, 128, 128));
    }

    void jamoModeByF11() {
        Host h(true);
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        h.memo->setPlainText(QStringLiteral("한"));
        QTextCursor c = h.memo->textCursor();
        c.setPosition(0);
        h.memo->setTextCursor(c);
        // The caret is at 0, before 한, and rq leaves the ㄷ + ㅏ row, which jamo mode then replaces.
        QTest::keyClicks(h.memo, "rq");

        // A click on the check box (on the initials' page); the focus goes
        // back to the text area, its caret to the end.
        QCheckBox* box = h.panel->jamoCheck();
        // The check box is on the initials' page, so that page is shown before the click.
        h.panel->pageControl()->setCurrentIndex(0);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QVERIFY(box->isChecked());
        QVERIFY(h.memo->hasFocus());
        // Position 1 is the end of "한"; the caret was moved there from 0.
        QCOMPARE(h.memo->textCursor().position(), 1);
        // In jamo mode the row holds 11 compound finals; /3 later picks cell 9 + 1 = 10, which is
        // ㅄ.
        QCOMPARE(h.candidates(), QStringLiteral("ㄳㄵㄶㄺㄻㄼㄽㄾㄿㅀㅄ"));
        // q is ㄱ on the initials' page and the page stays; after key 1 it is
        // ㅏ. The ㄱ button types ㄱ as well, and digits pick compound finals.
        QTest::keyClicks(h.memo, "q");
        QCOMPARE(h.hanPage(), 0);
        // 1 switches to page 1, q gives ㅏ there, and the second 1 goes back to page 0.
        QTest::keyClicks(h.memo, "1q1");
        QAbstractButton* g = h.panel->fstButton(0);
        h.click(g, g->rect().center());
        QCOMPARE(h.hanPage(), 0);
        QTest::keyClicks(h.memo, "/3");
        QCOMPARE(h.memo->toPlainText(), QStringLiteral("한ㄱㅏㄱㅄ"));

        // Calls the same toggle that F11 uses; the box clears and the row empties.
        h.panel->ToggleJamoCheck(); // F11
        QVERIFY(!box->isChecked());
        QCOMPARE(h.candidates(), QString());
        // With an empty row, 2 is typed as itself.
        QTest::keyClicks(h.memo, "2");
        QCOMPARE(h.memo->toPlainText(), QStringLiteral("한ㄱㅏㄱㅄ2"));
    }

    void fullPage() {
        Host h(true);
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        kirogi::ZenHangulPage* zen = h.panel->zenPage();
        // The full page sits at index 1, ahead of the host's own tab.
        QCOMPARE(h.tabs->indexOf(zen), 1);

        // Nothing chosen yet: blank cells that insert nothing.
        h.tabs->setCurrentWidget(zen);
        // With no syllable chosen yet the cells are blank; clicking one inserts nothing, and the
        // full page stays current.
        h.click(zen, zen->cellRect(0).center());
        QCOMPARE(h.memo->toPlainText(), QString());
        QCOMPARE(h.tabs->currentWidget(), zen);

        h.tabs->setCurrentWidget(h.panel);
        // @ then i are typed while the panel is current; cells 0, 12 and 35 of the full page are
        // then checked.
        QTest::keyClicks(h.memo, "@i");
        h.tabs->setCurrentWidget(zen);
        const auto& cells = h.panel->logic().zenCells();
        QCOMPARE(cells[0], std::u16string(u"쎼"));
        QCOMPARE(cells[12], std::u16string(u"쏀"));
        QCOMPARE(cells[35], std::u16string(u"쏗"));
        // Picking a cell inserts its syllable, brings the panel tab back and shows the initials'
        // page.
        h.click(zen, zen->cellRect(12).center());
        QCOMPARE(h.memo->toPlainText(), QStringLiteral("쏀"));
        QCOMPARE(h.tabs->currentWidget(), h.panel);
        QCOMPARE(h.hanPage(), 0);

        // ㄲ + ㅒ has no candidates, but the full page offers all 28.
        QTest::keyClicks(h.memo, "wr");
        QCOMPARE(h.candidates(), QString());
        h.tabs->setCurrentWidget(zen);
        const QImage shot = zen->grab().toImage();
        // Cells 0, 9, 28 and 35 must each show a glyph of more than 10 dark pixels, while cell 4
        // must stay entirely blank.
        for (const int i : {0, 9, 28, 35})
            QVERIFY2(darkPixels(shot, zen->cellRect(i)) > 10, qPrintable(QString::number(i)));
        QCOMPARE(darkPixels(shot, zen->cellRect(4)), 0);
        // The text area's caret follows 쏀, so 꺴 is appended after it.
        h.click(zen, zen->cellRect(28).center());
        QCOMPARE(h.memo->toPlainText(), QStringLiteral("쏀꺴"));
        QCOMPARE(h.tabs->currentWidget(), h.panel);
        QCOMPARE(h.tabs->tabText(1), QStringLiteral("全ハングル"));
        QCOMPARE(h.tabs->tabText(2), QStringLiteral("MS IME"));
        // The switch buttons are hidden outside Hanja mode.
        QVERIFY(!zen->switchButton(0)->isVisible());
    }

    void chartInsertsIntoTheTextAreaAtTheCaret() {
        Host h(true);
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        h.memo->setPlainText(QStringLiteral("ab"));
        QTextCursor c = h.memo->textCursor();
        c.setPosition(1);
        h.memo->setTextCursor(c);
        // The focus is in the one-line field, but the chart still targets the text area's caret at
        // 1.
        h.line->setFocus();

        QWidget* aa = h.chart->letterChart();
        const QPoint g = h.chart->letterCellRect(44).center();
        // The insertion happens on press. pressedLetter holds 44 while the button is down and is
        // -1 after the release, while AAfoot keeps 44 as the highlight.
        QTest::mousePress(aa, Qt::LeftButton, {}, g);
        QCOMPARE(h.memo->toPlainText(), QStringLiteral("aㄳb"));
        QVERIFY(h.memo->hasFocus());
        QCOMPARE(h.chart->pressedLetter(), 44);
        QCOMPARE(h.chart->logic().AAfoot(), 44);
        QTest::mouseRelease(aa, Qt::LeftButton, {}, g);
        QCOMPARE(h.chart->pressedLetter(), -1);
        // A blank cell takes the highlight and inserts nothing.
        QTest::mouseClick(aa, Qt::LeftButton, {}, h.chart->letterCellRect(20).center());
        QCOMPARE(h.chart->logic().AAfoot(), 20);
        QCOMPARE(h.memo->toPlainText(), QStringLiteral("aㄳb"));

        QWidget* bb = h.chart->symbolChart();
        // Cell 35 of the starting set inserts ₩ at the caret, right after ㄳ, even with the right
        // button.
        QTest::mouseClick(bb, Qt::RightButton, {}, h.chart->symbolCellRect(35).center());
        // Clicking SymRad clears BBfoot to -1.
        h.chart->SymRad()->click();
        QCOMPARE(h.chart->logic().BBfoot(), -1);
        // Cell 29 of this set inserts ㈜ after ₩.
        QTest::mouseClick(bb, Qt::LeftButton, {}, h.chart->symbolCellRect(29).center());
        QCOMPARE(h.memo->toPlainText(), QStringLiteral("aㄳ₩㈜b"));
        QCOMPARE(h.chart->logic().BBfoot(), 29);
        // NumRad clears BBfoot again and brings back the set whose cell 35 is ₩.
        h.chart->NumRad()->click();
        QCOMPARE(h.chart->logic().BBfoot(), -1);
        QCOMPARE(h.chart->logic().bbCells()[35], std::u16string(u"₩"));
    }

    void everyHostHasItsOwnPanel() {
        // Two hosts, one compact and one normal, each with its own panel and logic.
        Host a(true), b(false, {520, 260});
        QVERIFY(QTest::qWaitForWindowExposed(&a.window));
        QTest::keyClicks(a.memo, "rq");
        QTest::keyClicks(b.memo, "s");
        QCOMPARE(a.candidates(), QStringLiteral("다닥닦단닫달닭닮닯닳담답닷닸당닺닻닿"));
        QCOMPARE(b.candidates(), QStringLiteral("ㅈ"));
        // Turning b's keys off leaves a's on, so a's 2 still commits 다 while b's text area stays
        // empty.
        b.panel->ToggleKirogi();
        QVERIFY(a.panel->logic().KirogiFlg());
        QTest::keyClicks(a.memo, "2");
        QCOMPARE(a.memo->toPlainText(), QStringLiteral("다"));
        QCOMPARE(b.memo->toPlainText(), QString());
    }

    // Every glyph drawn inside its cell or button, at both sizes; the
    // pictures go to KIROGI_SHOT_DIR when it is set.
    void glyphsAreDrawnAtBothSizes_data() {
        // Two rows: the compact panel at the default tab size, and the normal one in a larger tab
        // control.
        QTest::addColumn<bool>("compact");
        QTest::addColumn<QSize>("tabSize");
        QTest::newRow("compact") << true << QSize(416, 228);
        QTest::newRow("normal") << false << QSize(560, 280);
    }

    void glyphsAreDrawnAtBothSizes() {
        QFETCH(bool, compact);
        QFETCH(QSize, tabSize);
        Host h(compact, tabSize);
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        // Fills every candidate cell with the ㄷ + ㅏ row before grabbing.
        QTest::keyClicks(h.memo, "rq");
        const QImage area = h.panel->candidateArea()->grab().toImage();
        for (int i = 0; i < kirogi::kCandidateSlots; ++i) {
            // The syllable's part of the cell: right of the label, inside the border.
            const QRect r = h.panel->candidateCellRect(i).adjusted(2, 2, -2, -2);
            // The right two thirds and lower three quarters of the inset rect. For a 60×30 cell, r
            // is 56×26, so the box starts 18 right and 6 down and measures 37×19.
            const QRect glyph(r.x() + r.width() / 3, r.y() + r.height() / 4, r.width() * 2 / 3,
                              r.height() * 3 / 4);
            QVERIFY2(darkPixels(area, glyph) > 15, qPrintable(QString::number(i)));
        }
        for (int i = 0; i < kirogi::kFstCount; ++i) {
            QAbstractButton* b = h.panel->fstButton(i);
            const QImage img = b->grab().toImage();
            // The button's lower two thirds, inside 3-pixel side and bottom margins, must hold
            // more than 15 dark pixels.
            QVERIFY2(darkPixels(img, img.rect().adjusted(3, img.height() / 3, -3, -3)) > 15,
                     qPrintable(QString::number(i)));
        }
        const QByteArray dir = qgetenv("KIROGI_SHOT_DIR");
        // Without the variable, the test ends after the checks.
        if (dir.isEmpty()) return;
        const QString tag = compact ? QStringLiteral("compact") : QStringLiteral("normal");
        // Creates the folder, with any missing parents, before the first save.
        QDir().mkpath(QString::fromLocal8Bit(dir));
        const auto save = [&](QWidget* w, const QString& name) {
            // Each file is named name-tag.png, for example panel-snd-compact.png, inside the
            // folder.
            QVERIFY(w->grab().save(QString::fromLocal8Bit(dir) + "/" + name + "-" + tag + ".png"));
        };
        save(h.tabs, QStringLiteral("panel-snd"));
        // panel-snd was taken on page 1 after rq; key 1 goes to the initials' page for panel-fst.
        QTest::keyClicks(h.memo, "1");
        save(h.tabs, QStringLiteral("panel-fst"));
        h.tabs->setCurrentWidget(h.panel->zenPage());
        save(h.tabs, QStringLiteral("zen"));
        h.tabs->setCurrentWidget(h.panel);
        h.panel->ToggleKirogi();
        save(h.tabs, QStringLiteral("panel-off"));
        save(h.chart, QStringLiteral("chart"));
        save(&h.window, QStringLiteral("host"));
    }
};

int main(int argc, char** argv) {
    // Nothing here writes files, but Qt and fontconfig may: keep them out of
    // the real home folder.
    QTemporaryDir home;
    // These are set before QApplication is constructed, so everything the application starts sees
    // these folders. home is declared before app, so it outlives it, and its folder is removed
    // when main returns.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path() + "/cache"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/data"));
    QApplication app(argc, argv);
    HanPanelTest test;
    // qExec runs every private slot, and each slot with a _data table once per row.
    return QTest::qExec(&test, argc, argv);
}

#include "han_panel_test.moc"
