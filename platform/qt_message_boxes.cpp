/*
 * Shows the program's modal dialogs, each titled "Kirogi" and owned by the given parent or the
 * active window. The three message boxes add their own button texts. ShowText opens a read-only,
 * selectable text window sized to the screen. Every box runs its own event loop through exec and
 * returns when it closes.
 */
#include "platform/qt_message_boxes.h"
#include "platform/qt_text.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kirogi {
namespace {

// With neither a parent nor an active window the owner is null, and the box has no owner.
QWidget* ownerOf(QWidget* parent) {
    return parent ? parent : QApplication::activeWindow();
}

// The title every box of the program carries.
QString title() {
    return QStringLiteral("Kirogi");
}

} // namespace

void QtMessageBoxes::Warning(std::u16string_view text) {
    // NoButton leaves the box without standard buttons so that only the added labels appear.
    QMessageBox box(QMessageBox::Warning, title(), toQ(text), QMessageBox::NoButton,
                    ownerOf(parent_));
    box.setObjectName(QStringLiteral("WarningBox"));
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

bool QtMessageBoxes::Confirm(std::u16string_view text) {
    QMessageBox box(QMessageBox::Question, title(), toQ(text), QMessageBox::NoButton,
                    ownerOf(parent_));
    box.setObjectName(QStringLiteral("ConfirmBox"));
    QPushButton* yes = box.addButton(QStringLiteral("はい"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("いいえ"), QMessageBox::NoRole);
    yes->setObjectName(QStringLiteral("YesButton"));
    no->setObjectName(QStringLiteral("NoButton"));
    box.setDefaultButton(yes);
    // Esc presses "いいえ", so Esc or any way of closing other than "はい" returns false.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void QtMessageBoxes::Information(std::u16string_view text) {
    QMessageBox box(QMessageBox::Information, title(), toQ(text), QMessageBox::NoButton,
                    ownerOf(parent_));
    box.setObjectName(QStringLiteral("InformationBox"));
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

void QtMessageBoxes::ShowText(std::u16string_view text) {
    QWidget* owner = ownerOf(parent_);
    QDialog window(owner);
    window.setObjectName(QStringLiteral("TextWindow"));
    window.setWindowTitle(title());
    // The layout, view and button box are children of the stack-allocated dialog and are deleted
    // with it.
    auto* layout = new QVBoxLayout(&window);
    auto* view = new QPlainTextEdit(&window);
    view->setObjectName(QStringLiteral("TextView"));
    view->setReadOnly(true);
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Code values have no spaces to break at: a line wraps anywhere (looking
    // for word boundaries first takes the better part of a minute on a long
    // result).
    view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view->setWordWrapMode(QTextOption::WrapAnywhere);
    view->setPlainText(toQ(text));
    layout->addWidget(view);
    auto* buttons = new QDialogButtonBox(&window);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OkButton"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &window, &QDialog::accept);
    layout->addWidget(buttons);
    // Two thirds of the screen it opens on, never more than the screen.
    const QScreen* screen =
        owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    // Without any screen, the window assumes an 800 by 600 area.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    window.resize(area.width() * 2 / 3, area.height() * 2 / 3);
    window.setMaximumSize(area.size());
    // Focus on OK lets Enter close the window at once.
    ok->setFocus();
    window.exec();
}

} // namespace kirogi
