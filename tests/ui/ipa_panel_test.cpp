// The IPA panel in the main window: real key events into the pronunciation
// line Edit1 in IPA mode, the panel's buttons and cells, the training page
// that blocks insertion, legibility of every symbol and information line,
// and two panels side by side.
#include "platform/qt_text.h"
#include "tables/ipa_symbols.h"
#include "ui/ipa_input_panel.h"
#include "ui/main_window.h"
#include "ui_test_support.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

using kirogi::IpaHost;
using kirogi::TIPAInputPanel;
using kirogi::TMainFrm;
using kirogi::test::base;
using kirogi::test::child;
using kirogi::test::line;

namespace {

const QColor kPink(255, 228, 225);
const QString kA = QStringLiteral("əʌæɑɒa");
const QString kHint = QStringLiteral("●入力エリアで大文字キーをトリガーにしてPADを操作可能です。");

// One key as a keyboard gives it: "Space", "Enter", "BS", "Left", "Right",
// or a character (upper-case letters with Shift).
void press(QWidget* w, const QString& token) {
    struct Named {
        const char* name;
        Qt::Key key;
        const char* text;
    } named[] = {{"Space", Qt::Key_Space, " "},
                 {"Enter", Qt::Key_Return, "\r"},
                 {"BS", Qt::Key_Backspace, "\b"},
                 {"Left", Qt::Key_Left, ""},
                 {"Right", Qt::Key_Right, ""}};
    for (const Named& n : named) {
        if (token == QLatin1String(n.name)) {
            QTest::sendKeyEvent(QTest::Click, w, n.key, QString::fromLatin1(n.text),
                                Qt::NoModifier);
            return;
        }
    }
    const QChar c = token.at(0);
    const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, w, key, token,
                        c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
}

// The colour a cell is filled with, inside its border and away from the
// symbol.
QColor cellFill(QWidget* cell) {
    return cell->grab().toImage().pixelColor(4, 4);
}

} // namespace

class IpaPanelTest : public QObject {
    Q_OBJECT

private:
    kirogi::test::TempUser user_;
    kirogi::RecordingMessageBoxes boxes_;
    kirogi::RecordingDesktop desktop_;
    kirogi::NoForeignWindows foreign_;

    // The main window in IPA mode with the pronunciation line focused.
    std::unique_ptr<TMainFrm> open() {
        auto w = kirogi::test::openMainWindow(user_, boxes_, desktop_, foreign_,
                                              "YHangulFlg,0\r\nKanaFlg,0\r\n");
        if (w) line(*w)->setFocus();
        return w;
    }

    static TIPAInputPanel* ipa(const QObject& w) { return child<TIPAInputPanel>(w, "IPAPanel"); }

private slots:
    void initTestCase() { QVERIFY(user_.valid()); }

