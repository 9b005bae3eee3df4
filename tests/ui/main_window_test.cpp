// The main window's part in start-up and shutdown (settings, geometry,
// fonts), the message boxes and the documents folder as Qt sees it.
#include "platform/qt_message_boxes.h"
#include "shell/desktop.h"
#include "shell/folders.h"
#include "shell/foreign_windows.h"
#include "shell/settings.h"
#include "ui/main_window.h"
#include "ui_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace fs = std::filesystem;
using kirogi::Folders;
using kirogi::RecordingDesktop;
using kirogi::RecordingMessageBoxes;
using kirogi::TMainFrm;

using kirogi::test::child;
using kirogi::test::line;
using kirogi::test::memo;
using kirogi::test::readFile;
using kirogi::test::writeFile;

namespace {

// Counts CR LF pairs, so the result is the number of lines the settings writer ended with CR LF. A
// final line without one is not counted, and a lone LF never counts. The search resumes two
// characters past each match, so "a\r\nb\r\n" gives 2.
int lineCount(const std::string& text) {
    int n = 0;
    for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2)
        ++n;
    return n;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Every test builds its main window from these members. The temporary user supplies the
    // folders, and boxes_ keeps each box the window asks for in shown, which init() clears.
    kirogi::test::TempUser user_;
    RecordingMessageBoxes boxes_;
    RecordingDesktop desktop_;
    kirogi::NoForeignWindows foreign_;

