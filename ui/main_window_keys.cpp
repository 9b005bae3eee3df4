// The main window's function keys, which the window sees before the focused
// control and never consumes. Typed characters reach the input panels
// through the fields those panels serve.
#include "ui/main_window.h"

#include "ui/han_input_panel.h"
#include "ui/panel_tabs.h"
#include "ui/pron_lab.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>

namespace kirogi {
namespace {

// Wording of the status bar when F3 switches the panel's keyboard operation.
const QString kKirogiOnHint =
    QStringLiteral("⇒英数字はF3キー、初声・中声切替は数字１キー、基本・全ハングルは右のタブ。");
const QString kKirogiOffHint =
    QStringLiteral("⇒キロギ操作モードに戻すにはF3キーを押して下さい。（トグルです）");

} // namespace

bool TMainFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        // A key a control ignores travels on to its parents; the window acts
        // on its first delivery only, to the control with the focus.
        QWidget* focus = QApplication::focusWidget();
        if (w && w->window() == this && (focus ? w == focus : w == this)) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key >= Qt::Key_F1 && key <= Qt::Key_F12) FormKeyDown(key - Qt::Key_F1 + 1);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

MainKeyState TMainFrm::KeyState() const {
    MainKeyState s;
    s.MicroImeFlg = settings_.MicroImeFlg;
    s.labShown = lowerPages_->currentIndex() == 2;
    s.regEnabled = ShowRegFrm->isEnabled();
    s.modEnabled = ShowModFrm->isEnabled();
    return s;
}

void TMainFrm::FormKeyDown(int fkey) {
    switch (FunctionKeyCommand(fkey, KeyState())) {
    case MainCommand::None:
        break;
    case MainCommand::Kanji:
        SpeedButton12Click();
        break;
    case MainCommand::Clear:
        ClearButtonClick();
        break;
    case MainCommand::KirogiToggle:
        ToggleKirogiFlg();
        break;
    case MainCommand::ShowRegFrm:
        ShowRegFrm->trigger();
        break;
    case MainCommand::ShowModFrm:
        ShowModFrm->trigger();
        break;
    case MainCommand::ShowSearchFrm:
        ShowSearchFrm->trigger();
        break;
    case MainCommand::LabConvert:
        pronLab_->CvBtnClick();
        break;
    case MainCommand::ConvPron:
        ConvPron->trigger();
        break;
    case MainCommand::Transfer:
        // After the key has gone its way: the transfer may open a modal box,
        // and a key still travelling up to the window once the box has
        // closed would find no focused control and run the command again.
        QMetaObject::invokeMethod(Transfer, &QAction::trigger, Qt::QueuedConnection);
        break;
    case MainCommand::StepReport:
        ShowStepReport();
        break;
    case MainCommand::JamoToggle:
        panelTabs_->hanPanel()->ToggleJamoCheck();
        break;
    case MainCommand::Quit:
        close();
        break;
    }
}

void TMainFrm::ToggleKirogiFlg() {
    const bool on = panelTabs_->hanPanel()->ToggleKirogi();
    SetStatus(1, on ? kKirogiOnHint : kKirogiOffHint);
}

} // namespace kirogi
