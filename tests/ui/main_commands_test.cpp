// The main window's commands: the function keys, the pronunciation line and
// the lab, page changes, the scroll-bar item, the font controls, the edit
// menu and the step report.
#include "shell/desktop.h"
#include "ui/han_input_panel.h"
#include "ui/main_window.h"
#include "ui/panel_hooks.h"
#include "ui/pron_lab.h"
#include "ui_test_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace fs = std::filesystem;
using kirogi::Folders;
using kirogi::RecordingDesktop;
using kirogi::RecordingMessageBoxes;
using kirogi::TMainFrm;
using kirogi::test::base;
using kirogi::test::child;
using kirogi::test::line;
using kirogi::test::memo;
using kirogi::test::readUtf16File;
using kirogi::test::writeFile;

namespace {

// Counts the key presses that reach a control.
class KeyRecorder : public QObject {
public:
    QList<int> keys;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) keys << static_cast<QKeyEvent*>(event)->key();
        return false;
    }
};

// Types text into the focused control as a keyboard would, one character at
// a time.
void type(QWidget* w, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// A stand-in IPA panel: A opens a list (and is swallowed), 1 chooses ə in
// its place and closes it.
class FakeIpaPanel : public kirogi::IpaPanelHooks {
public:
    bool open = false;
    kirogi::KeyResult IPAKeyPress(char16_t key) override {
        if (!open && key == u'A') {
            open = true;
            return kirogi::KeyResult::Swallow();
        }
        if (open && key == u'1') {
            open = false;
            return kirogi::KeyResult::Commit(u"ə");
        }
        return kirogi::KeyResult::Pass();
    }
    bool TriggerFlg() const override { return open; }
};

kirogi::THanInputPanel* hanPanel(const QObject& w) {
    return child<kirogi::THanInputPanel>(w, "HanInputSheet");
}

} // namespace

class MainCommandsTest : public QObject {
    Q_OBJECT

private:
    kirogi::test::TempUser user_;
    RecordingMessageBoxes boxes_;
    RecordingDesktop desktop_;
    kirogi::NoForeignWindows foreign_;

    std::unique_ptr<TMainFrm> open(const QByteArray& rng = {}) {
        return kirogi::test::openMainWindow(user_, boxes_, desktop_, foreign_, rng);
    }

    static QStringList later(const QSignalSpy& spy) {
        QStringList names;
        for (const QList<QVariant>& call : spy)
            if (call.at(0).toString() != QLatin1String("FolRadClick"))
                names << call.at(0).toString();
        return names;
    }

private slots:
    void initTestCase() { QVERIFY(user_.valid()); }
    void init() {
        boxes_.shown.clear();
        desktop_.opened.clear();
        desktop_.accept = true;
    }

