// The main window's Hanja command (button "漢字", F1) on the Korean text
// area and the panel's full page, and the kanji page's conversions, copies
// and Enter keys.
#include "ui/han_input_panel.h"
#include "ui/kanji_page.h"
#include "ui/main_window.h"
#include "ui/zen_hangul_page.h"
#include "ui_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>
#include <QtTest>

#include <memory>

using kirogi::TMainFrm;
using kirogi::test::child;
using kirogi::test::memo;

namespace {

// Finds the main window's Hangul panel by its object name.
kirogi::THanInputPanel* hanPanel(const QObject& w) {
    return child<kirogi::THanInputPanel>(w, "HanInputSheet");
}

// The tab control that holds the panel and its full page.
QTabWidget* koreanTabs(const QObject& w) {
    return child<QTabWidget>(w, "PageControl5");
}

// The caption of whichever tab holds the full page: 全ハングル normally and 韓漢字 in Hanja mode, as the
// tests expect.
QString zenCaption(const QObject& w) {
    QTabWidget* tabs = koreanTabs(w);
    return tabs->tabText(tabs->indexOf(hanPanel(w)->zenPage()));
}

// The Korean text area holding text with the caret at `caret`.
void putText(QPlainTextEdit* m, const QString& text, int caret) {
    m->setPlainText(text);
    QTextCursor c = m->textCursor();
    c.setPosition(caret);
    m->setTextCursor(c);
    // The focus is set last, so the next key event goes to the text area with the caret already
    // placed.
    m->setFocus();
}

void clickCell(kirogi::ZenHangulPage* zen, int i) {
    // Clicks the centre of cell i on the full page.
    QTest::mouseClick(zen, Qt::LeftButton, {}, zen->cellRect(i).center());
}

} // namespace

class HanjaTest : public QObject {
    Q_OBJECT

private:
    // Shared by all tests; each test opens its own window through it.
    kirogi::test::MainWindowHost host_;

    // rng is handed to host_.open as it is; only one data row below passes a non-empty value.
    std::unique_ptr<TMainFrm> open(const QByteArray& rng = {}) { return host_.open(rng); }

private slots:
    // Every test needs a valid user from the host before it can open a window.
    void initTestCase() { QVERIFY(host_.user.valid()); }

    // 기 has 64 Hanja: three switches; switch "３" shows the last ten, and a
    // click replaces the syllable and ends the mode.
    void f1ShowsTheHanjaAndAClickReplacesTheSyllable() {
        auto w = open();
        QVERIFY(w);
        QPlainTextEdit* m = memo(*w);
        // Caret 2 stands after 기, the syllable F1 works on.
        putText(m, QStringLiteral("가기"), 2);
        // F1 selects 기, sets Hanja mode and shows the full page under the 韓漢字 caption.
        QTest::keyClick(m, Qt::Key_F1);
        auto* han = hanPanel(*w);
        auto* zen = han->zenPage();
        QVERIFY(han->logic().KanjiFlg());
        QCOMPARE(koreanTabs(*w)->currentWidget(), zen);
        QCOMPARE(zenCaption(*w), QStringLiteral("韓漢字"));
        QCOMPARE(m->textCursor().selectedText(), QStringLiteral("기"));
        // 64 Hanja need all three switches: 27 on each of the first two, 54 in all, leave ten for
        // the third.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(zen->switchButton(i)->isVisible());
            QVERIFY(zen->switchButton(i)->isEnabled());
        }
        QVERIFY(zen->switchButton(0)->isChecked());
        // Here cell 3 is hidden while Hanja mode is on, and it is visible again once the mode
        // ends.
        QVERIFY(!zen->cellVisible(3));

