// Kirogi's main window.
#pragma once

#include "engine/pronun.h"
#include "shell/folders.h"
#include "shell/message_box.h"
#include "shell/settings.h"

#include <QMainWindow>

class QPlainTextEdit;
class QLineEdit;

namespace kirogi {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Creation: the option defaults, the data-version check (installing the
    // shipped data on the first start of a version), then the settings file.
    MainWindow(const Folders& folders, MessageBoxes& boxes, QWidget* parent = nullptr);

    const Settings& settings() const { return settings_; }

    // Set when the program is to end without writing the settings.
    bool NoWriteFlg = false;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void DefineCompo();
    void PlaceWindow();
    void ConvPronExecute();

    Folders folders_;
    MessageBoxes& boxes_;
    Settings settings_;
    Engine engine_;
    QPlainTextEdit* MainMemo_ = nullptr;
    QLineEdit* yomiEdit_ = nullptr;
    QLineEdit* kanaEdit_ = nullptr;
    QLineEdit* ipaEdit_ = nullptr;
};

} // namespace kirogi
