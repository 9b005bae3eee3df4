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

class TPronLab : public QWidget {
    Q_OBJECT
public:
    // Converts with pron and the options as they are at each conversion;
    // ipaFont is the family of the IPA field.
    TPronLab(PronunCommands& pron, const EngineOptions& options, const QString& ipaFont,
             QWidget* parent = nullptr);

    // "変換 (F7)", also Enter in the input field: converts the input field's
    // text unless it is empty.
    void CvBtnClick();
    // "貼り付け": the clipboard into the input field.
    void SpeedButton15Click();
    // "クリア": empties the four fields.
    void SpeedButton16Click();
    // The main text area's text arrives when the page is turned to: the
    // result fields are emptied and the caret goes to the end of the text.
    void TakeText(const QString& text);

    QLineEdit* LabeledEdit9 = nullptr; // Korean input
    QLineEdit* LabeledEdit5 = nullptr; // reading Hangul
    QLineEdit* LabeledEdit6 = nullptr; // katakana
    QLineEdit* LabeledEdit7 = nullptr; // IPA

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
    QToolButton* SpeedButton16 = nullptr;
    QToolButton* SpeedButton15 = nullptr;
    QToolButton* CvBtn = nullptr;
    QToolButton* SpeedButton8 = nullptr;
    QToolButton* CpBtn3 = nullptr;
    QToolButton* CpBtn1 = nullptr;
    QToolButton* CpBtn2 = nullptr;
    QLabel* labels_[4] = {};
};

} // namespace kirogi