        // Switch index 2 shows the third set and gives the focus back to the text area.
        QTest::mouseClick(zen->switchButton(2), Qt::LeftButton);
        QCOMPARE(han->logic().kanPIndex(), 2);
        QVERIFY(m->hasFocus());
        clickCell(zen, 9);
        // The Hanja replaces the selected 기, while the 가 before it is kept.
        QCOMPARE(m->toPlainText(), QStringLiteral("가\u8C48"));
        QVERIFY(!han->logic().KanjiFlg());
        // Ending the mode brings back the panel tab and the usual caption, and hides the switches.
        QCOMPARE(koreanTabs(*w)->currentWidget(), han);
        QCOMPARE(zenCaption(*w), QStringLiteral("全ハングル"));
        QVERIFY(!zen->switchButton(0)->isVisible());
        QVERIFY(zen->cellVisible(3));
    }

    // Each switch holds 27 Hanja, so 1 to 27 need one switch, 28 to 54 need two, and 55 or more
    // need three.
    void switchesByNumberOfHanja_data() {
        QTest::addColumn<QString>("syllable");
        QTest::addColumn<int>("enabled");
        QTest::newRow("갹, one Hanja") << QStringLiteral("갹") << 1;
        QTest::newRow("순, 27") << QStringLiteral("순") << 1;
        QTest::newRow("방, 28") << QStringLiteral("방") << 2;
        QTest::newRow("구, 54") << QStringLiteral("구") << 2;
        QTest::newRow("정, 55") << QStringLiteral("정") << 3;
    }
    void switchesByNumberOfHanja() {
        QFETCH(QString, syllable);
        QFETCH(int, enabled);
        auto w = open();
        QVERIFY(w);
        putText(memo(*w), syllable, 1);
        // SpeedButton12 runs the same command as F1.
        child<QToolButton>(*w, "SpeedButton12")->click();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(hanPanel(*w)->zenPage()->switchButton(i)->isEnabled(), i < enabled);
    }

    // Cell 0 holds the syllable itself: choosing it changes nothing.
    void cellZeroPutsTheSyllableBack() {
        auto w = open();
        QVERIFY(w);
        putText(memo(*w), QStringLiteral("란"), 1);
        QTest::keyClick(memo(*w), Qt::Key_F1);
        // For 란, cell 18 holds 難, while cell 0 holds 란 itself.
        QCOMPARE(hanPanel(*w)->logic().zenCells()[18], u"難");
        // Choosing cell 0 writes 란 back, so the text is unchanged, but the mode still ends.
        clickCell(hanPanel(*w)->zenPage(), 0);
        QCOMPARE(memo(*w)->toPlainText(), QStringLiteral("란"));
        QVERIFY(!hanPanel(*w)->logic().KanjiFlg());
    }

    // The command again leaves: focus in the text area, no selection, the
    // caret at the end of the text.
    void theCommandAgainLeaves() {
        auto w = open();
        QVERIFY(w);
        QPlainTextEdit* m = memo(*w);
        // Caret 1 stands after 기; after leaving, the caret is at 2, the end of 기차.
        putText(m, QStringLiteral("기차"), 1);
        QTest::keyClick(m, Qt::Key_F1);
        QVERIFY(hanPanel(*w)->logic().KanjiFlg());
        // The button, pressed while in Hanja mode, leaves it.
        child<QToolButton>(*w, "SpeedButton12")->click();
        QVERIFY(!hanPanel(*w)->logic().KanjiFlg());
        QCOMPARE(koreanTabs(*w)->currentWidget(), hanPanel(*w));
        QCOMPARE(zenCaption(*w), QStringLiteral("全ハングル"));
        QVERIFY(m->hasFocus());
        QVERIFY(!m->textCursor().hasSelection());
        QCOMPARE(m->textCursor().position(), 2);
        QCOMPARE(m->toPlainText(), QStringLiteral("기차"));
    }

    // With a selection the caret counts as standing at its start.
    void aSelectionCountsFromItsStart() {
        auto w = open();
        QVERIFY(w);
        QPlainTextEdit* m = memo(*w);
        putText(m, QStringLiteral("갹가나"), 1);
        QTextCursor c = m->textCursor();
        // The anchor is at 1 and the position at 3, so the selection covers 가나 and starts at 1;
        // the syllable before that start, 갹, is the one chosen.
        c.setPosition(3, QTextCursor::KeepAnchor);
        m->setTextCursor(c);
        QTest::keyClick(m, Qt::Key_F1);
        QCOMPARE(m->textCursor().selectedText(), QStringLiteral("갹"));
        QCOMPARE(hanPanel(*w)->logic().LastHan(), u"갹");
    }

    // Nothing to do: the caret at the start, a syllable without Hanja, the
    // system's input method; a character that is no syllable shows the
    // basic page.
    void casesThatLeaveTheTextAlone_data() {
        // The columns are the text, the caret, the rng handed to open, and whether the basic panel
        // page is expected afterwards.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QByteArray>("rng");
        QTest::addColumn<bool>("basicPage");
        QTest::newRow("caret at 0") << QStringLiteral("기") << 0 << QByteArray() << false;
        QTest::newRow("꿔 has no Hanja") << QStringLiteral("꿔") << 1 << QByteArray() << false;
        // The character before caret 2 is a, not a syllable, so the basic page is shown and the
        // text is left alone.
        QTest::newRow("after a letter") << QStringLiteral("기a") << 2 << QByteArray() << true;
        QTest::newRow("after a line break") << QStringLiteral("기\n") << 2 << QByteArray() << true;
        // The only row with a non-empty rng; it opens the window under the system's input method.
        QTest::newRow("system input method")
            << QStringLiteral("기") << 1 << QByteArray("MicroIMEFlg,1\r\n") << false;
    }
    void casesThatLeaveTheTextAlone() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QByteArray, rng);
        QFETCH(bool, basicPage);
        auto w = open(rng);
        QVERIFY(w);
        QTabWidget* tabs = koreanTabs(*w);
        auto* han = hanPanel(*w);
        // Under the system's input method the tab checks are skipped.
        if (!rng.isEmpty()) tabs = nullptr;
        // Starting on the full page lets the final check see a switch to the basic page.
        if (tabs) tabs->setCurrentWidget(han->zenPage());
        putText(memo(*w), text, caret);
        QTest::keyClick(memo(*w), Qt::Key_F1);
        // In every row Hanja mode stays off, and the text, caret and selection are left as they
        // were.
        QVERIFY(!han->logic().KanjiFlg());
        QCOMPARE(memo(*w)->toPlainText(), text);
        QVERIFY(!memo(*w)->textCursor().hasSelection());
        QCOMPARE(memo(*w)->textCursor().position(), caret);
        if (tabs)
            QCOMPARE(tabs->currentWidget(),
                     basicPage ? static_cast<QWidget*>(han) : han->zenPage());
    }

    // Each host's panel keeps its own Hanja mode.
    void anotherPanelIsNotInHanjaMode() {
        auto w = open();
        QVERIFY(w);
        // A panel built on its own, outside the window.
        kirogi::THanInputPanel other;
        putText(memo(*w), QStringLiteral("기"), 1);
        QTest::keyClick(memo(*w), Qt::Key_F1);
        QVERIFY(hanPanel(*w)->logic().KanjiFlg());
        QVERIFY(!other.logic().KanjiFlg());
        QVERIFY(other.logic().LastHan().empty());
    }

    // 変換1, 変換2, クリア by button and by Enter, which goes no further.
    void kanjiPageConversions() {
        auto w = open();
        QVERIFY(w);
        // Showing the kanji page puts the focus on Edit3, which QTRY_VERIFY waits for.
        child<QTabWidget>(*w, "PageControl1")->setCurrentWidget(child<QWidget>(*w, "KanjiSheet"));
        auto* edit3 = child<QLineEdit>(*w, "Edit3");
        auto* edit4 = child<QLineEdit>(*w, "Edit4");
        auto* edit5 = child<QLineEdit>(*w, "Edit5");
        QTRY_VERIFY(edit3->hasFocus());
        // The spies check that none of the three fields emits returnPressed while Enter drives the
        // conversions.
        QSignalSpy returned3(edit3, &QLineEdit::returnPressed);
        QSignalSpy returned4(edit4, &QLineEdit::returnPressed);
        QSignalSpy returned5(edit5, &QLineEdit::returnPressed);

        edit3->insert(QStringLiteral("不足会議楽咲ア椋"));
        // Return in Edit3 converts into Edit4 and moves the focus there, with the caret at the
        // end. Characters with several forms appear in parentheses, while 咲, ア and 椋 pass
        // unchanged in this step.
        QTest::keyClick(edit3, Qt::Key_Return);
        QCOMPARE(edit4->text(),
                 QStringLiteral("(\uF967\u4E0D)足會議(\uF9BF\uF95C\u6A02\uF914)咲ア椋"));
        QVERIFY(edit4->hasFocus());
        QCOMPARE(edit4->cursorPosition(), edit4->text().size());
        // Enter in Edit4 converts into Edit5: 會議 gives 회의, 咲 gives 소, ア stays, and 椋 gives (량양).
        QTest::keyClick(edit4, Qt::Key_Enter);
        QCOMPARE(edit5->text(), QStringLiteral("부족회의(요락악낙)소ア(량양)"));
        QVERIFY(edit5->hasFocus());
        QCOMPARE(edit5->cursorPosition(), edit5->text().size());
        // Return in Edit5 clears all three fields and sends the focus back to Edit3.
        QTest::keyClick(edit5, Qt::Key_Return);
        QVERIFY(edit3->text().isEmpty() && edit4->text().isEmpty() && edit5->text().isEmpty());
        QVERIFY(edit3->hasFocus());
        QCOMPARE(returned3.count() + returned4.count() + returned5.count(), 0);

        edit3->setText(QStringLiteral("会"));
        // Button1 and Button2 run the same two conversions, so 会 ends as 회 in Edit5; Button3 then
        // clears it.
        child<QPushButton>(*w, "Button1")->click();
        child<QPushButton>(*w, "Button2")->click();
        QCOMPARE(edit5->text(), QStringLiteral("회"));
        child<QPushButton>(*w, "Button3")->click();
        QVERIFY(edit5->text().isEmpty());
    }

    // "Copy" copies its whole field; an empty field leaves the clipboard.
    void kanjiPageCopies() {
        auto w = open();
        QVERIFY(w);
        QClipboard* clip = QApplication::clipboard();
        auto* edit4 = child<QLineEdit>(*w, "Edit4");
        auto* edit5 = child<QLineEdit>(*w, "Edit5");
        edit4->setText(QStringLiteral("會議"));
        edit4->setCursorPosition(1);
        // Button4 copies all of Edit4, even with the caret at 1.
        child<QPushButton>(*w, "Button4")->click();
        QCOMPARE(clip->text(), QStringLiteral("會議"));
        // A marker text shows whether the next copy changes the clipboard.
        clip->setText(QStringLiteral("keep"));
        // With Edit5 empty, Button5 leaves the marker in place.
        child<QPushButton>(*w, "Button5")->click();
        QCOMPARE(clip->text(), QStringLiteral("keep"));
        edit5->setText(QStringLiteral("회의"));
        child<QPushButton>(*w, "Button5")->click();
        QCOMPARE(clip->text(), QStringLiteral("회의"));
    }

    // The kanji field asks the input method for Japanese input each time it
    // takes the focus, through the hook the switcher fills.
    void kanjiFieldAsksForTheInputMethod() {
        auto w = open();
        QVERIFY(w);
        // Counts calls of the hook installed below.
        int asked = 0;
        auto* page = child<kirogi::KanjiPage>(*w, "KanjiSheet");
        page->setKanjiImeRequest([&] { ++asked; });
        child<QTabWidget>(*w, "PageControl1")->setCurrentWidget(page);
        // Showing the page focuses Edit3 and calls the hook once; QTRY waits for the focus change.
        QTRY_COMPARE(asked, 1);
        memo(*w)->setFocus();
        child<QLineEdit>(*w, "Edit3")->setFocus();
        // Edit3 taking the focus again, after the text area had it, calls the hook a second time.
        QTRY_COMPARE(asked, 2);
        child<QLineEdit>(*w, "Edit4")->setFocus();
        // Edit4 taking the focus does not call it.
        QCOMPARE(asked, 2);
    }
};

KIROGI_UI_TEST(HanjaTest);
#include "hanja_test.moc"
