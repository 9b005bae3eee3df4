// The transfer group of the tool bar and the transfer itself: the target
// indicator, the "転送" button, the source label, the mode display and
// "自動貼付"; the tracking of the program in front while Kirogi is inactive,
// the four clipboard forms and the automatic paste.
#pragma once

#include "shell/foreign_windows.h"
#include "shell/message_box.h"
#include "shell/settings.h"
#include "shell/transfer_target.h"

#include <QFrame>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;

namespace kirogi {

class TargetShape;
class TransferField;

class TransferBar : public QFrame {
    Q_OBJECT
public:
    TransferBar(Settings& settings, ForeignWindows& foreign, MessageBoxes& boxes,
                QWidget* parent = nullptr);

    QToolButton* transferButton() const { return transferButton_; }
    const TransferTarget& target() const { return target_; }

    // "転送": the source field's text to the clipboard and, with automatic
    // paste, into the target. A null source (the training page is shown)
    // sends nothing.
    void Transfer(TransferField* source, bool fromPronLine);
    // The source label and the mode display.
    void DispTransMode(bool fromPronLine);
    void TransModeClick(int mode);
    void PasteSlowClick();
    // The stored automatic paste flag into its check box, as a click would.
    void SetValueToCompo();
    // Application activation and deactivation.
    void ApplicationStateChanged(Qt::ApplicationState state);

signals:
    // The window caption that names the target.
    void captionChanged(const QString& caption);
    // A transfer asks for both text fields to be emptied ("転送後クリア").
    void clearRequested();
    // A message for the status bar. An empty text clears replaced, the
    // bar's earlier message, if the status bar still shows it.
    void statusMessage(const QString& text, const QString& replaced);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitSourceLabel();
    void AutoPasteBoxClick();
    void ShowMode();
    void SearchTimerTimer();
    void DisableAutoPaste();
    void ShowTarget();
    void AutoPaste();
    void PasteTimerTimer();
    int PasteDelay() const;
    void TransferDone();
    void ToldNoAutoPaste();
    void Say(const QString& text);

    Settings& settings_;
    ForeignWindows& foreign_;
    MessageBoxes& boxes_;
    TransferTarget target_;
    // The user was told once that this desktop has no automatic paste.
    bool noAutoPasteTold_ = false;
    // Looks for the target in front since the paste delay ran out.
    int frontWaits_ = 0;
    // The last message this bar put in the status bar.
    QString shownStatus_;

    TargetShape* targetShape_ = nullptr;    // Shape1
    QToolButton* transferButton_ = nullptr; // SpeedButton7
    QLabel* sourceLabel_ = nullptr;         // Label1
    QLineEdit* modeDisplay_ = nullptr;      // Edit2
    QCheckBox* autoPasteBox_ = nullptr;     // CheckBox1
    QTimer* SearchTimer = nullptr;
    QTimer* PasteTimer = nullptr;
};

} // namespace kirogi
