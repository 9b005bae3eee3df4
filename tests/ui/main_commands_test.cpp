// The main window's commands: the function keys, the pronunciation line and
// the lab, page changes, the scroll-bar item, the font controls, the edit
// menu and the step report.
#include "shell/desktop.h"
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

// A stand-in Hangul panel: q is swallowed, w becomes 가, everything else
// passes; it records the flags the window sets.
class FakeHanPanel : public kirogi::HanPanelHooks {
public:
    void HanOpe(char16_t& key) override {
        if (key == u'q') key = 0;
        if (key == u'w') key = u'가';
    }
};

// A stand-in IPA panel: A opens a list (and is swallowed), 1 chooses ə into
// the field and closes it.
class FakeIpaPanel : public kirogi::IpaPanelHooks {
public:
    QLineEdit* field = nullptr;
    bool open = false;
    void IPAKeyPress(char16_t& key) override {
        if (!open && key == u'A') {
            open = true;
            key = 0;
        } else if (open && key == u'1') {
            field->insert(QStringLiteral("ə"));
            open = false;
            key = 0;
        }
    }
    bool TriggerFlg() const override { return open; }
};

QColor base(const QWidget* w) {
    return w->palette().color(QPalette::Base);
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
        QTest::newRow("F1 kanji") << int(Qt::Key_F1) << false << 0 << QStringList{"SpeedButton12"};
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
        w->PageControl1->setCurrentIndex(lowerPage);
        w->MainMemo->setFocus();
        KeyRecorder reached;
        w->MainMemo->installEventFilter(&reached);
        QSignalSpy spy(w.get(), &TMainFrm::laterCommand);
        QTest::keyClick(w->MainMemo, Qt::Key(key));
        QCOMPARE(later(spy), commands);
        QCOMPARE(reached.keys, QList<int>{key});
    }

    // F7 converts the lab's line on the lab page and the Korean text area
    // elsewhere; the tool bar's 変換 always converts the text area, and the
    // report follows whichever conversion ran last.
    void f7ConvertsTheLabOnItsPageAndTheTextAreaElsewhere() {
        auto w = open();
        QVERIFY(w);
        w->MainMemo->setPlainText(QStringLiteral("학교에 갔습니다"));
        w->MainMemo->setFocus();
        QTest::keyClick(w->MainMemo, Qt::Key_F7);
        QCOMPARE(w->Edit1->text(), QString::fromStdU16String(w->lastPronun().GloYomih));
        QVERIFY(!w->Edit1->text().isEmpty());
        QCOMPARE(w->lastPronun().trace.StepStr[0], u"학교에 갔습니다");

        // Turning to the lab brings the text over and empties the results.
        w->PronLab->LabeledEdit5->setText(QStringLiteral("old"));
        w->PageControl1->setCurrentIndex(2);
        QCOMPARE(w->PronLab->LabeledEdit9->text(), QStringLiteral("학교에 갔습니다"));
        QCOMPARE(w->PronLab->LabeledEdit9->cursorPosition(), 8);
        QVERIFY(w->PronLab->LabeledEdit5->text().isEmpty());

        const QString mainLine = w->Edit1->text();
        w->PronLab->LabeledEdit9->setText(QStringLiteral("국물"));
        w->PronLab->LabeledEdit9->setFocus();
        QTest::keyClick(w->PronLab->LabeledEdit9, Qt::Key_F7);
        QCOMPARE(w->PronLab->LabeledEdit5->text(), QStringLiteral("궁물"));
        QVERIFY(!w->PronLab->LabeledEdit6->text().isEmpty());
        QVERIFY(!w->PronLab->LabeledEdit7->text().isEmpty());
        QCOMPARE(w->Edit1->text(), mainLine);
        QCOMPARE(w->lastPronun().trace.StepStr[0], u"국물");

        // 変換 on the tool bar while the lab shows: the lab keeps its fields.
        w->MainMemo->setPlainText(QStringLiteral("신라"));
        w->findChild<QToolButton*>("SpeedButton6")->click();
        QCOMPARE(w->Edit1->text(), QStringLiteral("실라"));
        QCOMPARE(w->PronLab->LabeledEdit5->text(), QStringLiteral("궁물"));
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
        w->MainMemo->setPlainText(QStringLiteral("한국어"));
        w->MainMemo->setFocus();
        QTest::keyClick(w->MainMemo, Qt::Key_F7);
        const kirogi::LastPronun& r = w->lastPronun();
        const std::u16string& want = expected == "kana"   ? r.GloKana
                                     : expected == "yomi" ? r.GloYomih
                                                          : r.GloIpa;
        QCOMPARE(w->Edit1->text(), QString::fromStdU16String(want));
        QCOMPARE(r.GloYomih, u"한구거");
        QCOMPARE(r.GloKana, u"ハングゴ");
    }

    // The lab's Enter, copy, paste and clear, and the colour of its result
    // fields.
    void labFieldsAndButtons() {
        auto w = open();
        QVERIFY(w);
        kirogi::TPronLab* lab = w->PronLab;
        w->PageControl1->setCurrentIndex(2);
        const QColor face = QApplication::palette().color(QPalette::Button);
        QCOMPARE(base(lab->LabeledEdit5), face);

        lab->LabeledEdit9->setText(QStringLiteral("값"));
        lab->LabeledEdit9->setFocus();
        QTest::keyClick(lab->LabeledEdit9, Qt::Key_Return);
        QCOMPARE(lab->LabeledEdit5->text(), QStringLiteral("갑"));
        QCOMPARE(lab->LabeledEdit9->text(), QStringLiteral("값"));
        for (QLineEdit* result : {lab->LabeledEdit5, lab->LabeledEdit6, lab->LabeledEdit7})
            QCOMPARE(base(result), QColor(Qt::white));

        // Enter in an empty input field changes nothing.
        lab->LabeledEdit9->clear();
        QTest::keyClick(lab->LabeledEdit9, Qt::Key_Enter);
        QCOMPARE(lab->LabeledEdit5->text(), QStringLiteral("갑"));
        QCOMPARE(w->lastPronun().trace.StepStr[0], u"값");

        // Copy beside a field with text copies it; beside an empty one the
        // clipboard keeps what it held.
        QClipboard* clip = QGuiApplication::clipboard();
        w->findChild<QToolButton*>("CpBtn3")->click();
        QCOMPARE(clip->text(), QStringLiteral("갑"));
        clip->setText(QStringLiteral("keep"));
        lab->LabeledEdit6->clear();
        QCOMPARE(base(lab->LabeledEdit6), face);
        w->findChild<QToolButton*>("CpBtn1")->click();
        QCOMPARE(clip->text(), QStringLiteral("keep"));

        // Paste replaces the selection and leaves the caret at the end.
        clip->setText(QStringLiteral("학교"));
        lab->LabeledEdit9->setText(QStringLiteral("XY"));
        lab->LabeledEdit9->setSelection(0, 1);
        w->findChild<QToolButton*>("SpeedButton15")->click();
        QCOMPARE(lab->LabeledEdit9->text(), QStringLiteral("학교Y"));
        QCOMPARE(lab->LabeledEdit9->cursorPosition(), 3);
        QVERIFY(lab->LabeledEdit9->hasFocus());

        w->findChild<QToolButton*>("SpeedButton16")->click();
        for (QLineEdit* e :
             {lab->LabeledEdit9, lab->LabeledEdit5, lab->LabeledEdit6, lab->LabeledEdit7})
            QVERIFY(e->text().isEmpty());
        QVERIFY(lab->LabeledEdit9->hasFocus());
    }

    // Choosing "入力練習" empties both text fields and both buffers; back on
    // "文字入力" the lower pages are shown.
    void choosingTheTrainingPageClearsBothFields() {
        auto w = open();
        QVERIFY(w);
        w->MainMemo->setPlainText(QStringLiteral("학교"));
        w->Edit1->setText(QStringLiteral("학꾜"));
        w->RichBuffer->setPlainText(QStringLiteral("a"));
        w->MainBuffer->setPlainText(QStringLiteral("b"));
        w->PageControl2->setCurrentIndex(1);
        QVERIFY(w->MainMemo->toPlainText().isEmpty());
        QVERIFY(w->Edit1->text().isEmpty());
        QVERIFY(w->RichBuffer->toPlainText().isEmpty());
        QVERIFY(w->MainBuffer->toPlainText().isEmpty());
        w->PageControl1->hide();
        w->PageControl2->setCurrentIndex(0);
        QVERIFY(w->PageControl1->isVisible());
    }

    // The scroll-bar item, from the menu bar or the text area's own menu,
    // toggles; twice leaves everything as it was.
    void scrollBarItemTwiceLeavesEverythingAsItWas() {
        auto w = open();
        QVERIFY(w);
        auto state = [&w] {
            return QVariantList{w->settings().HorBarFlg, int(w->MainMemo->lineWrapMode()),
                                int(w->MainMemo->horizontalScrollBarPolicy()),
                                int(w->MainMemo->verticalScrollBarPolicy())};
        };
        const QVariantList before = state();
        QCOMPARE(before.at(0).toBool(), false);
        w->HorBarItem->trigger();
        const QVariantList toggled = state();
        QCOMPARE(toggled, (QVariantList{true, int(QPlainTextEdit::NoWrap),
                                        int(Qt::ScrollBarAlwaysOn), int(Qt::ScrollBarAlwaysOn)}));
        w->HorBarPopItem->trigger();
        QCOMPARE(state(), before);

        // On the training page only the flag changes.
        w->PageControl2->setCurrentIndex(1);
        w->HorBarItem->trigger();
        QVERIFY(w->settings().HorBarFlg);
        QCOMPARE(w->MainMemo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }

    // Typed characters go through the panel that serves the field: the
    // Hangul panel for the text area and for reading Hangul in the
    // pronunciation line, nothing in kana mode, the IPA panel otherwise.
    void typedCharactersGoThroughThePanel_data() {
        QTest::addColumn<QByteArray>("rng");
        QTest::addColumn<bool>("memo");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text area") << QByteArray() << true << "가e";
        QTest::newRow("text area, system input method")
            << QByteArray("MicroIMEFlg,1\r\n") << true << "qwe";
        QTest::newRow("line, reading Hangul") << QByteArray("YHangulFlg,1\r\n") << false << "가e";
        QTest::newRow("line, kana")
            << QByteArray("YHangulFlg,0\r\nKanaFlg,1\r\n") << false << "qwe";
        QTest::newRow("line, IPA") << QByteArray("YHangulFlg,0\r\n") << false << "qwe";
    }
    void typedCharactersGoThroughThePanel() {
        QFETCH(QByteArray, rng);
        QFETCH(bool, memo);
        QFETCH(QString, expected);
        auto w = open(rng);
        QVERIFY(w);
        FakeHanPanel han;
        w->SetHanPanel(&han);
        QWidget* field = memo ? static_cast<QWidget*>(w->MainMemo) : w->Edit1;
        field->setFocus();
        type(field, QStringLiteral("qwe"));
        const QString text = memo ? w->MainMemo->toPlainText() : w->Edit1->text();
        QCOMPARE(text, expected);
        w->SetHanPanel(nullptr);
    }

    // In IPA mode a key that opens a candidate list turns the line pink until
    // a candidate is chosen.
    void ipaCandidateListColoursTheLine() {
        auto w = open("YHangulFlg,0\r\n");
        QVERIFY(w);
        FakeIpaPanel ipa;
        ipa.field = w->Edit1;
        w->SetIpaPanel(&ipa);
        w->Edit1->setFocus();
        QCOMPARE(w->PageControl3->currentIndex(), 1);
        type(w->Edit1, QStringLiteral("kA"));
        QCOMPARE(w->Edit1->text(), QStringLiteral("k"));
        QCOMPARE(base(w->Edit1), QColor(255, 228, 225));
        type(w->Edit1, QStringLiteral("1"));
        QCOMPARE(w->Edit1->text(), QStringLiteral("kə"));
        QCOMPARE(base(w->Edit1), QColor(Qt::white));
        w->SetIpaPanel(nullptr);
    }

    // F3 switches the panel's keyboard operation with a hint in the status
    // bar, F11 the jamo mode; neither acts while the system's input method
    // is chosen.
    void f3AndF11WorkThePanel() {
        auto w = open();
        QVERIFY(w);
        kirogi::HanPanelHooks han;
        w->SetHanPanel(&han);
        auto* status = w->findChild<QLabel*>("StatusPanel1");
        w->MainMemo->setFocus();
        QTest::keyClick(w->MainMemo, Qt::Key_F3);
        QVERIFY(!han.KirogiFlg());
        QCOMPARE(status->text(),
                 QStringLiteral("⇒キロギ操作モードに戻すにはF3キーを押して下さい。（トグルです）"));
        QTest::keyClick(w->MainMemo, Qt::Key_F3);
        QVERIFY(han.KirogiFlg());
        QVERIFY(status->text().startsWith(
            QStringLiteral("⇒英数字はF3キー、初声・中声切替は数字１キー、")));
        QVERIFY(!status->text().contains(QStringLiteral("F12")));
        QTest::keyClick(w->MainMemo, Qt::Key_F11);
        QVERIFY(han.JamoFlg());
        QTest::keyClick(w->MainMemo, Qt::Key_F11);
        QVERIFY(!han.JamoFlg());
        w->SetHanPanel(nullptr);

        auto ime = open("MicroIMEFlg,1\r\n");
        QVERIFY(ime);
        kirogi::HanPanelHooks han2;
        ime->SetHanPanel(&han2);
        ime->MainMemo->setFocus();
        QTest::keyClick(ime->MainMemo, Qt::Key_F3);
        QTest::keyClick(ime->MainMemo, Qt::Key_F11);
        QVERIFY(han2.KirogiFlg());
        QVERIFY(!han2.JamoFlg());
        ime->SetHanPanel(nullptr);
    }

    // A change between reading Hangul and IPA: the IPA tab, the line's font
    // and the word list's column follow, and the line is emptied.
    void changePronunFollowsTheNotation() {
        auto w = open();
        QVERIFY(w);
        auto* header = w->ListView1->horizontalHeaderItem(2);
        const struct {
            bool yhangul;
            const char* family;
            const char* column;
        } cases[] = {{false, "Segoe UI", "発音記号"}, {true, "Malgun Gothic", "Yハングル"}};
        for (const auto& c : cases) {
            w->Edit1->setText(QStringLiteral("x"));
            w->settings().YHangulFlg = c.yhangul;
            w->ChangePronun();
            QCOMPARE(w->PageControl3->isTabVisible(1), !c.yhangul);
            QCOMPARE(w->Edit1->font().family(), QString::fromUtf8(c.family));
            QCOMPARE(w->Edit1->font().pointSize(), 15);
            QVERIFY(w->Edit1->text().isEmpty());
            QCOMPARE(header->text(), QString::fromUtf8(c.column));
        }
    }

    // F2 empties both fields and both buffers; F12 closes the window.
    void f2ClearsAndF12Closes() {
        auto w = open();
        QVERIFY(w);
        w->MainMemo->setPlainText(QStringLiteral("가"));
        w->Edit1->setText(QStringLiteral("가"));
        w->MainBuffer->setPlainText(QStringLiteral("가"));
        w->MainMemo->setFocus();
        QTest::keyClick(w->MainMemo, Qt::Key_F2);
        QVERIFY(w->MainMemo->toPlainText().isEmpty());
        QVERIFY(w->Edit1->text().isEmpty());
        QVERIFY(w->MainBuffer->toPlainText().isEmpty());
        QTest::keyClick(w->MainMemo, Qt::Key_F12);
        QVERIFY(!w->isVisible());
    }

    // The font list, the font and size boxes, bold and kana mode.
    void fontControls() {
        auto w = open("NarrowFontFlg,1\r\n");
        QVERIFY(w);
        const QStringList korean = QFontDatabase::families(QFontDatabase::Korean);
        QStringList narrowed;
        for (int i = 0; i < w->ComboBox1->count(); ++i)
            narrowed << w->ComboBox1->itemText(i);
        for (const QString& f : narrowed)
            QVERIFY2(korean.contains(f), qPrintable(f));
        QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("Malgun Gothic"));

        w->CheckBox2->click();
        QVERIFY(!w->settings().NarrowFontFlg);
        QVERIFY(w->ComboBox1->count() >= narrowed.size());
        QVERIFY(w->ComboBox1->findText(QStringLiteral("DejaVu Sans")) >= 0 ||
                !QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
        QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("Malgun Gothic"));

        // A name of the list becomes the text area's font; other text does
        // not. A typed name keeps its keys in the box, also where a shorter
        // name of the list matched on the way ("DejaVu Sans" before
        // "DejaVu Sans Mono").
        const QString chosen = w->ComboBox1->itemText(0);
        w->ComboBox1->setFocus();
        w->ComboBox1->lineEdit()->selectAll();
        QTest::keyClicks(w->ComboBox1, QStringLiteral("NoSuchFont"));
        QCOMPARE(w->MainMemo->font().family(), QStringLiteral("Malgun Gothic"));
        if (w->ComboBox1->findText(QStringLiteral("DejaVu Sans Mono")) >= 0) {
            w->ComboBox1->lineEdit()->selectAll();
            QTest::keyClicks(w->ComboBox1, QStringLiteral("DejaVu Sans Mono"));
            QCOMPARE(w->MainMemo->font().family(), QStringLiteral("DejaVu Sans Mono"));
            QVERIFY(w->MainMemo->toPlainText().isEmpty());
        }
        w->ComboBox1->setCurrentIndex(0);
        emit w->ComboBox1->textActivated(chosen);
        QCOMPARE(w->MainMemo->font().family(), chosen);
        QCOMPARE(w->settings().UsrMainFont, chosen.toStdU16String());
        QVERIFY(w->MainMemo->hasFocus());

        // Sizes: a number changes the size, other text keeps it. Typing a
        // number of two digits keeps the keys in the box.
        w->MainMemo->setPlainText(QStringLiteral("가"));
        for (const char* text : {"abc", "0", "-3"}) {
            w->ComboBox2->setFocus();
            w->ComboBox2->lineEdit()->selectAll();
            QTest::keyClicks(w->ComboBox2, QString::fromLatin1(text));
        }
        QCOMPARE(w->settings().UsrMainFontSize, 18);
        w->ComboBox2->lineEdit()->selectAll();
        QTest::keyClicks(w->ComboBox2, QStringLiteral("24"));
        QCOMPARE(w->settings().UsrMainFontSize, 24);
        QCOMPARE(w->MainMemo->font().pointSize(), 24);
        QCOMPARE(w->MainMemo->toPlainText(), QStringLiteral("가"));
        QVERIFY(w->ComboBox2->hasFocus());
        w->ComboBox2->setCurrentIndex(w->ComboBox2->findText(QStringLiteral("36")));
        emit w->ComboBox2->textActivated(QStringLiteral("36"));
        QCOMPARE(w->settings().UsrMainFontSize, 36);
        QVERIFY(w->MainMemo->hasFocus());

        w->CheckBox3->click();
        QVERIFY(w->MainMemo->font().bold());
        QVERIFY(w->MainBuffer->font().bold());

        w->Edit1->setText(QStringLiteral("x"));
        w->CheckBox7->click();
        QVERIFY(w->settings().KanaFlg);
        QVERIFY(w->Edit1->text().isEmpty());
        QCOMPARE(w->Edit1->font().family(), QStringLiteral("Yu Gothic UI"));
    }

    // Started with the list not narrowed, the list holds every font.
    void unnarrowedListAtStartHoldsEveryFont() {
        auto w = open("NarrowFontFlg,0\r\n");
        QVERIFY(w);
        QVERIFY(!w->CheckBox2->isChecked());
        QCOMPARE(w->ComboBox1->count(), QFontDatabase::families().size());
    }

    // The edit menu offers only the commands that apply to the field.
    void editMenuFollowsTheField() {
        auto w = open();
        QVERIFY(w);
        auto* menu = w->findChild<QMenu*>("EditMenu");
        QVERIFY(menu);
        auto item = [menu](const char* name) { return menu->findChild<QAction*>(name); };
        QGuiApplication::clipboard()->clear();
        w->MainMemo->setPlainText(QStringLiteral("학교"));
        w->MainMemo->setFocus();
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
        QVERIFY(w->MainMemo->toPlainText().isEmpty());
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
        w->MainMemo->setPlainText(text);
        w->MainMemo->setFocus();
        // A style sheet left by an older version is brought up to date.
        writeFile(sys / "quorel3.css", "p { color: green }");
        QTest::keyClick(w->MainMemo, Qt::Key_F7);
        QTest::keyClick(w->MainMemo, Qt::Key_F10);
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
        w->MainMemo->setFocus();
        QTest::keyClick(w->MainMemo, Qt::Key_F10);
        const QString page = readUtf16File(sys / "StepFile.html");
        QVERIFY(page.contains(QStringLiteral("<span class=\"ko2\"></span>")));
        QVERIFY(!page.contains(QStringLiteral("process_name")));
        QCOMPARE(desktop_.opened.size(), std::size_t(1));

        desktop_.accept = false;
        QTest::keyClick(w->MainMemo, Qt::Key_F10);
        QCOMPARE(boxes_.shown.size(), std::size_t(1));
        QVERIFY(QString::fromStdU16String(boxes_.shown[0].text)
                    .contains(QStringLiteral("StepFile.html")));

        boxes_.shown.clear();
        desktop_.opened.clear();
        fs::remove(sys / "StepFile.html");
        fs::create_directory(sys / "StepFile.html");
        writeFile(sys / "StepFile.html" / "keep", "x");
        QTest::keyClick(w->MainMemo, Qt::Key_F10);
        QCOMPARE(boxes_.shown.size(), std::size_t(1));
        QCOMPARE(boxes_.shown[0].kind, RecordingMessageBoxes::Kind::Warning);
        QVERIFY(desktop_.opened.empty());
    }
};

KIROGI_UI_TEST(MainCommandsTest);
#include "main_commands_test.moc"
