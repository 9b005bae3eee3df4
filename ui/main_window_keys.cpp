// The main window's keys: the function keys, which the window sees before
// the focused control and never consumes, the typed characters that the
// Korean text area and the pronunciation line pass to the input panels, and
// the two fields' focus handlers.
#include "ui/main_window.h"

#include "ui/pron_lab.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace kirogi {
namespace {

// Wording of the status bar when F3 switches the panel's keyboard operation.
const QString kKirogiOnHint = QStringLiteral(
    "⇒英数字はF3キー、初声・中声切替は数字１キー、基本・全ハングルの切替えは右のタブです。");
const QString kKirogiOffHint =
    QStringLiteral("⇒キロギ操作モードに戻すにはF3キーを押して下さい。（トグルです）");

} // namespace

bool TMainFrm::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || w->window() != this) break;
        // A key a control ignores travels on to its parents; the window acts
        // on its first delivery only, to the control with the focus.
        QWidget* focus = QApplication::focusWidget();
        if (focus ? w != focus : w != this) break;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F12)
            FormKeyDown(key->key() - Qt::Key_F1 + 1);
        if (w == MainMemo) return MainMemoKeyPress(key);
        if (w == Edit1) return Edit1KeyPress(key);
        break;
    }
    case QEvent::FocusIn: {
        // Entering a field by the keyboard or the mouse, not the window's
        // return to the front or a closed menu.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
        if (watched == MainMemo) MainMemoEnter();
        if (watched == Edit1) Edit1Enter();
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

MainKeyState TMainFrm::KeyState() const {
    MainKeyState s;
    s.MicroImeFlg = settings_.MicroImeFlg;
    s.labShown = PageControl1->currentIndex() == 2;
    s.regEnabled = ShowRegFrm->isEnabled();
    s.modEnabled = ShowModFrm->isEnabled();
    return s;
}

void TMainFrm::FormKeyDown(int fkey) {
    switch (FunctionKeyCommand(fkey, KeyState())) {
    case MainCommand::None:
        break;
    case MainCommand::Kanji:
        Later(QStringLiteral("SpeedButton12"));
        break;
    case MainCommand::Clear:
        SpeedButton1Click();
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
        PronLab->CvBtnClick();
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
        han_->SetJamoCheck(!han_->JamoFlg());
        break;
    case MainCommand::Quit:
        close();
        break;
    }
}

void TMainFrm::ToggleKirogiFlg() {
    const bool on = !han_->KirogiFlg();
    han_->SetKirogiFlg(on);
    SetStatus(1, on ? kKirogiOnHint : kKirogiOffHint);
}

bool TMainFrm::MainMemoKeyPress(QKeyEvent* key) {
    if (settings_.MicroImeFlg) return false;
    return TypeThroughPanel(MainMemo, key, false);
}

// Reading Hangul is typed through the Hangul panel, katakana as it comes,
// IPA through the IPA panel's candidate lists.
bool TMainFrm::Edit1KeyPress(QKeyEvent* key) {
    if (settings_.YHangulFlg) return TypeThroughPanel(Edit1, key, false);
    if (settings_.KanaFlg) return false;
    bool used = false;
    if (ipa_->TriggerFlg() && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right))
        used = ipa_->IPAKeyDown(key->key() == Qt::Key_Right);
    else
        used = TypeThroughPanel(Edit1, key, true);
    QPalette p = Edit1->palette();
    p.setColor(QPalette::Base, ipa_->TriggerFlg() ? QColor(255, 228, 225) : QColor(Qt::white));
    Edit1->setPalette(p);
    return used;
}

// Hands the typed character to a panel before the field sees it. A key the
// panel leaves alone goes on to the field; a swallowed one goes nowhere; a
// replaced one is typed as its replacement.
bool TMainFrm::TypeThroughPanel(QWidget* field, QKeyEvent* key, bool ipa) {
    const QString text = key->text();
    if (text.size() != 1) return false;
    char16_t c = text.at(0).unicode();
    const char16_t typed = c;
    if (ipa)
        ipa_->IPAKeyPress(c);
    else
        han_->HanOpe(c);
    if (c == typed) return false;
    if (c != 0) {
        const QString replacement{QChar(c)};
        if (auto* line = qobject_cast<QLineEdit*>(field))
            line->insert(replacement);
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(field))
            memo->insertPlainText(replacement);
    }
    return true;
}

} // namespace kirogi
