// The transfer into another program and the text tools, with a scripted
// foreign window system: target tracking, the four clipboard forms, the
// source and selection rules, the paste and what happens when it cannot
// reach the target.
#include "platform/x11_foreign_windows.h"
#include "ui/main_window.h"
#include "ui/target_shape.h"
#include "ui_test_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

using kirogi::ForeignWindow;
using kirogi::RecordingDesktop;
using kirogi::RecordingForeignWindows;
using kirogi::RecordingMessageBoxes;
using kirogi::TMainFrm;
using kirogi::test::child;
using kirogi::test::memo;

namespace {

// The only scripted foreign window. Once it is recorded, its title, with Hangul and a dash,
// appears unchanged in the main window's title, and its id is what activation and paste record.
const ForeignWindow kEditor{42, u"Editor — 문서"};

// Reads the system clipboard as plain text. init() puts "before" there, so checks that the
// clipboard was left alone have a known value.
QString clipText() {
    return QGuiApplication::clipboard()->text();
}

QString shown(const RecordingMessageBoxes::Shown& box) {
    return QString::fromStdU16String(box.text);
}

// The program is put behind another one and back in front.
void setApplicationActive(bool active) {
    // Emits the application's state signal directly, so the window reacts as it would to a focus
    // change without any window manager being involved.
    emit qApp->applicationStateChanged(active ? Qt::ApplicationActive : Qt::ApplicationInactive);
}

} // namespace

class TransferTest : public QObject {
    Q_OBJECT

private:
    // foreign_ scripts which windows exist and which one is in front, and it records each
    // activation and paste by window id.
    kirogi::test::TempUser user_;
    RecordingMessageBoxes boxes_;
    RecordingDesktop desktop_;
    RecordingForeignWindows foreign_;

    // A settings file's missing flags are off: automatic paste stays on
    // unless rng says otherwise.
    std::unique_ptr<TMainFrm> open(QByteArray rng = {}) {
        // For example, open() appends AutoPasteFlg,1, while open("AutoPasteFlg,0\r\n") keeps the 0
        // because the key is already present.
        if (!rng.contains("AutoPasteFlg")) rng += "AutoPasteFlg,1\r\n";
        return kirogi::test::openMainWindow(user_, boxes_, desktop_, foreign_, rng);
    }

