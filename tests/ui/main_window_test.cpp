// The main window's part in start-up and shutdown, the message boxes and the
// documents folder as Qt sees it.
#include "platform/qt_message_boxes.h"
#include "shell/folders.h"
#include "shell/settings.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <fstream>

namespace fs = std::filesystem;
using kirogi::Folders;
using kirogi::MainWindow;
using kirogi::RecordingMessageBoxes;

namespace {

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& p, std::string_view bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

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
    QTemporaryDir root_;
    RecordingMessageBoxes boxes_;

    fs::path root() const { return root_.path().toStdString(); }

    // Empty user folders over the shipped data of the source tree.
    Folders freshFolders(const char* name) {
        kirogi::BaseFolders base;
        base.dataHome = root() / name / "data";
        base.documents = root() / name / "docs";
        base.program = KIROGI_SOURCE_DATA_DIR;
        return kirogi::SetFolderVars(base, boxes_);
    }

private slots:
    void initTestCase() {
        QVERIFY(root_.isValid());
        qputenv("HOME", QFile::encodeName(root_.path() + "/home"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root_.path() + "/config"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(root_.path() + "/xdgdata"));
    }

    void init() { boxes_.shown.clear(); }

    void creationInstallsReadsTheSettingsAndCloseWritesThem() {
        const Folders f = freshFolders("start");
        writeFile(f.SysFolder / "Kirogi6.rng", "MainFrmLeft,30\r\nMainFrmTop,40\r\n"
                                               "MainFrmWidth,600\r\nMainFrmHeight,400\r\n"
                                               "MainRestoreFlg,1\r\nUsrMainFontSize,20\r\n"
                                               "KanaFlg,1\r\nLV1Column3Wd,77\r\n");
        {
            MainWindow w(f, boxes_);
            QVERIFY(fs::exists(f.SysFolder / "Leaf108.txt"));
            QVERIFY(fs::exists(f.UsrFolder / "Class0" / "bookA" / "sample_words.utx"));
            QVERIFY(w.settings().KanaFlg);
            QVERIFY(!w.settings().BoldFlg);
            auto* memo = w.findChild<QPlainTextEdit*>("MainMemo");
            QVERIFY(memo);
            QCOMPARE(memo->font().pointSize(), 20);
            QCOMPARE(w.size(), QSize(600, 400));
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.resize(620, 410);
            w.close();
        }
        const std::string text = readFile(f.SysFolder / "Kirogi6.rng");
        QCOMPARE(lineCount(text), 42);
        QVERIFY(text.ends_with("\r\n"));
        QVERIFY(text.find("MainFrmWidth,620\r\n") != std::string::npos);
        QVERIFY(text.find("MainFrmHeight,410\r\n") != std::string::npos);
        QVERIFY(text.find("LV1Column3Wd,77\r\n") != std::string::npos);
        QVERIFY(text.find("KanaFlg,1\r\n") != std::string::npos);
        QVERIFY(text.find("BoldFlg,0\r\n") != std::string::npos);
        QVERIFY(boxes_.shown.empty());
    }

    void closeWarnsWhenTheSettingsCannotBeWritten() {
        Folders f = freshFolders("blocked");
        writeFile(root() / "blocked" / "not-a-folder", "");
        f.SysFolder = root() / "blocked" / "not-a-folder";
        {
            MainWindow w(f, boxes_);
            w.close();
        }
        QCOMPARE(boxes_.shown.size(), std::size_t(1));
        QCOMPARE(boxes_.shown[0].kind, RecordingMessageBoxes::Kind::Warning);
        const QString text = QString::fromStdU16String(boxes_.shown[0].text);
        QVERIFY2(text.contains("Kirogi6.rng") && text.contains("保存できませんでした"),
                 qPrintable(text));
    }

    void noWriteFlagEndsWithoutWritingTheSettings() {
        const Folders f = freshFolders("nowrite");
        {
            MainWindow w(f, boxes_);
            w.NoWriteFlg = true;
            w.close();
        }
        QVERIFY(!fs::exists(f.SysFolder / "Kirogi6.rng"));
        QVERIFY(boxes_.shown.empty());
    }

    void f7ConvertsTheKoreanText() {
        const Folders f = freshFolders("convert");
        MainWindow w(f, boxes_);
        w.NoWriteFlg = true;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* memo = w.findChild<QPlainTextEdit*>("MainMemo");
        memo->setPlainText(QStringLiteral("한국어"));
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_F7);
        QVERIFY(!w.findChild<QLineEdit*>("YomiEdit")->text().isEmpty());
        QVERIFY(!w.findChild<QLineEdit*>("KanaEdit")->text().isEmpty());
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
        fs::remove(file);
        if (!dirs.isNull()) writeFile(file, dirs.toStdString());
        QCOMPARE(QString::fromStdString(kirogi::DocumentsFolder().string()),
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    }

    void messageBoxesAreJapaneseAndReturnTheAnswer() {
        kirogi::QtMessageBoxes boxes;
        QStringList seen;
        auto answer = [&](const char* button) {
            QTimer::singleShot(0, [&seen, button] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                seen << box->text();
                for (QAbstractButton* b : box->buttons())
                    seen << b->text();
                if (auto* b = box->findChild<QPushButton*>(button))
                    b->click();
                else
                    box->close();
            });
        };
        answer("YesButton");
        QVERIFY(boxes.Confirm(u"サンプルを上書きしますがよろしいですか？"));
        answer("NoButton");
        QVERIFY(!boxes.Confirm(u"もう一度？"));
        answer(nullptr);
        boxes.Warning(u"フォルダが作れませんでした。");
        QCOMPARE(seen, QStringList({"サンプルを上書きしますがよろしいですか？", "はい", "いいえ",
                                    "もう一度？", "はい", "いいえ", "フォルダが作れませんでした。",
                                    "OK"}));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
