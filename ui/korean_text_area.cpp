/*
 * Builds the Korean text area, a plain-text editor that owns a hidden rich-text editor as its
 * transfer buffer and a custom context menu. The menu holds the edit commands and a checkable
 * scroll-bar item. Font, scroll-bar and wrap settings come from Settings. Every font change goes
 * through ApplyFont, so the area and its buffer always share one font, and BufferText reports that
 * font. The scroll-bar item only emits horBarToggled; flipping HorBarFlg is left to the receiver.
 */
#include "ui/korean_text_area.h"

#include "platform/qt_text.h"
#include "ui/controls.h"
#include "ui/edit_menu.h"

#include <QAction>
#include <QFocusEvent>
#include <QMenu>
#include <QTextCursor>
#include <QTextEdit>

namespace kirogi {

QString HorBarCaption() {
    return QStringLiteral("韓国語エリアに横方向のスクロールバーを配置");
}

KoreanTextArea::KoreanTextArea(Settings& settings, QWidget* parent)
    : QPlainTextEdit(parent), settings_(settings) {
    setObjectName(QStringLiteral("MainMemo"));
    // The rich-text buffer of the transfer: never shown.
    MainBuffer = named(new QTextEdit(this), "MainBuffer");
    // The buffer is a hidden child; it only holds text and a font for BufferText.
    MainBuffer->setGeometry(0, 0, 1, 1);
    MainBuffer->hide();

    // The area's own menu: the edit commands on it and the scroll-bar item.
    MemoPopup = named(new QMenu(this), "MemoPopup");
    // The edit commands' target getter always answers this area, so the menu's commands act on it
    // whatever else has the focus.
    memoMenu_ = new EditCommands([this] { return this; }, MemoPopup);
    memoMenu_->AddTo(MemoPopup, true);
    MemoPopup->addSeparator();
    HorBarPopItem = named(new QAction(HorBarCaption(), MemoPopup), "HorBarPopItem");
    HorBarPopItem->setCheckable(true);
    MemoPopup->addAction(HorBarPopItem);
    connect(HorBarPopItem, &QAction::triggered, this, &KoreanTextArea::horBarToggled);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &KoreanTextArea::ShowMemoPopup);
}

void KoreanTextArea::ShowMemoPopup(const QPoint& at) {
    memoMenu_->Update();
    // The check mark is read from HorBarFlg at every opening, because choosing the item changes no
    // flag here.
    HorBarPopItem->setChecked(settings_.HorBarFlg);
    MemoPopup->popup(viewport()->mapToGlobal(at));
}

void KoreanTextArea::DefineCompo() {
    ApplyFont(MainFont());
    SetMainMemoScrollBars();
    clear();
    MainBuffer->clear();
}

QFont KoreanTextArea::MainFont() const {
    QFont f = font();
    f.setFamily(toQ(settings_.UsrMainFont));
    f.setPointSize(settings_.UsrMainFontSize);
    f.setBold(settings_.BoldFlg);
    return f;
}

void KoreanTextArea::ApplyFont(const QFont& f) {
    setFont(f);
    MainBuffer->setFont(f);
}

void KoreanTextArea::SetFamily(const QString& family) {
    QFont f = font();
    f.setFamily(family);
    ApplyFont(f);
}

void KoreanTextArea::SetPointSize(int size) {
    QFont f = font();
    f.setPointSize(size);
    ApplyFont(f);
}

void KoreanTextArea::SetBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    ApplyFont(f);
}

void KoreanTextArea::SetMainMemoScrollBars() {
    const bool both = settings_.HorBarFlg;
    setLineWrapMode(both ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(both ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void KoreanTextArea::FocusAtEnd() {
    setFocus();
    moveCursor(QTextCursor::End);
}

void KoreanTextArea::Clear() {
    ClearText();
    MainBuffer->clear();
}

// One undoable edit rather than clear(), which forgets the undo history.
void KoreanTextArea::ClearText() {
    if (document()->isEmpty()) return;
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.removeSelectedText();
}

std::u16string KoreanTextArea::SourceText(bool selectionFirst) const {
    const QTextCursor cursor = textCursor();
    // The selection is used only when the caller asks for it and one exists; otherwise MemoText
    // gives the whole text, so an empty selection never yields an empty result on its own.
    return selectionFirst && cursor.hasSelection() ? CoreText(cursor.selectedText())
                                                   : MemoText(this);
}

RichFont KoreanTextArea::BufferText(const std::u16string& text) {
    // Line breaks become LF before the text enters the buffer; the returned font is the buffer's,
    // the same as the area's, paired with the Hangul charset.
    MainBuffer->setPlainText(toQ(LfLineBreaks(text)));
    return RichFontOf(MainBuffer->font(), kHangulCharset);
}

void KoreanTextArea::HighlightSent() {
    // A selection already made is kept; only without one is the whole text focused and selected.
    if (textCursor().hasSelection()) return;
    setFocus();
    selectAll();
}

void KoreanTextArea::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    // Focus that EnteredByUser rejects passes through without emitting entered.
    if (EnteredByUser(*event)) emit entered();
}

} // namespace kirogi
