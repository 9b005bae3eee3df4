// The Korean text area ("MainMemo"): the text being written, its font, its
// scroll bars, its own context menu and its rich-text buffer for the
// transfer. Its typed characters reach the Hangul panel, which serves it.
#pragma once

#include "shell/settings.h"
#include "ui/transfer_field.h"

#include <QPlainTextEdit>

class QAction;
class QMenu;
class QTextEdit;

namespace kirogi {

class EditCommands;

class KoreanTextArea : public QPlainTextEdit, public TransferField {
    Q_OBJECT
public:
    explicit KoreanTextArea(Settings& settings, QWidget* parent = nullptr);

    // Font, scroll bars and empty text for the options as they stand.
    void DefineCompo();
    // The font of the options (UsrMainFont, UsrMainFontSize, BoldFlg).
    QFont MainFont() const;
    // A font change of the tool bar, applied to the area and its buffer.
    void SetFamily(const QString& family);
    void SetPointSize(int size);
    void SetBold(bool bold);
    // Both scroll bars (lines unwrapped) with HorBarFlg, the vertical one
    // only (lines wrapped at the edge) without.
    void SetMainMemoScrollBars();
    // Focus with the caret at the end of the text.
    void FocusAtEnd();
    // Empties the area and its buffer; undo brings the text back.
    void Clear();

    std::u16string SourceText(bool selectionFirst) const override;
    RichFont BufferText(const std::u16string& text) override;
    void HighlightSent() override;
    void ClearText() override;

signals:
    // The area was entered by the keyboard or the mouse.
    void entered();
    // The context menu's scroll-bar item was chosen.
    void horBarToggled();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void ApplyFont(const QFont& font);
    void ShowMemoPopup(const QPoint& at);

    Settings& settings_;
    QTextEdit* MainBuffer = nullptr;
    QMenu* MemoPopup = nullptr;
    EditCommands* memoMenu_ = nullptr;
    QAction* HorBarPopItem = nullptr;
};

// The menu caption of the scroll-bar toggle.
QString HorBarCaption();

} // namespace kirogi