    fs::path root() const { return user_.root(); }
    // Each name gets its own folder set under the temporary user, so tests and data rows never
    // share a settings file. Any box raised while the folders are made goes to boxes_.
    Folders freshFolders(const char* name) { return user_.folders(name, boxes_); }

private slots:
    void initTestCase() {
        QVERIFY(user_.valid());
        // The geometry rows below depend on this 1280×1024 primary screen: one row's right edge
        // ends exactly at x 1280, and the centred position is computed from this size.
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1280, 1024));
    }

    // Clears the recorded boxes so each test's emptiness checks see only its own boxes.
    void init() { boxes_.shown.clear(); }

    void creationInstallsReadsTheSettingsAndCloseWritesThem() {
        const Folders f = freshFolders("start");
        writeFile(f.SysFolder / "Kirogi6.rng", "MainFrmLeft,30\r\nMainFrmTop,40\r\n"
                                               "MainFrmWidth,900\r\nMainFrmHeight,700\r\n"
                                               "MainRestoreFlg,1\r\nUsrMainFontSize,20\r\n"
                                               "KanaFlg,1\r\nLV1Column3Wd,77\r\n");
        {
            // StartUpSettings reads Kirogi6.rng from SysFolder before the window is built. The
            // checks that follow show that construction also puts a text file into SysFolder and a
            // sample word file under UsrFolder.
            TMainFrm w(f, kirogi::StartUpSettings(f, boxes_), boxes_, desktop_, foreign_);
            QVERIFY(fs::exists(f.SysFolder / "Leaf108.txt"));
            QVERIFY(fs::exists(f.UsrFolder / "Class0" / "bookA" / "sample_words.utx"));
            QVERIFY(w.settings().KanaFlg);
            // BoldFlg is absent from the file, and an absent flag loads as off.
            QVERIFY(!w.settings().BoldFlg);
            auto* memo = w.findChild<QPlainTextEdit*>("MainMemo");
            QVERIFY(memo);
            QCOMPARE(memo->font().pointSize(), 20);
            // The stored geometry is applied when the window is shown, so position and size are
            // compared only after the window is exposed. Here 30 + 900 and 40 + 700 stay inside
            // the screen, and restoring is on.
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCOMPARE(w.pos(), QPoint(30, 40));
            QCOMPARE(w.size(), QSize(900, 700));
            // The loaded flags reach their check boxes at the first show.
            QVERIFY(w.findChild<QCheckBox*>("CheckBox7")->isChecked());
            QVERIFY(!w.findChild<QCheckBox*>("CheckBox3")->isChecked());
            // The window is resized just before close, so the written file must carry 920×710
            // rather than the loaded size.
            w.resize(920, 710);
            w.close();
        }
        // The file is read after the block, when the window has been closed and destroyed.
        const std::string text = readFile(f.SysFolder / "Kirogi6.rng");
        // Close writes the full set of 42 CR LF lines, not just the eight keys that were read in,
        // and the file ends with a line break.
        QCOMPARE(lineCount(text), 42);
        QVERIFY(text.ends_with("\r\n"));
        QVERIFY(text.find("MainFrmWidth,920\r\n") != std::string::npos);
        QVERIFY(text.find("MainFrmHeight,710\r\n") != std::string::npos);
        // LV1Column3Wd and KanaFlg were loaded but never changed, and they are written back as
        // read. BoldFlg was never in the file and is written as 0.
        QVERIFY(text.find("LV1Column3Wd,77\r\n") != std::string::npos);
        QVERIFY(text.find("KanaFlg,1\r\n") != std::string::npos);
        QVERIFY(text.find("BoldFlg,0\r\n") != std::string::npos);
        // A successful write raises no box.
        QVERIFY(boxes_.shown.empty());
    }

    void closeWarnsWhenTheSettingsCannotBeWritten() {
        Folders f = freshFolders("blocked");
        // SysFolder is pointed at an ordinary file, so the settings file cannot be created inside
        // it and close has to report the failure.
        writeFile(root() / "blocked" / "not-a-folder", "");
        f.SysFolder = root() / "blocked" / "not-a-folder";
        {
            TMainFrm w(f, kirogi::StartUpSettings(f, boxes_), boxes_, desktop_, foreign_);
            w.close();
        }
        // There must be exactly one warning. Its text must name the file and carry the
        // could-not-save phrase, and the whole text is printed if the check fails.
        QCOMPARE(boxes_.shown.size(), std::size_t(1));
        QCOMPARE(boxes_.shown[0].kind, RecordingMessageBoxes::Kind::Warning);
        const QString text = QString::fromStdU16String(boxes_.shown[0].text);
        QVERIFY2(text.contains("Kirogi6.rng") && text.contains("保存できませんでした"),
                 qPrintable(text));
    }

    void noWriteFlagEndsWithoutWritingTheSettings() {
        const Folders f = freshFolders("nowrite");
        {
            TMainFrm w(f, kirogi::StartUpSettings(f, boxes_), boxes_, desktop_, foreign_);
            // Setting NoWriteFlg after construction still stops the write at close, so the fresh
            // folder set ends without Kirogi6.rng and without a warning.
            w.NoWriteFlg = true;
            w.close();
        }
        QVERIFY(!fs::exists(f.SysFolder / "Kirogi6.rng"));
        QVERIFY(boxes_.shown.empty());
    }

    // The stored geometry is used only when all four values are positive, the
    // window ends inside the screen and restoring is on; otherwise the window
    // takes its designed size in the middle of the screen.
    void storedGeometryIsUsedOnlyWhenItFits_data() {
        // Each row gives the rng text to write and whether the stored geometry should win. A left
        // of 0 fails the positive test, restoring off ignores otherwise valid values, and with no
        // file nothing is stored.
        QTest::addColumn<QByteArray>("rng");
        QTest::addColumn<bool>("restored");
        const QByteArray on = "MainRestoreFlg,1\r\n";
        QTest::newRow("fits") << on + "MainFrmLeft,10\r\nMainFrmTop,20\r\nMainFrmWidth,900\r\n"
                                      "MainFrmHeight,700\r\n"
                              << true;
        QTest::newRow("left 0") << on + "MainFrmLeft,0\r\nMainFrmTop,20\r\nMainFrmWidth,900\r\n"
                                        "MainFrmHeight,700\r\n"
                                << false;
        // 380 + 900 = 1280, exactly the screen width. A right edge lying on the screen's edge is
        // therefore rejected, which makes the inside test strict.
        QTest::newRow("right edge on the screen's edge")
            << on + "MainFrmLeft,380\r\nMainFrmTop,20\r\nMainFrmWidth,900\r\nMainFrmHeight,700\r\n"
            << false;
        QTest::newRow("restoring off")
            << QByteArray("MainRestoreFlg,0\r\nMainFrmLeft,10\r\nMainFrmTop,20\r\n"
                          "MainFrmWidth,900\r\nMainFrmHeight,700\r\n")
            << false;
        QTest::newRow("no settings file") << QByteArray() << false;
    }
    void storedGeometryIsUsedOnlyWhenItFits() {
        QFETCH(QByteArray, rng);
        QFETCH(bool, restored);
        // The data tag names the folder, so each row starts from its own empty folder set.
        const Folders f = freshFolders(QTest::currentDataTag());
        // The empty row writes no file at all, which gives the no-settings case.
        if (!rng.isEmpty()) writeFile(f.SysFolder / "Kirogi6.rng", rng.toStdString());
        TMainFrm w(f, kirogi::StartUpSettings(f, boxes_), boxes_, desktop_, foreign_);
        // NoWriteFlg keeps destruction from writing the settings back.
        w.NoWriteFlg = true;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (restored) {
            // Restored rows compare the geometry's size and the position with the stored values.
            QCOMPARE(w.geometry().size(), QSize(900, 700));
            QCOMPARE(w.pos(), QPoint(10, 20));
        } else {
            // Otherwise the designed 840×720 is centred with integer division, which on 1280×1024
            // gives (220, 152).
            const QRect screen = w.screen()->geometry();
            QCOMPARE(w.size(), QSize(840, 720));
            QCOMPARE(w.pos(),
                     QPoint((screen.width() - w.width()) / 2, (screen.height() - w.height()) / 2));
        }
    }

    // The font names the settings store render with installed families of
    // the right region.
    void storedFontNamesRenderWithInstalledFamilies_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("installed");
        QTest::newRow("Hangul") << "Malgun Gothic"
                                << "Noto Sans CJK KR";
        QTest::newRow("Japanese") << "Yu Gothic UI"
                                  << "Noto Sans CJK JP";
        QTest::newRow("IPA") << "Segoe UI"
                             << "DejaVu Sans";
    }
    void storedFontNamesRenderWithInstalledFamilies() {
        QFETCH(QString, stored);
        QFETCH(QString, installed);
        // Which family a name resolves to depends on the installed fonts, so a row is skipped, not
        // failed, when its expected family is missing.
        if (!QFontDatabase::families().contains(installed))
            QSKIP(qPrintable(installed + " is not installed"));
        // QFontInfo reports the family actually resolved for the requested name, not the name that
        // was asked for.
        QCOMPARE(QFontInfo(QFont(stored)).family(), installed);
    }

    // The core reads user-dirs.dirs itself; it must agree with Qt's reading.
    void documentsFolderAgreesWithQt_data() {
        QTest::addColumn<QByteArray>("dirs");
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("home relative") << QByteArray("XDG_DOCUMENTS_DIR=\"$HOME/文書\"\n");
        QTest::newRow("absolute, trailing slash")
            << QByteArray("XDG_DOCUMENTS_DIR=\"/srv/docs/\"\n");
        QTest::newRow("last line wins")
            << QByteArray("XDG_DOCUMENTS_DIR=\"$HOME/a\"\nXDG_DOCUMENTS_DIR=\"$HOME/b\"\n");
        QTest::newRow("other keys only") << QByteArray("XDG_MUSIC_DIR=\"$HOME/Music\"\n");
    }
    void documentsFolderAgreesWithQt() {
        QFETCH(QByteArray, dirs);
        const fs::path file = root() / "config" / "user-dirs.dirs";
        // The file is removed first so that a previous row's file cannot carry over. fs::remove on
        // a missing file just returns false.
        fs::remove(file);
        // Only the no-file row's null QByteArray skips the write. The other-keys row writes a file
        // that lacks the documents key.
        if (!dirs.isNull()) writeFile(file, dirs.toStdString());
        QCOMPARE(QString::fromStdString(kirogi::DocumentsFolder().string()),
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    }

    void messageBoxesAreJapaneseAndReturnTheAnswer() {
        // The Qt boxes are modal, so each answer is queued with a zero-delay timer before the
        // call. It then runs inside the box's own event loop once the box is up.
        kirogi::QtMessageBoxes boxes;
        QStringList seen;
        // button is captured by value because the timer fires after answer has returned. seen
        // lives for the whole test and is captured by reference.
        auto answer = [&](const char* button) {
            QTimer::singleShot(0, [&seen, button] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                seen << box->text();
                // Records the box text and then every button label in the box's order, which is
                // why the expected list interleaves texts and labels.
                for (QAbstractButton* b : box->buttons())
                    seen << b->text();
                if (auto* b = box->findChild<QPushButton*>(button))
                    b->click();
                else
                    box->close();
            });
        };
        answer("YesButton");
        // Clicking the Yes button makes Confirm return true, and clicking No makes it return
        // false. Warning returns nothing and offers a single OK button.
        QVERIFY(boxes.Confirm(u"サンプルを上書きしますがよろしいですか？"));
        answer("NoButton");
        QVERIFY(!boxes.Confirm(u"もう一度？"));
        answer(nullptr);
        boxes.Warning(u"フォルダが作れませんでした。");
        QCOMPARE(seen, QStringList({"サンプルを上書きしますがよろしいですか？", "はい", "いいえ",
                                    "もう一度？", "はい", "いいえ", "フォルダが作れませんでした。",
                                    "OK"}));
    }

    // A long result (code values of 200,000 characters, one line without a
    // space) opens in a window that fits the screen, with the whole text
    // wrapped, scrollable and selectable.
    void longTextsOpenInAWindowThatFitsTheScreen() {
        kirogi::QtMessageBoxes boxes;
        // 200,000 copies of an eight-character reference after the nine-character heading make
        // 1,600,009 UTF-16 units, all on one line with no space among the references.
        std::u16string text = u"韓国語 コード： ";
        for (int i = 0; i < 200000; ++i)
            text += u"&#54620;";
        QSize size;
        QString shown;
        bool readOnly = false;
        QPlainTextEdit::LineWrapMode wrap = QPlainTextEdit::NoWrap;
        // Inspects the dialog from inside ShowText's modal loop and then clicks OK. That click
        // ends the loop, so ShowText returns.
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(window);
            // frameGeometry includes the window frame, so the size checked is the space the window
            // really occupies.
            size = window->frameGeometry().size();
            auto* view = window->findChild<QPlainTextEdit*>("TextView");
            QVERIFY(view);
            shown = view->toPlainText();
            readOnly = view->isReadOnly();
            wrap = view->lineWrapMode();
            window->findChild<QPushButton*>("OkButton")->click();
        });
        boxes.ShowText(text);
        // availableGeometry leaves out space the desktop reserves, which is the area the window
        // must fit.
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        QVERIFY2(size.width() <= screen.width() && size.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
        // Equal UTF-16 lengths show that nothing was cut off.
        QCOMPARE(shown.size(), qsizetype(text.size()));
        QVERIFY(readOnly);
        // WidgetWidth wrapping breaks the single long line at the view's width.
        QCOMPARE(wrap, QPlainTextEdit::WidgetWidth);
    }
};

KIROGI_UI_TEST(MainWindowTest);
#include "main_window_test.moc"