    // The editor comes to the front while the program is inactive, and the
    // user returns to the program.
    bool recordEditor(TMainFrm* w) {
        // The foreground is set before the program goes inactive, so the first tracking tick can
        // already find the editor.
        foreign_.open = {kEditor};
        foreign_.foreground = kEditor;
        setApplicationActive(false);
        // qWaitFor processes events while it polls, which lets the SearchTimer ticks run. It
        // yields false if the target is never recorded within its timeout.
        if (!QTest::qWaitFor([w] { return w->transferTarget().recorded(); })) return false;
        setApplicationActive(true);
        // Success also requires that returning to the program stopped tracking, so later steps
        // start with SearchTimer idle.
        return !child<QTimer>(*w, "SearchTimer")->isActive();
    }

private slots:
    void initTestCase() { QVERIFY(user_.valid()); }
    void init() {
        boxes_.shown.clear();
        // A fresh RecordingForeignWindows empties open, foreground, activated and pasted between
        // tests. It also undoes a test that set available to false.
        foreign_ = RecordingForeignWindows{};
        // A known clipboard value lets a test prove that a refused transfer left the clipboard
        // alone.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }

    void trackingRunsWhileInactiveAndShowsTheTarget() {
        auto w = open();
        QVERIFY(w);
        // Before anything is recorded, the title carries no target and tracking waits for the
        // program to become inactive.
        QCOMPARE(w->windowTitle(), QStringLiteral("Kirogi"));
        QVERIFY(!child<kirogi::TargetShape>(*w, "Shape1")->recorded());
        QVERIFY(!child<QTimer>(*w, "SearchTimer")->isActive());
        setApplicationActive(false);
        QVERIFY(child<QTimer>(*w, "SearchTimer")->isActive());
        // Nothing that may receive a transfer is in front yet.
        QTest::qWait(120);
        QCOMPARE(w->windowTitle(), QStringLiteral("Kirogi"));
        foreign_.foreground = kEditor;
        // QTRY_COMPARE waits until a tick has seen the editor. The title then takes two spaces,
        // the target label and the target's title in brackets.
        QTRY_COMPARE(w->windowTitle(), QStringLiteral("Kirogi  転送先: [ Editor — 문서 ]"));
        QVERIFY(child<kirogi::TargetShape>(*w, "Shape1")->recorded());
        // Recording the target also enables pasting and marks Shape1.
        QVERIFY(w->transferTarget().PasteEnableFlg);
        setApplicationActive(true);
        QVERIFY(!child<QTimer>(*w, "SearchTimer")->isActive());

        // Clearing the automatic paste forgets the target at once, and no
        // tracking runs while it is off.
        child<QCheckBox>(*w, "CheckBox1")->click();
        QCOMPARE(w->windowTitle(), QStringLiteral("Kirogi"));
        QVERIFY(!child<kirogi::TargetShape>(*w, "Shape1")->recorded());
        QVERIFY(!w->transferTarget().PasteEnableFlg);
        setApplicationActive(false);
        // With automatic paste off, going inactive no longer starts the search.
        QVERIFY(!child<QTimer>(*w, "SearchTimer")->isActive());
    }

    void withoutATargetTheInformationBoxAndNothingElse() {
        auto w = open();
        QVERIFY(w);
        memo(*w)->setPlainText(QStringLiteral("한국"));
        // F9 in the memo starts a transfer. With no recorded target it only informs, and it
        // touches neither the clipboard nor any foreign window.
        QTest::keyClick(memo(*w), Qt::Key_F9);
        QTRY_COMPARE(boxes_.shown.size(), std::size_t(1));
        QCOMPARE(boxes_.shown[0].kind, RecordingMessageBoxes::Kind::Information);
        QCOMPARE(shown(boxes_.shown[0]),
                 QStringLiteral("転送先が未定です。転送先アプリを開き、転送したい部分をクリック"
                                "してから再度転送ボタンを押して下さい。"));
        QCOMPARE(clipText(), QStringLiteral("before"));
        QVERIFY(foreign_.activated.empty());
    }

    void trainingPageBlocksTheTransfer() {
        auto w = open();
        QVERIFY(w);
        QVERIFY(recordEditor(w.get()));
        // Page 1 of PageControl2 refuses the transfer silently. The target is recorded, yet
        // nothing reaches the clipboard, no window is activated and no box appears.
        child<QTabWidget>(*w, "PageControl2")->setCurrentIndex(1);
        child<QAction>(*w, "Transfer")->trigger();
        QCOMPARE(clipText(), QStringLiteral("before"));
        QVERIFY(foreign_.activated.empty());
        QVERIFY(boxes_.shown.empty());
    }

    void eachModeFillsTheClipboardAndPastes_data() {
        // TransIndex picks the clipboard form in menu order: 0 is rich text, 1 hexadecimal
        // references, 2 decimal references and 3 plain text.
        QTest::addColumn<QByteArray>("rng");
        QTest::addColumn<bool>("line"); // the source is the pronunciation line
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QStringList>("html"); // empty: no rich text
        QTest::addColumn<QStringList>("rtf");
        const QString twoLines = QStringLiteral("가a\n나");
        // Rich text puts plain text, HTML and RTF on the clipboard. The HTML names the Korean font
        // at 18pt bold, and the RTF size is in half points, 18 × 2 giving \fs36, with \b for
        // BoldFlg. Line breaks become <br> and \par.
        QTest::newRow("rich text, Korean area in bold")
            << QByteArray("TransIndex,0\r\nBoldFlg,1\r\n") << false << QStringLiteral("한국\n말")
            << QStringLiteral("한국\n말")
            << QStringList{"Malgun Gothic&#39;; font-size:18pt; font-weight:bold;", "한국<br>말"}
            << QStringList{"\\fcharset129 Malgun Gothic;", "\\fs36\\b ", "\\par "};
        QTest::newRow("hexadecimal references, CR LF")
            << QByteArray("TransIndex,1\r\n") << false << twoLines
            << QStringLiteral("&#xAC00;a&#x000D;&#x000A;&#xB098;") << QStringList{}
            << QStringList{};
        // The reference forms write each non-ASCII character as a code and keep ASCII as is, and
        // the line break goes out as CR LF. 가 is U+AC00, 44032 in decimal, and 나 is U+B098, 45208
        // in decimal.
        QTest::newRow("decimal references, CR LF")
            << QByteArray("TransIndex,2\r\n") << false << twoLines
            << QStringLiteral("&#44032;a&#13;&#10;&#45208;") << QStringList{} << QStringList{};
        // Plain text keeps the LF.
        QTest::newRow("plain text, LF") << QByteArray("TransIndex,3\r\n") << false << twoLines
                                        << twoLines << QStringList{} << QStringList{};
        // From the katakana line, the rich mode gives plain text only, while the reference modes
        // still encode: カ is U+30AB.
        QTest::newRow("katakana never as rich text")
            << QByteArray("TransIndex,0\r\nKanaFlg,1\r\n") << true << QStringLiteral("カナ")
            << QStringLiteral("カナ") << QStringList{} << QStringList{};
        QTest::newRow("katakana as references")
            << QByteArray("TransIndex,1\r\nKanaFlg,1\r\n") << true << QStringLiteral("カ")
            << QStringLiteral("&#x30AB;") << QStringList{} << QStringList{};
        // IPA uses IPATransFontSize, so 14pt and \fs28, with charset 0 and normal weight.
        QTest::newRow("IPA in the transfer size")
            << QByteArray("TransIndex,0\r\nIPATransFontSize,14\r\n") << true
            << QStringLiteral("hak͈jo") << QStringLiteral("hak͈jo")
            << QStringList{"Segoe UI&#39;; font-size:14pt; font-weight:normal;"}
            << QStringList{"\\fcharset0 Segoe UI;", "\\fs28 "};
        // Pronunciation Hangul from the line uses the Korean charset 129 at 15pt (\fs30). It stays
        // at normal weight even with BoldFlg on, unlike the memo row.
        QTest::newRow("reading Hangul in the Korean font")
            << QByteArray("TransIndex,0\r\nYHangulFlg,1\r\nBoldFlg,1\r\n") << true
            << QStringLiteral("학꾜") << QStringLiteral("학꾜")
            << QStringList{"Malgun Gothic&#39;; font-size:15pt; font-weight:normal;"}
            << QStringList{"\\fcharset129 Malgun Gothic;", "\\fs30 "};
    }
    void eachModeFillsTheClipboardAndPastes() {
        QFETCH(QByteArray, rng);
        QFETCH(bool, line);
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QFETCH(QStringList, html);
        QFETCH(QStringList, rtf);
        auto w = open(rng);
        QVERIFY(w);
        QVERIFY(recordEditor(w.get()));
        // IPASelectFlg tells which field is the source: it is set when the line has the focus and
        // clear for the memo.
        if (line) {
            kirogi::test::line(*w)->setFocus();
            kirogi::test::line(*w)->setText(text);
            QVERIFY(w->IPASelectFlg);
        } else {
            memo(*w)->setFocus();
            memo(*w)->setPlainText(text);
            QVERIFY(!w->IPASelectFlg);
        }
        // F9 goes to whichever field holds the focus, so the same key transfers from either
        // source.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        // The target is activated once, as soon as the clipboard is filled. The paste itself waits
        // for PasteTimer.
        QTRY_COMPARE(foreign_.activated, std::vector<std::uint64_t>{kEditor.id});
        QVERIFY(boxes_.shown.empty());
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(mime->text(), plain);
        // hasHtml and the text/rtf format appear only in the rich rows, so the empty lists also
        // prove their absence.
        QCOMPARE(mime->hasHtml(), !html.isEmpty());
        QCOMPARE(mime->hasFormat(QStringLiteral("text/rtf")), !rtf.isEmpty());
        for (const QString& part : html)
            QVERIFY2(mime->html().contains(part), qPrintable(mime->html()));
        // For rows without RTF the data is empty and the loop checks nothing.
        const QString rtfText = QString::fromUtf8(mime->data(QStringLiteral("text/rtf")));
        for (const QString& part : rtf)
            QVERIFY2(rtfText.contains(part), qPrintable(rtfText));
        // The whole text stays highlighted; the target comes to the front and
        // gets Ctrl+V once, after the delay.
        if (line)
            QCOMPARE(kirogi::test::line(*w)->selectedText(), text);
        else
            QCOMPARE(memo(*w)->textCursor().selectedText(),
                     QString(text).replace('\n', QChar::ParagraphSeparator));
        // Right after activation nothing has been pasted yet, and PasteTimer runs with the default
        // 300 ms.
        QVERIFY(foreign_.pasted.empty());
        QVERIFY(child<QTimer>(*w, "PasteTimer")->isActive());
        QCOMPARE(child<QTimer>(*w, "PasteTimer")->interval(), 300);
        // Exactly one Ctrl+V reaches the editor, after which the timer has stopped rather than
        // repeating.
        QTRY_COMPARE(foreign_.pasted, std::vector<std::uint64_t>{kEditor.id});
        QVERIFY(!child<QTimer>(*w, "PasteTimer")->isActive());
        // Without 転送後クリア the text stays.
        QCOMPARE(line ? kirogi::test::line(*w)->text() : memo(*w)->toPlainText(), text);
    }

    // A selection of three characters goes alone and stays selected.
    void aSelectionIsTransferredAloneAndKept() {
        auto w = open("TransIndex,3\r\n");
        QVERIFY(w);
        QVERIFY(recordEditor(w.get()));
        memo(*w)->setFocus();
        memo(*w)->setPlainText(QStringLiteral("가나\n다라마"));
        QTextCursor c = memo(*w)->textCursor();
        // In "가나\n다라마", position 1 lies before 나 and position 4 before 라. The selection is
        // therefore 나, the line break and 다, which is three characters.
        c.setPosition(1);
        c.setPosition(4, QTextCursor::KeepAnchor);
        memo(*w)->setTextCursor(c);
        child<QAction>(*w, "Transfer")->trigger();
        // The plain mode keeps the LF, and the selection bounds are unchanged afterwards.
        QCOMPARE(clipText(), QStringLiteral("나\n다"));
        QCOMPARE(memo(*w)->textCursor().selectionStart(), 1);
        QCOMPARE(memo(*w)->textCursor().selectionEnd(), 4);

        // In the hexadecimal mode the same selection's line break is CR LF.
        w->findChild<QAction*>(QStringLiteral("TransHexItem"))->trigger();
        // A mode chosen from the menu applies to the next transfer, with the same target still
        // recorded.
        child<QAction>(*w, "Transfer")->trigger();
        // 나 is U+B098 and 다 is U+B2E4, and the LF between them becomes &#x000D;&#x000A;.
        QCOMPARE(clipText(), QStringLiteral("&#xB098;&#x000D;&#x000A;&#xB2E4;"));
    }

    // After the paste both fields are empty, whichever was the source; a
    // slower paste waits 800 ms.
    void transClearEmptiesBothFieldsAfterThePaste() {
        // PasteSlowFlg lengthens PasteTimer from 300 to 800 ms.
        auto w = open("TransClearFlg,1\r\nPasteSlowFlg,1\r\n");
        QVERIFY(w);
        QVERIFY(recordEditor(w.get()));
        memo(*w)->setPlainText(QStringLiteral("한국어"));
        kirogi::test::line(*w)->setFocus();
        kirogi::test::line(*w)->setText(QStringLiteral("hanguko"));
        child<QAction>(*w, "Transfer")->trigger();
        QCOMPARE(child<QTimer>(*w, "PasteTimer")->interval(), 800);
        // Clearing waits for the paste, so the memo keeps its text while the timer runs.
        QCOMPARE(memo(*w)->toPlainText(), QStringLiteral("한국어"));
        QTRY_COMPARE(foreign_.pasted.size(), std::size_t(1));
        QVERIFY(memo(*w)->toPlainText().isEmpty());
        QVERIFY(kirogi::test::line(*w)->text().isEmpty());
        // The clipboard holds the line's text because the focused field was the source, even
        // though both fields have been cleared.
        QCOMPARE(clipText(), QStringLiteral("hanguko"));
    }

    // A target that closed is forgotten; the text waits on the clipboard.
    void aClosedTargetIsForgotten() {
        auto w = open("TransClearFlg,1\r\n");
        QVERIFY(w);
        QVERIFY(recordEditor(w.get()));
        // The editor closes after it was recorded, so the transfer finds it gone at once.
        foreign_.open.clear();
        memo(*w)->setPlainText(QStringLiteral("한국"));
        child<QAction>(*w, "Transfer")->trigger();
        // The text still reaches the clipboard, but the target is forgotten and no paste is
        // scheduled. TransClearFlg clears nothing because no paste happened, and the status panel
        // points to the clipboard.
        QCOMPARE(clipText(), QStringLiteral("한국"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Kirogi"));
        QVERIFY(!child<kirogi::TargetShape>(*w, "Shape1")->recorded());
        QVERIFY(!child<QTimer>(*w, "PasteTimer")->isActive());
        QVERIFY(foreign_.pasted.empty());
        QCOMPARE(memo(*w)->toPlainText(), QStringLiteral("한국"));
        QVERIFY(
            child<QLabel>(*w, "StatusPanel1")->text().contains(QStringLiteral("クリップボード")));
    }

    // When another window is in front by the time of the paste (the user
    // went back to the program, say), no keys are sent.
    void noPasteIntoAWindowThatIsNotTheTarget() {
        auto w = open("TransClearFlg,1\r\n");
        QVERIFY(w);
        QVERIFY(recordEditor(w.get()));
        memo(*w)->setPlainText(QStringLiteral("한국"));
        child<QAction>(*w, "Transfer")->trigger();
        QVERIFY(child<QTimer>(*w, "PasteTimer")->isActive());
        // Nothing is in front when PasteTimer fires, so the front window is not the target.
        foreign_.foreground.reset();
        // The timer stops without sending keys. The memo keeps its text despite TransClearFlg, and
        // the target stays recorded, as the title shows.
        QTRY_VERIFY(!child<QTimer>(*w, "PasteTimer")->isActive());
        QVERIFY(foreign_.pasted.empty());
        QCOMPARE(memo(*w)->toPlainText(), QStringLiteral("한국"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Kirogi  転送先: [ Editor — 문서 ]"));
    }

    // Without automatic paste (switched off, or a desktop without it) the
    // transfer fills the clipboard and says so.
    void withoutAutoPasteTheClipboardStillGetsTheText() {
        {
            // The inner block destroys the first window before the second one opens.
            auto w = open("AutoPasteFlg,0\r\n");
            QVERIFY(w);
            memo(*w)->setPlainText(QStringLiteral("한국"));
            child<QAction>(*w, "Transfer")->trigger();
            QCOMPARE(clipText(), QStringLiteral("한국"));
            // Automatic paste that was switched off raises no box; only the status text reports
            // the transfer.
            QVERIFY(boxes_.shown.empty());
            QVERIFY(foreign_.activated.empty());
            QCOMPARE(child<QLabel>(*w, "StatusPanel1")->text(),
                     QStringLiteral("テキストをクリップボードに入れました。"));
        }
        // With available false the desktop offers no automatic paste, even though the settings ask
        // for it.
        foreign_.available = false;
        auto w = open("AutoPasteFlg,1\r\n");
        QVERIFY(w);
        memo(*w)->setPlainText(QStringLiteral("말"));
        child<QAction>(*w, "Transfer")->trigger();
        QCOMPARE(clipText(), QStringLiteral("말"));
        // The box appears on the first transfer only, and later transfers report through the
        // status panel instead.
        QCOMPARE(boxes_.shown.size(), std::size_t(1));
        QVERIFY(shown(boxes_.shown[0]).startsWith(QStringLiteral("この画面環境では自動貼り付け")));
        child<QAction>(*w, "Transfer")->trigger();
        QCOMPARE(boxes_.shown.size(), std::size_t(1)); // told once
        QVERIFY(child<QLabel>(*w, "StatusPanel1")
                    ->text()
                    .startsWith(QStringLiteral("この画面環境では")));
        QVERIFY(foreign_.pasted.empty());
    }

    // The real implementation has nothing to type into without an X11
    // display.
    void noAutomaticPasteWithoutX11() {
        // On xcb the real implementation can paste, so this check runs only on other platform
        // plugins, where AutoPasteAvailable must be false.
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            QSKIP("runs on X11; the end-to-end test covers it");
        QVERIFY(!kirogi::MakeForeignWindows()->AutoPasteAvailable());
    }

    // A mode number the program does not know (an edited settings file)
    // shows no mode, and a transfer warns instead of pasting what the
    // clipboard held.
    void anUnknownModeIsRefused() {
        // Edit2 shows the current mode's name, and for 7 it stays empty.
        auto w = open("TransIndex,7\r\n");
        QVERIFY(w);
        QVERIFY(child<QLineEdit>(*w, "Edit2")->text().isEmpty());
        QVERIFY(recordEditor(w.get()));
        memo(*w)->setPlainText(QStringLiteral("한국"));
        // The transfer warns once, leaves "before" on the clipboard and activates nothing.
        child<QAction>(*w, "Transfer")->trigger();
        QCOMPARE(boxes_.shown.size(), std::size_t(1));
        QCOMPARE(boxes_.shown[0].kind, RecordingMessageBoxes::Kind::Warning);
        QCOMPARE(clipText(), QStringLiteral("before"));
        QVERIFY(foreign_.activated.empty());
    }

    void transferMenuTicksAndOptions() {
        auto w = open();
        QVERIFY(w);
        // The menu's ticks are read by object name.
        auto* menu = w->findChild<QMenu*>(QStringLiteral("TransferMenu"));
        QVERIFY(menu);
        const char* names[] = {"TransRichItem", "TransHexItem", "TransDecItem", "TransTextItem"};
        const QString modes[] = {QStringLiteral("ﾘｯﾁﾃｷｽﾄ"), QStringLiteral("16進 数参照"),
                                 QStringLiteral("10進 数参照"), QStringLiteral("テキスト")};
        // Emitting aboutToShow first lets the menu update its ticks as it would when opened. Then
        // the names of the checked actions are collected.
        auto ticked = [&] {
            emit menu->aboutToShow();
            QStringList on;
            for (QAction* a : menu->actions())
                if (a->isChecked()) on << a->objectName();
            return on;
        };
        // With no TransIndex in the file the mode is 0, rich text.
        QCOMPARE(ticked(), QStringList{"TransRichItem"});
        // Visiting 2, 1, 3 and 0 changes the mode at every step and ends back on rich text, which
        // the later tick lists expect. Each step must set TransIndex, the mode name in Edit2 and a
        // single mode tick.
        for (int i : {2, 1, 3, 0}) {
            w->findChild<QAction*>(QLatin1String(names[i]))->trigger();
            QCOMPARE(w->settings().TransIndex, i);
            QCOMPARE(child<QLineEdit>(*w, "Edit2")->text(), modes[i]);
            QCOMPARE(ticked(), QStringList{names[i]});
        }
        auto* clear = w->findChild<QAction*>(QStringLiteral("TransClearItem"));
        // TransClearItem toggles. The first trigger turns it on and adds its tick, and the second
        // turns it off.
        clear->trigger();
        QVERIFY(w->settings().TransClearFlg);
        QCOMPARE(ticked(), (QStringList{"TransRichItem", "TransClearItem"}));
        clear->trigger();
        QVERIFY(!w->settings().TransClearFlg);

        // The slower paste stays however often it is chosen.
        auto* slow = w->findChild<QAction*>(QStringLiteral("PasteSlowItem"));
        // PasteSlowItem only switches on, so both triggers leave 800 ms and its tick in place.
        for (int i = 0; i < 2; ++i) {
            slow->trigger();
            QVERIFY(w->settings().PasteSlowFlg);
            QCOMPARE(child<QTimer>(*w, "PasteTimer")->interval(), 800);
            QCOMPARE(ticked(), (QStringList{"TransRichItem", "PasteSlowItem"}));
        }

        // The source label follows the field that had the focus.
        QCOMPARE(child<QLabel>(*w, "Label1")->text(), QStringLiteral("韓国語 :"));
        // Focusing the line switches Label1 to the pronunciation caption.
        kirogi::test::line(*w)->setFocus();
        QCOMPARE(child<QLabel>(*w, "Label1")->text(), QStringLiteral("発音記号:11p"));
    }

    void toolsShowTheirBoxes_data() {
        // item names the action run on the focused field, and an empty box means the action must
        // raise nothing.
        QTest::addColumn<QByteArray>("rng");
        QTest::addColumn<bool>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("box"); // empty: no box
        // Code values follow the heading, joined with slashes. 한 is 54620 in decimal and D55C in
        // hexadecimal, and 국 is 44397 and AD6D.
        QTest::newRow("decimal") << QByteArray() << false << QStringLiteral("한국")
                                 << QStringLiteral("Uni10Item")
                                 << QStringLiteral("韓国語 コード： /54620/44397");
        QTest::newRow("hexadecimal")
            << QByteArray() << false << QStringLiteral("한국") << QStringLiteral("Uni16Item")
            << QStringLiteral("韓国語 コード： /D55C/AD6D");
        // A line break is coded and counted as CR LF. So a, LF, b gives four codes, and 가\n나
        // counts 4.
        QTest::newRow("hexadecimal, two lines")
            << QByteArray() << false << QStringLiteral("a\nb") << QStringLiteral("Uni16Item")
            << QStringLiteral("韓国語 コード： /0061/000D/000A/0062");
        // The code checker does nothing on an empty field, while the counter still reports 0.
        QTest::newRow("checker on an empty field")
            << QByteArray() << false << QString() << QStringLiteral("Uni10Item") << QString();
        QTest::newRow("counter on an empty field")
            << QByteArray() << false << QString() << QStringLiteral("CountItem")
            << QStringLiteral("韓国語 文字数：　0個");
        QTest::newRow("counter on two lines")
            << QByteArray() << false << QStringLiteral("가\n나") << QStringLiteral("CountItem")
            << QStringLiteral("韓国語 文字数：　4個");
        // From the line, the heading names the pronunciation form: katakana, or pronunciation
        // Hangul with YHangulFlg. 학 is U+D559.
        QTest::newRow("katakana") << QByteArray("KanaFlg,1\r\n") << true << QStringLiteral("カナ")
                                  << QStringLiteral("CountItem")
                                  << QStringLiteral("発音カナ 文字数：　2個");
        QTest::newRow("reading Hangul")
            << QByteArray("YHangulFlg,1\r\n") << true << QStringLiteral("학")
            << QStringLiteral("Uni16Item") << QStringLiteral("発音記号 コード： /D559");
    }
    void toolsShowTheirBoxes() {
        QFETCH(QByteArray, rng);
        QFETCH(bool, line);
        QFETCH(QString, text);
        QFETCH(QString, item);
        QFETCH(QString, box);
        auto w = open(rng);
        QVERIFY(w);
        if (line) {
            kirogi::test::line(*w)->setFocus();
            kirogi::test::line(*w)->setText(text);
        } else {
            memo(*w)->setFocus();
            memo(*w)->setPlainText(text);
        }
        // The action is found by the row's name and triggered as if chosen from the menu.
        w->findChild<QAction*>(item)->trigger();
        if (box.isEmpty()) {
            QVERIFY(boxes_.shown.empty());
            return;
        }
        QCOMPARE(boxes_.shown.size(), std::size_t(1));
        // The code values have a window of their own; the count is a box.
        QCOMPARE(boxes_.shown[0].kind, item == QStringLiteral("CountItem")
                                           ? RecordingMessageBoxes::Kind::Information
                                           : RecordingMessageBoxes::Kind::Text);
        QCOMPARE(shown(boxes_.shown[0]), box);
        // No tool changes the field it reads.
        QCOMPARE(line ? kirogi::test::line(*w)->text() : memo(*w)->toPlainText(), text);
    }
};

KIROGI_UI_TEST(TransferTest);
#include "transfer_test.moc"
