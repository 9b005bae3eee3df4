// The "発音研究室" page of the main window: one line of Korean converted, its
// reading Hangul, katakana and IPA side by side, with copy buttons and the
// step report button.
#pragma once

#include "engine/options.h"
#include "shell/pronun_commands.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace kirogi {

class PronLab : public QWidget {
    Q_OBJECT
public:
    // Converts with pron and the options as they are at each conversion.
    PronLab(PronunCommands& pron, const EngineOptions& options, QWidget* parent = nullptr);

    // The IPA field's font family (UsrIPAFont).
    void SetIpaFont(const QString& family);

    // "変換 (F7)", also Enter in the input field: converts the input field's
    // text unless it is empty.
    void CvBtnClick();
    // "貼り付け": the clipboard into the input field.
    void PasteButtonClick();
    // "クリア": empties the four fields.
    void ClearButtonClick();
    // The main text area's text arrives when the page is turned to: the
    // result fields are emptied and the caret goes to the end of the text.
    void TakeText(const QString& text);

signals:
    // "発音変化(F10)": show the step report of the last conversion.
    void reportRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Copies the field's whole text when it has any.
    void CopyField(QLineEdit* field);
    // A result field is white while it holds text, the button face while empty.
    static void ColourResult(QLineEdit* field);
    void Place();

    PronunCommands& pron_;
    const EngineOptions& options_;
    QLineEdit* sourceField_ = nullptr;   // LabeledEdit9: the Korean input
    QLineEdit* readingField_ = nullptr;  // LabeledEdit5: reading Hangul
    QLineEdit* kanaField_ = nullptr;     // LabeledEdit6: katakana
    QLineEdit* ipaField_ = nullptr;      // LabeledEdit7: IPA
    QToolButton* clearButton_ = nullptr; // SpeedButton16
    QToolButton* pasteButton_ = nullptr; // SpeedButton15
    QToolButton* CvBtn = nullptr;
    QToolButton* reportButton_ = nullptr; // SpeedButton8
    QToolButton* copyReading_ = nullptr;  // CpBtn3
    QToolButton* copyKana_ = nullptr;     // CpBtn1
    QToolButton* copyIpa_ = nullptr;      // CpBtn2
    QLabel* labels_[4] = {};
};

} // namespace kirogi
