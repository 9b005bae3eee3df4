// Kirogi's main window.
#pragma once

#include "engine/pronun.h"

#include <QMainWindow>

class QPlainTextEdit;
class QLineEdit;

namespace kirogi {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

private:
    void ConvPronExecute();

    Engine engine_;
    QPlainTextEdit* MainMemo_ = nullptr;
    QLineEdit* yomiEdit_ = nullptr;
    QLineEdit* kanaEdit_ = nullptr;
    QLineEdit* ipaEdit_ = nullptr;
};

} // namespace kirogi
