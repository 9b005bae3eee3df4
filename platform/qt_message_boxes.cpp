#include "platform/qt_message_boxes.h"
#include "platform/qt_text.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace kirogi {
namespace {


QWidget* ownerOf(QWidget* parent) {
    return parent ? parent : QApplication::activeWindow();
}

// The title every box of the program carries.
QString title() {
    return QStringLiteral("Kirogi");
}

} // namespace

void QtMessageBoxes::Warning(std::u16string_view text) {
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

} // namespace kirogi
