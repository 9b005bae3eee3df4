// The font controls of the tool bar (font list, font and size of the Korean
// text area, bold) and the fonts of the pronunciation line by mode.
#include "ui/main_window.h"

#include "ui/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

namespace kirogi {
namespace {

// Longest font name the list takes.
constexpr int kFaceNameLength = 32;

QFont family(QFont font, const QString& name, int pointSize) {
    font.setFamily(name);
    font.setPointSize(pointSize);
    return font;
}

} // namespace

QFont TMainFrm::MainFont() const {
    QFont f = MainMemo->font();
    f.setFamily(toQ(settings_.UsrMainFont));
    f.setPointSize(settings_.UsrMainFontSize);
    f.setBold(settings_.BoldFlg);
    return f;
}

// Katakana in the Japanese font, reading Hangul in the Korean one, IPA in
// the user's IPA font; the transfer buffer of IPA takes the transfer size.
QFont TMainFrm::PronBufferFont(bool honourYHangul) const {
    QString name = toQ(settings_.UsrIPAFont);
    int size = settings_.IPATransFontSize;
    if (settings_.KanaFlg) {
        name = QStringLiteral("Yu Gothic UI");
        size = 15;
    } else if (honourYHangul && settings_.YHangulFlg) {
        name = QStringLiteral("Malgun Gothic");
        size = 15;
    }
    if (size < 1 || size > kMaxFontSize) size = 11;
    return family(RichBuffer->font(), name, size);
}

// The kana check box, when cleared, always goes back to the IPA font.
void TMainFrm::SetPronLineFonts(bool honourYHangul) {
    const QFont buffer = PronBufferFont(honourYHangul);
    Edit1->setFont(family(Edit1->font(), buffer.family(), 15));
    RichBuffer->setFont(buffer);
}

void TMainFrm::CheckBox7Click() {
    settings_.KanaFlg = CheckBox7->isChecked();
    SetPronLineFonts(false);
    Edit1->clear();
    RichBuffer->clear();
}

// The font list: the scalable fonts with Hangul while narrowed, every font
// otherwise; sorted. The text in the box stays.
void TMainFrm::CheckBox2Click() {
    settings_.NarrowFontFlg = CheckBox2->isChecked();
    QStringList names;
    const QStringList families = settings_.NarrowFontFlg
                                     ? QFontDatabase::families(QFontDatabase::Korean)
                                     : QFontDatabase::families();
    for (const QString& f : families) {
        if (f.startsWith(QLatin1Char('@'))) continue;
        if (settings_.NarrowFontFlg) {
            if (f.startsWith(QLatin1Char('$')) || !QFontDatabase::isScalable(f)) continue;
            names << f.left(kFaceNameLength);
        } else {
            names << f;
        }
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    names.removeDuplicates();
    const QSignalBlocker blocker(ComboBox1);
    const QString text = ComboBox1->currentText();
    ComboBox1->clear();
    ComboBox1->addItems(names);
    ComboBox1->setEditText(text);
}

void TMainFrm::CheckBox3Click() {
    settings_.BoldFlg = CheckBox3->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(MainMemo), static_cast<QWidget*>(MainBuffer)}) {
        QFont f = w->font();
        f.setBold(settings_.BoldFlg);
        w->setFont(f);
    }
    if (PageControl2->currentIndex() == 0) MainMemo->setFocus();
}

// A name that is exactly one of the list becomes the Korean text area's
// font; other text in the box changes nothing. A chosen font sends the
// focus to the text area, with the caret at the end.
void TMainFrm::ComboBox1Change(bool chosen) {
    const QString name = ComboBox1->currentText();
    if (ComboBox1->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) return;
    settings_.UsrMainFont = fromQ(name);
    for (QWidget* w : {static_cast<QWidget*>(MainMemo), static_cast<QWidget*>(MainBuffer)}) {
        QFont f = w->font();
        f.setFamily(name);
        w->setFont(f);
    }
    if (chosen) FocusMainMemoAtEnd();
    ListView1->viewport()->update();
}

// A whole number within the font sizes the text area can show becomes its
// size; anything else keeps the size. A chosen size sends the focus to the
// text area.
void TMainFrm::ComboBox2Change(bool chosen) {
    bool ok = false;
    const int size = ComboBox2->currentText().trimmed().toInt(&ok);
    if (!ok || size < 1 || size > kMaxFontSize || size == settings_.UsrMainFontSize) return;
    settings_.UsrMainFontSize = size;
    for (QWidget* w : {static_cast<QWidget*>(MainMemo), static_cast<QWidget*>(MainBuffer)}) {
        QFont f = w->font();
        f.setPointSize(size);
        w->setFont(f);
    }
    if (chosen) MainMemo->setFocus();
}

void TMainFrm::FocusMainMemoAtEnd() {
    MainMemo->setFocus();
    MainMemo->moveCursor(QTextCursor::End);
}

} // namespace kirogi