    // Each function key runs its command before the focused control sees
    // the key, and the control still receives it.
    void functionKeysRunTheirCommandAndPassTheKeyOn_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("microIme");
        QTest::addColumn<int>("lowerPage");
        QTest::addColumn<QStringList>("commands");
        const QStringList none;
        // F1 runs the Hanja command itself (hanja_test.cpp).
        QTest::newRow("F1 kanji") << int(Qt::Key_F1) << false << 0 << none;
        QTest::newRow("F1, system input method") << int(Qt::Key_F1) << true << 0 << none;
        QTest::newRow("F4 without an open book") << int(Qt::Key_F4) << false << 0 << none;
        QTest::newRow("F5 without an open book") << int(Qt::Key_F5) << false << 0 << none;
        QTest::newRow("F6 search") << int(Qt::Key_F6) << false << 0 << QStringList{"ShowSearchFrm"};
        QTest::newRow("F6 search, lab shown")
            << int(Qt::Key_F6) << true << 2 << QStringList{"ShowSearchFrm"};
        QTest::newRow("F8 has no command") << int(Qt::Key_F8) << false << 0 << none;
    }
    void functionKeysRunTheirCommandAndPassTheKeyOn() {
        QFETCH(int, key);
        QFETCH(bool, microIme);
        QFETCH(int, lowerPage);
        QFETCH(QStringList, commands);
        auto w = open(microIme ? "MicroIMEFlg,1\r\n" : "");
        QVERIFY(w);
        child<QTabWidget>(*w, "PageControl1")->setCurrentIndex(lowerPage);
        memo(*w)->setFocus();
        KeyRecorder reached;
        memo(*w)->installEventFilter(&reached);
        QSignalSpy spy(w.get(), &TMainFrm::laterCommand);
        QTest::keyClick(memo(*w), Qt::Key(key));
        QCOMPARE(later(spy), commands);
        QCOMPARE(reached.keys, QList<int>{key});
    }

    // F7 converts the lab's line on the lab page and the Korean text area
    // elsewhere; the tool bar's 変換 always converts the text area, and the
    // report follows whichever conversion ran last.
    void f7ConvertsTheLabOnItsPageAndTheTextAreaElsewhere() {
        auto w = open();
        QVERIFY(w);
        memo(*w)->setPlainText(QStringLiteral("학교에 갔습니다"));
        memo(*w)->setFocus();
        QTest::keyClick(memo(*w), Qt::Key_F7);
        QCOMPARE(line(*w)->text(), QString::fromStdU16String(w->lastPronun().GloYomih));
        QVERIFY(!line(*w)->text().isEmpty());
        QCOMPARE(w->lastPronun().trace.StepStr[0], u"학교에 갔습니다");

        // Turning to the lab brings the text over and empties the results.
        child<QLineEdit>(*w, "LabeledEdit5")->setText(QStringLiteral("old"));
        child<QTabWidget>(*w, "PageControl1")->setCurrentIndex(2);
        QCOMPARE(child<QLineEdit>(*w, "LabeledEdit9")->text(), QStringLiteral("학교에 갔습니다"));
        QCOMPARE(child<QLineEdit>(*w, "LabeledEdit9")->cursorPosition(), 8);
        QVERIFY(child<QLineEdit>(*w, "LabeledEdit5")->text().isEmpty());

        const QString mainLine = line(*w)->text();
        child<QLineEdit>(*w, "LabeledEdit9")->setText(QStringLiteral("국물"));
        child<QLineEdit>(*w, "LabeledEdit9")->setFocus();
        QTest::keyClick(child<QLineEdit>(*w, "LabeledEdit9"), Qt::Key_F7);
        QCOMPARE(child<QLineEdit>(*w, "LabeledEdit5")->text(), QStringLiteral("궁물"));
        QVERIFY(!child<QLineEdit>(*w, "LabeledEdit6")->text().isEmpty());
        QVERIFY(!child<QLineEdit>(*w, "LabeledEdit7")->text().isEmpty());
        QCOMPARE(line(*w)->text(), mainLine);
        QCOMPARE(w->lastPronun().trace.StepStr[0], u"국물");

        // 変換 on the tool bar while the lab shows: the lab keeps its fields.
        memo(*w)->setPlainText(QStringLiteral("신라"));
        w->findChild<QToolButton*>("SpeedButton6")->click();
        QCOMPARE(line(*w)->text(), QStringLiteral("실라"));
        QCOMPARE(child<QLineEdit>(*w, "LabeledEdit5")->text(), QStringLiteral("궁물"));
        QCOMPARE(w->lastPronun().trace.StepStr[0], u"신라");
    }

    // The pronunciation line shows katakana in kana mode whatever the
    // notation, else the reading Hangul or the IPA.
    void pronunciationLineFollowsTheMode_data() {
        QTest::addColumn<bool>("kana");
        QTest::addColumn<bool>("yhangul");
        QTest::addColumn<QString>("expected");
        QTest::newRow("kana, reading Hangul") << true << true << "kana";
        QTest::newRow("kana, IPA") << true << false << "kana";
        QTest::newRow("reading Hangul") << false << true << "yomi";
        QTest::newRow("IPA") << false << false << "ipa";
    }
    void pronunciationLineFollowsTheMode() {
        QFETCH(bool, kana);
        QFETCH(bool, yhangul);
        QFETCH(QString, expected);
        auto w = open(QByteArray("KanaFlg,") + (kana ? "1" : "0") + "\r\nYHangulFlg," +
                      (yhangul ? "1" : "0") + "\r\n");
        QVERIFY(w);
        memo(*w)->setPlainText(QStringLiteral("한국어"));
        memo(*w)->setFocus();
        QTest::keyClick(memo(*w), Qt::Key_F7);
        const kirogi::PronunResult& r = w->lastPronun();
        const std::u16string& want = expected == "kana"   ? r.GloKana
                                     : expected == "yomi" ? r.GloYomih
                                                          : r.GloIpa;
        QCOMPARE(line(*w)->text(), QString::fromStdU16String(want));
        QCOMPARE(r.GloYomih, u"한구거");
        QCOMPARE(r.GloKana, u"ハングゴ");
    }

    // The lab's Enter, copy, paste and clear, and the colour of its result
    // fields.
    void labFieldsAndButtons() {
        auto w = open();
        QVERIFY(w);
        const auto field = [&w](const char* name) { return child<QLineEdit>(*w, name); };
        child<QTabWidget>(*w, "PageControl1")->setCurrentIndex(2);
        const QColor face = QApplication::palette().color(QPalette::Button);
        QCOMPARE(base(field("LabeledEdit5")), face);

        field("LabeledEdit9")->setText(QStringLiteral("값"));
        field("LabeledEdit9")->setFocus();
        QTest::keyClick(field("LabeledEdit9"), Qt::Key_Return);
        QCOMPARE(field("LabeledEdit5")->text(), QStringLiteral("갑"));
        QCOMPARE(field("LabeledEdit9")->text(), QStringLiteral("값"));
        for (QLineEdit* result :
             {field("LabeledEdit5"), field("LabeledEdit6"), field("LabeledEdit7")})
            QCOMPARE(base(result), QColor(Qt::white));

        // Enter in an empty input field changes nothing.
        field("LabeledEdit9")->clear();
        QTest::keyClick(field("LabeledEdit9"), Qt::Key_Enter);
        QCOMPARE(field("LabeledEdit5")->text(), QStringLiteral("갑"));
        QCOMPARE(w->lastPronun().trace.StepStr[0], u"값");

        // Copy beside a field with text copies it; beside an empty one the
        // clipboard keeps what it held.
        QClipboard* clip = QGuiApplication::clipboard();
        w->findChild<QToolButton*>("CpBtn3")->click();
        QCOMPARE(clip->text(), QStringLiteral("갑"));
        clip->setText(QStringLiteral("keep"));
        field("LabeledEdit6")->clear();
        QCOMPARE(base(field("LabeledEdit6")), face);
        w->findChild<QToolButton*>("CpBtn1")->click();
        QCOMPARE(clip->text(), QStringLiteral("keep"));

        // Paste replaces the selection and leaves the caret at the end.
        clip->setText(QStringLiteral("학교"));
        field("LabeledEdit9")->setText(QStringLiteral("XY"));
        field("LabeledEdit9")->setSelection(0, 1);
        w->findChild<QToolButton*>("SpeedButton15")->click();
        QCOMPARE(field("LabeledEdit9")->text(), QStringLiteral("학교Y"));
        QCOMPARE(field("LabeledEdit9")->cursorPosition(), 3);
        QVERIFY(field("LabeledEdit9")->hasFocus());

        w->findChild<QToolButton*>("SpeedButton16")->click();
        for (QLineEdit* e : {field("LabeledEdit9"), field("LabeledEdit5"), field("LabeledEdit6"),
                             field("LabeledEdit7")})
            QVERIFY(e->text().isEmpty());
        QVERIFY(field("LabeledEdit9")->hasFocus());
    }

    // Choosing "入力練習" empties both text fields and both buffers; back on
    // "文字入力" the lower pages are shown.
    void choosingTheTrainingPageClearsBothFields() {
        auto w = open();
        QVERIFY(w);
        memo(*w)->setPlainText(QStringLiteral("학교"));
        line(*w)->setText(QStringLiteral("학꾜"));
        child<QTextEdit>(*w, "RichBuffer")->setPlainText(QStringLiteral("a"));
        child<QTextEdit>(*w, "MainBuffer")->setPlainText(QStringLiteral("b"));
        child<QTabWidget>(*w, "PageControl2")->setCurrentIndex(1);
        QVERIFY(memo(*w)->toPlainText().isEmpty());
        QVERIFY(line(*w)->text().isEmpty());
        QVERIFY(child<QTextEdit>(*w, "RichBuffer")->toPlainText().isEmpty());
        QVERIFY(child<QTextEdit>(*w, "MainBuffer")->toPlainText().isEmpty());
        child<QTabWidget>(*w, "PageControl1")->hide();
        child<QTabWidget>(*w, "PageControl2")->setCurrentIndex(0);
        QVERIFY(child<QTabWidget>(*w, "PageControl1")->isVisible());
    }

    // The scroll-bar item, from the menu bar or the text area's own menu,
    // toggles; twice leaves everything as it was.
    void scrollBarItemTwiceLeavesEverythingAsItWas() {
        auto w = open();
        QVERIFY(w);
        auto state = [&w] {
            return QVariantList{w->settings().HorBarFlg, int(memo(*w)->lineWrapMode()),
                                int(memo(*w)->horizontalScrollBarPolicy()),
                                int(memo(*w)->verticalScrollBarPolicy())};
        };
        const QVariantList before = state();
        QCOMPARE(before.at(0).toBool(), false);
        child<QAction>(*w, "HorBarItem")->trigger();
        const QVariantList toggled = state();
        QCOMPARE(toggled, (QVariantList{true, int(QPlainTextEdit::NoWrap),
                                        int(Qt::ScrollBarAlwaysOn), int(Qt::ScrollBarAlwaysOn)}));
        child<QAction>(*w, "HorBarPopItem")->trigger();
        QCOMPARE(state(), before);

        // On the training page only the flag changes.
        child<QTabWidget>(*w, "PageControl2")->setCurrentIndex(1);
        child<QAction>(*w, "HorBarItem")->trigger();
        QVERIFY(w->settings().HorBarFlg);
        QCOMPARE(memo(*w)->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }

    // Typed characters go through the panel that serves the field: the
    // Hangul panel for the text area and for reading Hangul in the
    // pronunciation line, nothing in kana mode, the IPA panel otherwise.
    // Typed characters reach the Hangul panel where it serves the field: q
    // picks ㄱ, q again ㅏ, 2 chooses 가 and the space passes.
    void typedCharactersGoThroughThePanel_data() {
        QTest::addColumn<QByteArray>("rng");
        QTest::addColumn<bool>("memo");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text area") << QByteArray() << true << "가 ";
        QTest::newRow("text area, system input method")
            << QByteArray("MicroIMEFlg,1\r\n") << true << "qq2 ";
        QTest::newRow("line, reading Hangul") << QByteArray("YHangulFlg,1\r\n") << false << "가 ";
        QTest::newRow("line, kana")
            << QByteArray("YHangulFlg,0\r\nKanaFlg,1\r\n") << false << "qq2 ";
        QTest::newRow("line, IPA") << QByteArray("YHangulFlg,0\r\n") << false << "qq2 ";
    }
    void typedCharactersGoThroughThePanel() {
        QFETCH(QByteArray, rng);
        QFETCH(bool, memo);
        QFETCH(QString, expected);
        auto w = open(rng);
        QVERIFY(w);
        QWidget* field = memo ? static_cast<QWidget*>(::memo(*w)) : line(*w);
        field->setFocus();
        type(field, QStringLiteral("qq2 "));
        const QString text = memo ? ::memo(*w)->toPlainText() : line(*w)->text();
        QCOMPARE(text, expected);
    }

    // A panel click inserts into the pronunciation line while it has the
    // focus, else into the text area.
    void panelChoicesGoToTheFocusedField() {
        auto w = open("YHangulFlg,1\r\n");
        QVERIFY(w);
        kirogi::THanInputPanel* han = hanPanel(*w);
        line(*w)->setFocus();
        han->logic().FstSpProc(0);
        han->logic().SndSpProc(0);
        han->logic().HanCandImgBtnClick(0);
        QCOMPARE(line(*w)->text(), QStringLiteral("가"));
        child<QComboBox>(*w, "ComboBox2")->setFocus();
        han->logic().HanCandImgBtnClick(1);
        QCOMPARE(::memo(*w)->toPlainText(), QStringLiteral("각"));
    }

    // In IPA mode a key that opens a candidate list turns the line pink until
    // a candidate is chosen.
    void ipaCandidateListColoursTheLine() {
        auto w = open("YHangulFlg,0\r\n");
        QVERIFY(w);
        FakeIpaPanel ipa;
        w->SetIpaPanel(&ipa);
        line(*w)->setFocus();
        QCOMPARE(child<QTabWidget>(*w, "PageControl3")->currentIndex(), 1);
        type(line(*w), QStringLiteral("kA"));
        QCOMPARE(line(*w)->text(), QStringLiteral("k"));
        QCOMPARE(base(line(*w)), QColor(255, 228, 225));
        type(line(*w), QStringLiteral("1"));
        QCOMPARE(line(*w)->text(), QStringLiteral("kə"));
        QCOMPARE(base(line(*w)), QColor(Qt::white));
        w->SetIpaPanel(nullptr);
    }

    // F3 switches the panel's keyboard operation with a hint in the status
    // bar, F11 the jamo mode; neither acts while the system's input method
    // is chosen.
    void f3AndF11WorkThePanel() {
        auto w = open();
        QVERIFY(w);
        kirogi::THanInputPanel* han = hanPanel(*w);
        auto* status = w->findChild<QLabel*>("StatusPanel1");
        ::memo(*w)->setFocus();
        QTest::keyClick(::memo(*w), Qt::Key_F3);
        QVERIFY(!han->KirogiFlg());
        QCOMPARE(status->text(),
                 QStringLiteral("⇒キロギ操作モードに戻すにはF3キーを押して下さい。（トグルです）"));
        QTest::keyClick(::memo(*w), Qt::Key_F3);
        QVERIFY(han->KirogiFlg());
        QVERIFY(status->text().startsWith(
            QStringLiteral("⇒英数字はF3キー、初声・中声切替は数字１キー、")));
        QVERIFY(!status->text().contains(QStringLiteral("F12")));
        QTest::keyClick(::memo(*w), Qt::Key_F11);
        QVERIFY(han->JamoFlg());
        QTest::keyClick(::memo(*w), Qt::Key_F11);
        QVERIFY(!han->JamoFlg());

        auto ime = open("MicroIMEFlg,1\r\n");
        QVERIFY(ime);
        kirogi::THanInputPanel* han2 = hanPanel(*ime);
        ::memo(*ime)->setFocus();
        QTest::keyClick(::memo(*ime), Qt::Key_F3);
        QTest::keyClick(::memo(*ime), Qt::Key_F11);
        QVERIFY(han2->KirogiFlg());
        QVERIFY(!han2->JamoFlg());
    }

    // A change between reading Hangul and IPA: the IPA tab, the line's font
    // and the word list's column follow, and the line is emptied.
    void changePronunFollowsTheNotation() {
        auto w = open();
        QVERIFY(w);
        auto* header = child<QTableWidget>(*w, "ListView1")->horizontalHeaderItem(2);
        const struct {
            bool yhangul;
            const char* family;
            const char* column;
        } cases[] = {{false, "Segoe UI", "発音記号"}, {true, "Malgun Gothic", "Yハングル"}};
        for (const auto& c : cases) {
            line(*w)->setText(QStringLiteral("x"));
            w->settings().YHangulFlg = c.yhangul;
            w->ChangePronun();
            QCOMPARE(child<QTabWidget>(*w, "PageControl3")->isTabVisible(1), !c.yhangul);
            QCOMPARE(line(*w)->font().family(), QString::fromUtf8(c.family));
            QCOMPARE(line(*w)->font().pointSize(), 15);
            QVERIFY(line(*w)->text().isEmpty());
            QCOMPARE(header->text(), QString::fromUtf8(c.column));
        }
    }

    // F2 empties both fields and both buffers, and undo brings the Korean
    // text back, as it does after the training page emptied it; F12 closes
    // the window.
    void f2ClearsAndF12Closes() {
        auto w = open();
        QVERIFY(w);
        memo(*w)->setPlainText(QStringLiteral("가"));
        line(*w)->setText(QStringLiteral("가"));
        child<QTextEdit>(*w, "MainBuffer")->setPlainText(QStringLiteral("가"));
        memo(*w)->setFocus();
        QTest::keyClick(memo(*w), Qt::Key_F2);
        QVERIFY(memo(*w)->toPlainText().isEmpty());
        QVERIFY(line(*w)->text().isEmpty());
        QVERIFY(child<QTextEdit>(*w, "MainBuffer")->toPlainText().isEmpty());
        QTest::keyClick(memo(*w), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memo(*w)->toPlainText(), QStringLiteral("가"));

        auto* pages = child<QTabWidget>(*w, "PageControl2");
        pages->setCurrentIndex(1);
        QVERIFY(memo(*w)->toPlainText().isEmpty());
        pages->setCurrentIndex(0);
        memo(*w)->setFocus();
        QTest::keyClick(memo(*w), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memo(*w)->toPlainText(), QStringLiteral("가"));

        QTest::keyClick(memo(*w), Qt::Key_F12);
        QVERIFY(!w->isVisible());
    }

    // Korean text is drawn in the Korean font family wherever it is typed or
    // shown, so that Hanja take their Korean forms; the lab's fields are as
    // readable as the text area's neighbours.
    void koreanFieldsUseTheKoreanFamily() {
        if (!QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK KR")))
            QSKIP("Noto Sans CJK KR is not installed");
        auto w = open("YHangulFlg,1\r\n");
        QVERIFY(w);
        for (const char* name :
             {"MainMemo", "Edit1", "LabeledEdit9", "LabeledEdit5", "Edit4", "Edit5"}) {
            const QString family = QFontInfo(child<QWidget>(*w, name)->font()).family();
            QVERIFY2(family == QStringLiteral("Noto Sans CJK KR"),
                     qPrintable(QString::fromLatin1(name) + QLatin1Char(' ') + family));
        }
        for (const char* name : {"LabeledEdit9", "LabeledEdit5", "LabeledEdit6", "LabeledEdit7"})
            QVERIFY(QFontInfo(child<QWidget>(*w, name)->font()).pixelSize() >= 15);
    }

    // A long text and its conversion arrive whole: in the pronunciation line,
    // in the lab's fields and on the clipboard of a transfer.
    void longConversionsArriveWhole() {
        auto w = open("TransIndex,3\r\nAutoPasteFlg,0\r\n");
        QVERIFY(w);
        QString korean;
        while (korean.size() < 200000)
            korean += QStringLiteral("학교에 갔습니다 ");
        memo(*w)->setPlainText(korean);
        memo(*w)->setFocus();
        QTest::keyClick(memo(*w), Qt::Key_F7);
        const kirogi::PronunResult& r = w->lastPronun();
        QVERIFY(r.GloIpa.size() > 200000);
        QCOMPARE(line(*w)->text().size(), qsizetype(r.GloIpa.size()));

        line(*w)->setFocus();
        QTest::keyClick(line(*w), Qt::Key_F9);
        QTRY_COMPARE(QGuiApplication::clipboard()->text().size(), qsizetype(r.GloIpa.size()));

        child<QTabWidget>(*w, "PageControl1")->setCurrentIndex(2);
        QCOMPARE(child<QLineEdit>(*w, "LabeledEdit9")->text().size(), korean.size());
        child<QToolButton>(*w, "CvBtn")->click();
        QCOMPARE(child<QLineEdit>(*w, "LabeledEdit5")->text().size(),
                 qsizetype(w->lastPronun().GloYomih.size()));
        QCOMPARE(child<QLineEdit>(*w, "LabeledEdit7")->text().size(),
                 qsizetype(w->lastPronun().GloIpa.size()));
    }

    // The font list, the font and size boxes, bold and kana mode.
    void fontControls() {
        auto w = open("NarrowFontFlg,1\r\n");
        QVERIFY(w);
        const QStringList korean = QFontDatabase::families(QFontDatabase::Korean);
        QStringList narrowed;
        for (int i = 0; i < child<QComboBox>(*w, "ComboBox1")->count(); ++i)
            narrowed << child<QComboBox>(*w, "ComboBox1")->itemText(i);
        for (const QString& f : narrowed)
            QVERIFY2(korean.contains(f), qPrintable(f));
        QCOMPARE(child<QComboBox>(*w, "ComboBox1")->currentText(), QStringLiteral("Malgun Gothic"));

        child<QCheckBox>(*w, "CheckBox2")->click();
        QVERIFY(!w->settings().NarrowFontFlg);
        QVERIFY(child<QComboBox>(*w, "ComboBox1")->count() >= narrowed.size());
        QVERIFY(child<QComboBox>(*w, "ComboBox1")->findText(QStringLiteral("DejaVu Sans")) >= 0 ||
                !QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
        QCOMPARE(child<QComboBox>(*w, "ComboBox1")->currentText(), QStringLiteral("Malgun Gothic"));

        // A name of the list becomes the text area's font; other text does
        // not. A typed name keeps its keys in the box, also where a shorter
        // name of the list matched on the way ("DejaVu Sans" before
        // "DejaVu Sans Mono").
        const QString chosen = child<QComboBox>(*w, "ComboBox1")->itemText(0);
        child<QComboBox>(*w, "ComboBox1")->setFocus();
        child<QComboBox>(*w, "ComboBox1")->lineEdit()->selectAll();
        QTest::keyClicks(child<QComboBox>(*w, "ComboBox1"), QStringLiteral("NoSuchFont"));
        QCOMPARE(memo(*w)->font().family(), QStringLiteral("Malgun Gothic"));
        if (child<QComboBox>(*w, "ComboBox1")->findText(QStringLiteral("DejaVu Sans Mono")) >= 0) {
            child<QComboBox>(*w, "ComboBox1")->lineEdit()->selectAll();
            QTest::keyClicks(child<QComboBox>(*w, "ComboBox1"), QStringLiteral("DejaVu Sans Mono"));
            QCOMPARE(memo(*w)->font().family(), QStringLiteral("DejaVu Sans Mono"));
            QVERIFY(memo(*w)->toPlainText().isEmpty());
        }
        child<QComboBox>(*w, "ComboBox1")->setCurrentIndex(0);
        emit child<QComboBox>(*w, "ComboBox1")->textActivated(chosen);
        QCOMPARE(memo(*w)->font().family(), chosen);
        QCOMPARE(w->settings().UsrMainFont, chosen.toStdU16String());
        QVERIFY(memo(*w)->hasFocus());

        // Sizes: a number changes the size, other text keeps it. Typing a
        // number of two digits keeps the keys in the box.
        memo(*w)->setPlainText(QStringLiteral("가"));
        for (const char* text : {"abc", "0", "-3"}) {
            child<QComboBox>(*w, "ComboBox2")->setFocus();
            child<QComboBox>(*w, "ComboBox2")->lineEdit()->selectAll();
            QTest::keyClicks(child<QComboBox>(*w, "ComboBox2"), QString::fromLatin1(text));
        }
        QCOMPARE(w->settings().UsrMainFontSize, 18);
        child<QComboBox>(*w, "ComboBox2")->lineEdit()->selectAll();
        QTest::keyClicks(child<QComboBox>(*w, "ComboBox2"), QStringLiteral("24"));
        QCOMPARE(w->settings().UsrMainFontSize, 24);
        QCOMPARE(memo(*w)->font().pointSize(), 24);
        QCOMPARE(memo(*w)->toPlainText(), QStringLiteral("가"));
        QVERIFY(child<QComboBox>(*w, "ComboBox2")->hasFocus());
        child<QComboBox>(*w, "ComboBox2")
            ->setCurrentIndex(child<QComboBox>(*w, "ComboBox2")->findText(QStringLiteral("36")));
        emit child<QComboBox>(*w, "ComboBox2")->textActivated(QStringLiteral("36"));
        QCOMPARE(w->settings().UsrMainFontSize, 36);
        QVERIFY(memo(*w)->hasFocus());

        child<QCheckBox>(*w, "CheckBox3")->click();
        QVERIFY(memo(*w)->font().bold());
        QVERIFY(child<QTextEdit>(*w, "MainBuffer")->font().bold());

        line(*w)->setText(QStringLiteral("x"));
        child<QCheckBox>(*w, "CheckBox7")->click();
        QVERIFY(w->settings().KanaFlg);
        QVERIFY(line(*w)->text().isEmpty());
        QCOMPARE(line(*w)->font().family(), QStringLiteral("Yu Gothic UI"));
    }

    // Started with the list not narrowed, the list holds every font.
    void unnarrowedListAtStartHoldsEveryFont() {
        auto w = open("NarrowFontFlg,0\r\n");
        QVERIFY(w);
        QVERIFY(!child<QCheckBox>(*w, "CheckBox2")->isChecked());
        QCOMPARE(child<QComboBox>(*w, "ComboBox1")->count(), QFontDatabase::families().size());
    }

    // The edit menu offers only the commands that apply to the field.
    void editMenuFollowsTheField() {
        auto w = open();
        QVERIFY(w);
        auto* menu = w->findChild<QMenu*>("EditMenu");
        QVERIFY(menu);
        auto item = [menu](const char* name) { return menu->findChild<QAction*>(name); };
        QGuiApplication::clipboard()->clear();
        memo(*w)->setPlainText(QStringLiteral("학교"));
        memo(*w)->setFocus();
        emit menu->aboutToShow();
        QVERIFY(!item("EditCut")->isEnabled());
        QVERIFY(!item("EditCopy")->isEnabled());
        QVERIFY(!item("EditPaste")->isEnabled());
        QVERIFY(item("EditSelectAll")->isEnabled());
        item("EditSelectAll")->trigger();
        emit menu->aboutToShow();
        QVERIFY(item("EditCut")->isEnabled());
        item("EditCopy")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("학교"));
        item("EditDelete")->trigger();
        QVERIFY(memo(*w)->toPlainText().isEmpty());
        emit menu->aboutToShow();
        QVERIFY(item("EditUndo")->isEnabled());
        QVERIFY(item("EditPaste")->isEnabled());
    }

    // F10 writes the report of the last conversion beside its style sheet,
    // logo and rule pages and asks the desktop to open it. The user's text
    // reaches the page as text, never as markup.
    void f10WritesTheReportAndOpensIt() {
        auto w = open();
        QVERIFY(w);
        const fs::path sys = w->folders().SysFolder;
        const QString text = QStringLiteral("<b>학교 & \"책\"</b>");
        memo(*w)->setPlainText(text);
        memo(*w)->setFocus();
        // A style sheet left by an older version is brought up to date.
        writeFile(sys / "quorel3.css", "p { color: green }");
        QTest::keyClick(memo(*w), Qt::Key_F7);
        QTest::keyClick(memo(*w), Qt::Key_F10);
        QCOMPARE(
            kirogi::test::readFile(sys / "quorel3.css"),
            kirogi::test::readFile(fs::path(KIROGI_SOURCE_DATA_DIR) / "report" / "quorel3.css"));
        QVERIFY(boxes_.shown.empty());
        QCOMPARE(desktop_.opened.size(), std::size_t(1));
        QCOMPARE(desktop_.opened[0], sys / "StepFile.html");
        for (const char* f : {"quorel3.css", "logo_8A.png", "general.html", "renonka.html"})
            QVERIFY2(fs::exists(sys / f), f);

        const QString page = readUtf16File(sys / "StepFile.html");
        QVERIFY(page.endsWith(QStringLiteral("</html>\r\n")));
        QTextDocument shown;
        shown.setHtml(page);
        const QString visible = shown.toPlainText();
        QVERIFY2(visible.contains(text), qPrintable(visible));
        QVERIFY(!page.contains(QStringLiteral("<b>")));
    }

    // Before any conversion the report is written with empty texts; a page
    // that cannot be written is reported and nothing is opened; a browser
    // that does not start is reported with the page's path.
    void reportFailures() {
        auto w = open();
        QVERIFY(w);
        const fs::path sys = w->folders().SysFolder;
        memo(*w)->setFocus();
        QTest::keyClick(memo(*w), Qt::Key_F10);
        const QString page = readUtf16File(sys / "StepFile.html");
        QVERIFY(page.contains(QStringLiteral("<span class=\"ko2\"></span>")));
        QVERIFY(!page.contains(QStringLiteral("process_name")));
        QCOMPARE(desktop_.opened.size(), std::size_t(1));

        desktop_.accept = false;
        QTest::keyClick(memo(*w), Qt::Key_F10);
        QCOMPARE(boxes_.shown.size(), std::size_t(1));
        QVERIFY(QString::fromStdU16String(boxes_.shown[0].text)
                    .contains(QStringLiteral("StepFile.html")));

        boxes_.shown.clear();
        desktop_.opened.clear();
        fs::remove(sys / "StepFile.html");
        fs::create_directory(sys / "StepFile.html");
        writeFile(sys / "StepFile.html" / "keep", "x");
        QTest::keyClick(memo(*w), Qt::Key_F10);
        QCOMPARE(boxes_.shown.size(), std::size_t(1));
        QCOMPARE(boxes_.shown[0].kind, RecordingMessageBoxes::Kind::Warning);
        QVERIFY(desktop_.opened.empty());
    }
};

KIROGI_UI_TEST(MainCommandsTest);
#include "main_commands_test.moc"