    void keysIntoEdit1_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("pink");
        QTest::addColumn<QString>("info");
        const QString none;
        struct Row {
            const char* tag;
            QString before;
            QStringList keys;
            QString after, list;
            int selected;
            bool pink;
            QString info;
        } rows[] = {
            {"A opens its list",
             none,
             {"A"},
             none,
             kA,
             0,
             true,
             QStringLiteral("名称：シュワー  /($0259)")},
            {"3 inserts the third", none, {"A", "3"}, "æ", none, -1, false, none},
            {"Space Space Enter",
             none,
             {"A", "Space", "Space", "Enter"},
             "æ",
             none,
             -1,
             false,
             none},
            {"Left wraps to the last",
             none,
             {"A", "Left"},
             none,
             kA,
             5,
             true,
             QStringLiteral("名称：小文字のA  /($0061)")},
            {"Left Enter", none, {"A", "Left", "Enter"}, "a", none, -1, false, none},
            {"Right wraps to the first",
             none,
             {"A", "Left", "Right"},
             none,
             kA,
             0,
             true,
             QStringLiteral("名称：シュワー  /($0259)")},
            {"lower case is typed", none, {"a"}, "a", none, -1, false, kHint},
            {"empty list", none, {"Q"}, none, none, -1, true, none},
            {"empty list, 5", none, {"Q", "5"}, none, none, -1, false, none},
            {"empty list, Space", none, {"Q", "Space"}, none, none, -1, true, none},
            {"empty list, Left", none, {"Q", "Left"}, none, none, -1, true, none},
            {"empty list, Right", none, {"Q", "Right"}, none, none, -1, true, none},
            {"empty list, Enter", none, {"Q", "Enter"}, none, none, -1, false, none},
            {"0 on a list of three", none, {"N", "0"}, none, none, -1, false, none},
            {"another key closes and is typed", none, {"E", "x"}, "x", none, -1, false, none},
            {"inserted at the caret", "kt", {"Left", "/", "2"}, "kˀt", none, -1, false, none},
            {"BS closes the list and deletes", "ab", {"A", "BS"}, "a", none, -1, false, none},
            {"Space without a list", "a", {"Space"}, "a ", none, -1, false, kHint},
        };
        for (const Row& r : rows)
            QTest::newRow(r.tag) << r.before << r.keys << r.after << r.list << r.selected << r.pink
                                 << r.info;
    }
    // A typed key reaches the panel through the line's own key handling; the
    // line is pink exactly while a keyboard list is open.
    void keysIntoEdit1() {
        QFETCH(QString, before);
        QFETCH(QStringList, keys);
        QFETCH(QString, after);
        QFETCH(QString, list);
        QFETCH(int, selected);
        QFETCH(bool, pink);
        QFETCH(QString, info);
        auto w = open();
        QVERIFY(w);
        QLineEdit* edit = line(*w);
        edit->setText(before);
        for (const QString& k : keys)
            press(edit, k);
        QCOMPARE(edit->text(), after);
        TIPAInputPanel* panel = ipa(*w);
        QCOMPARE(kirogi::toQ(panel->logic().candidates()), list);
        QCOMPARE(panel->logic().SeleIndex(), selected);
        QCOMPARE(panel->TriggerFlg(), pink);
        QCOMPARE(base(edit), pink ? kPink : QColor(Qt::white));
        QCOMPARE(panel->infoLabel(1)->text(), info);
        for (int i = 0; i < kirogi::kIpaSlots; ++i)
            QCOMPARE(panel->cell(i)->toolTip().isEmpty(), i >= list.size());
    }

    // The mouse: a key button opens its list without keyboard selection; a
    // cell inserts its symbol, stays open and shows the selection in aqua.
    void buttonAndCellInsertIntoEdit1() {
        auto w = open();
        QVERIFY(w);
        TIPAInputPanel* panel = ipa(*w);
        child<QTabWidget>(*w, "PageControl3")->setCurrentIndex(1);
        QTest::mouseClick(panel->keyButton(29), Qt::LeftButton); // N
        QVERIFY(!panel->TriggerFlg());
        QCOMPARE(kirogi::toQ(panel->logic().candidates()), QStringLiteral("ŋɲn"));
        QTest::mouseClick(panel->cell(1), Qt::LeftButton);
        QTest::mouseClick(panel->cell(0), Qt::LeftButton);
        QTest::mouseClick(panel->cell(5), Qt::LeftButton); // empty
        QCOMPARE(line(*w)->text(), QStringLiteral("ɲŋ"));
        QVERIFY(line(*w)->hasFocus());
        QCOMPARE(panel->logic().SeleIndex(), 0);
        QCOMPARE(panel->logic().CandCnt(), 3);
        QCOMPARE(cellFill(panel->cell(0)), QColor(0, 255, 255));
        QCOMPARE(cellFill(panel->cell(1)), QColor(Qt::white));
        QCOMPARE(cellFill(panel->cell(5)), panel->palette().color(QPalette::Button));
        QCOMPARE(panel->infoLabel(1)->text(), QStringLiteral("名称：エング  /($014B)"));
        QCOMPARE(base(line(*w)), QColor(Qt::white));
    }

    // "Space" and "BS" run through the line's key handling: with a keyboard
    // list Space moves the selection and BS closes it and deletes; without
    // one they type a space and delete.
    void spaceAndBsButtons() {
        auto w = open();
        QVERIFY(w);
        TIPAInputPanel* panel = ipa(*w);
        QLineEdit* edit = line(*w);
        edit->setText(QStringLiteral("ab"));
        QTest::mouseClick(panel->spaceButton(), Qt::LeftButton);
        QCOMPARE(edit->text(), QStringLiteral("ab "));
        QTest::mouseClick(panel->bsButton(), Qt::LeftButton);
        QTest::mouseClick(panel->bsButton(), Qt::LeftButton);
        QCOMPARE(edit->text(), QStringLiteral("a"));
        press(edit, QStringLiteral("A"));
        QTest::mouseClick(panel->spaceButton(), Qt::LeftButton);
        QCOMPARE(panel->logic().SeleIndex(), 1);
        QCOMPARE(edit->text(), QStringLiteral("a"));
        QCOMPARE(base(edit), kPink);
        QTest::mouseClick(panel->bsButton(), Qt::LeftButton);
        QCOMPARE(edit->text(), QString());
        QVERIFY(!panel->TriggerFlg());
        QCOMPARE(base(edit), QColor(Qt::white));
        QVERIFY(edit->hasFocus());
    }

    // Q ; X , . offer nothing: their buttons are disabled, all others work.
    void buttonsWithoutSymbolsAreDisabled() {
        auto w = open();
        QVERIFY(w);
        TIPAInputPanel* panel = ipa(*w);
        QStringList disabled;
        for (int i = 0; i < kirogi::kIpaKeyCount; ++i) {
            QToolButton* b = panel->keyButton(i);
            QCOMPARE(b->text(), QString(QChar(kirogi::IPACaps[static_cast<std::size_t>(i)].key)));
            if (!b->isEnabled()) disabled << b->text();
        }
        QCOMPARE(disabled, (QStringList{"Q", ";", "X", ",", "."}));
        QCOMPARE(panel->infoLabel(1)->text(), kHint);
        QCOMPARE(panel->infoLabel(2)->text(),
                 QStringLiteral("●発音記号を入力する場合は上部のカナチェックを外して下さい。"));
    }

    // On the training page nothing reaches the line: neither cells nor
    // "Space" and "BS".
    void nothingInsertedOnTheTrainingPage() {
        auto w = open();
        QVERIFY(w);
        TIPAInputPanel* panel = ipa(*w);
        child<QTabWidget>(*w, "PageControl2")->setCurrentIndex(1);
        QTest::mouseClick(panel->keyButton(12), Qt::LeftButton); // A
        QTest::mouseClick(panel->cell(2), Qt::LeftButton);
        QTest::mouseClick(panel->spaceButton(), Qt::LeftButton);
        QTest::mouseClick(panel->bsButton(), Qt::LeftButton);
        QCOMPARE(line(*w)->text(), QString());
        QCOMPARE(panel->logic().SeleIndex(), 0);
        child<QTabWidget>(*w, "PageControl2")->setCurrentIndex(0);
        QTest::mouseClick(panel->cell(2), Qt::LeftButton);
        QCOMPARE(line(*w)->text(), QStringLiteral("æ"));
    }

    // Ticking the kana box while a keyboard list is open closes it: the
    // line is white and takes katakana keys as typed.
    void kanaBoxClosesAnOpenList() {
        auto w = open();
        QVERIFY(w);
        press(line(*w), QStringLiteral("A"));
        QCOMPARE(base(line(*w)), kPink);
        QTest::mouseClick(child<QCheckBox>(*w, "CheckBox7"), Qt::LeftButton);
        QVERIFY(!ipa(*w)->TriggerFlg());
        QCOMPARE(ipa(*w)->logic().CandCnt(), 0);
        QCOMPARE(base(line(*w)), QColor(Qt::white));
        line(*w)->setFocus();
        press(line(*w), QStringLiteral("3"));
        QCOMPARE(line(*w)->text(), QStringLiteral("3"));
    }

    // Katakana and reading Hangul take the keys as typed.
    void otherNotationsTakeKeysAsTyped() {
        for (const char* rng :
             {"YHangulFlg,0\r\nKanaFlg,1\r\n", "YHangulFlg,1\r\nKirogiFlg,0\r\n"}) {
            auto w = kirogi::test::openMainWindow(user_, boxes_, desktop_, foreign_, rng);
            QVERIFY(w);
            line(*w)->setFocus();
            press(line(*w), QStringLiteral("A"));
            QVERIFY(!ipa(*w)->TriggerFlg());
            QCOMPARE(base(line(*w)), QColor(Qt::white));
        }
    }

    // Every symbol and the dotted circle under lone marks are in DejaVu
    // Sans, and the panel's symbol font comes out as DejaVu Sans (not its
    // Light face, which lacks some of them).
    void everySymbolIsInTheSymbolFont() {
        TIPAInputPanel panel(IpaHost::Dialog);
        const QFontInfo info(panel.symbolFont());
        QCOMPARE(info.family(), QStringLiteral("DejaVu Sans"));
        QVERIFY(!info.styleName().contains(QLatin1String("Light")));
        const QRawFont raw = QRawFont::fromFont(panel.symbolFont());
        QVERIFY(raw.isValid());
        QVERIFY(raw.supportsCharacter(QChar(0x25CC)));
        for (const kirogi::IpaKey& k : kirogi::IPACaps)
            for (char16_t c : k.symbols)
                QVERIFY2(raw.supportsCharacter(QChar(c)), qPrintable(QString::number(c, 16)));
    }

    void informationLinesFitThePanel_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("default 840x720") << QSize(840, 720);
        QTest::newRow("minimum 800x640") << QSize(800, 640);
    }
    // At the window's default and smallest size every line the information
    // labels may show fits them, and every control lies inside the panel.
    void informationLinesFitThePanel() {
        QFETCH(QSize, size);
        auto w = open();
        QVERIFY(w);
        w->resize(size);
        child<QTabWidget>(*w, "PageControl3")->setCurrentIndex(1);
        QTRY_COMPARE(w->size(), size);
        TIPAInputPanel* panel = ipa(*w);
        QVERIFY(panel->isVisible());
        for (int n : {1, 2}) {
            QLabel* l = panel->infoLabel(n);
            const QFontMetrics fm(l->font());
            QVERIFY(QFontInfo(l->font()).pointSizeF() >= 7.0);
            for (const QString& text : TIPAInputPanel::AllInfoLines(IpaHost::Main))
                QVERIFY2(fm.horizontalAdvance(text) <= l->width(), qPrintable(text));
            QVERIFY(fm.height() <= l->height());
        }
        const QRect inside = panel->rect();
        for (QWidget* c : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(inside.contains(c->geometry()), qPrintable(c->objectName()));
        // The labels stand above the cells, the cells above the keys.
        QVERIFY(panel->infoLabel(2)->geometry().bottom() <=
                child<QLabel>(*panel, "CandNumLab0")->geometry().top());
        QVERIFY(panel->cell(0)->geometry().bottom() < panel->keyButton(0)->geometry().top());
    }

    // Two hosts, two panels: lists, selections and targets are their own.
    void twoPanelsKeepSeparateState() {
        QWidget host;
        QLineEdit field1(&host), field2(&host);
        TIPAInputPanel a(IpaHost::Dialog), b(IpaHost::Dialog);
        a.setTarget(&field1);
        b.setTarget(&field2);
        QCOMPARE(a.infoLabel(2)->text(),
                 QStringLiteral("●韓国語と英語で使われる発音記号を入力できます。"));
        QCOMPARE(a.IPAKeyPress(u'A').kind, kirogi::KeyResult::Kind::Swallow);
        a.IPAKeyPress(u' ');
        b.IPABtnClick(29);
        b.CandImgBtnClick(2);
        QCOMPARE(field2.text(), QStringLiteral("n"));
        QCOMPARE(field1.text(), QString());
        QVERIFY(a.TriggerFlg());
        QVERIFY(!b.TriggerFlg());
        QCOMPARE(a.logic().SeleIndex(), 1);
        QCOMPARE(b.logic().SeleIndex(), 2);
        QCOMPARE(a.IPAKeyPress(u'\r'), kirogi::KeyResult::Commit(u"ʌ"));
    }
};

KIROGI_UI_TEST(IpaPanelTest);
#include "ipa_panel_test.moc"
