// The pronunciation line above the Korean text area: the result of "変換"
// as IPA, reading Hangul or katakana, its rich-text buffer for the transfer,
// and the keys typed into it (IPA through the IPA panel's candidate lists,
// reading Hangul through the Hangul panel, katakana as they come).
#pragma once

#include "shell/pronun_commands.h"
#include "shell/settings.h"
#include "ui/panel_hooks.h"
#include "ui/transfer_field.h"

#include <QLineEdit>

class QTextEdit;

namespace kirogi {

class PronLine : public QLineEdit, public TransferField {
    Q_OBJECT
public:
    PronLine(Settings& settings, PronunCommands& pron, QWidget* parent = nullptr);

    // "変換": the pronunciation of korean in the notation chosen.
    void ConvPronExecute(std::u16string_view korean);
    // The notation changed between IPA and reading Hangul: fonts follow and
    // the line is emptied.
    void ChangePronun();
    // The kana check box: katakana in the Japanese font, or back to the
    // notation's own.
    void KanaBoxClick(bool ticked);
    // Fonts for the options as they stand, both line and buffer emptied.
    void DefineCompo();
    // Empties the line and its buffer.
    void Clear();

    // The IPA panel the line's keys go to in IPA mode; null restores the
    // stand-in.
    void SetIpaPanel(IpaPanelHooks* panel);

    std::u16string SourceText(bool selectionFirst) const override;
    RichFont BufferText(const std::u16string& text) override;
    void HighlightSent() override;
    void ClearText() override { clear(); }

signals:
    // The line was entered by the keyboard or the mouse.
    void entered();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QFont PronBufferFont() const;
    void SetPronLineFonts();
    void ShowTrigger();
    void EndIpaList();

    Settings& settings_;
    PronunCommands& pron_;
    IpaPanelHooks ipaStandIn_;
    IpaPanelHooks* ipa_ = &ipaStandIn_;
    QTextEdit* RichBuffer = nullptr;
};

} // namespace kirogi
