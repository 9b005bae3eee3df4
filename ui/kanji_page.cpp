/*
 * A three-field form that converts kanji to hanja and hanja to hangul, with buttons to convert,
 * clear and copy. Each field's Enter runs that field's step through the event filter: the kanji
 * field converts to hanja, the hanja field converts to hangul, and the hangul field clears all
 * three. Focus entering the kanji field calls kanjiImeRequest_ when one is set.
 */
#include "ui/kanji_page.h"

#include "platform/qt_text.h"
#include "tables/hanja.h"
#include "ui/controls.h"
#include "ui/edit_menu.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kirogi {

KanjiPage::KanjiPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("KanjiSheet"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    kanjiField_ = named(new QLineEdit, "Edit3");
    hanjaField_ = named(new QLineEdit, "Edit4");
    hangulField_ = named(new QLineEdit, "Edit5");
    const QString captions[3] = {QStringLiteral("漢字："), QStringLiteral("韓漢字："),
                                 QStringLiteral("ハングル：")};
    QLineEdit* fields[3] = {kanjiField_, hanjaField_, hangulField_};
    for (int r = 0; r < 3; ++r) {
        auto* label = new QLabel(captions[r]);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Lets the caption's mnemonic move focus to its field.
        label->setBuddy(fields[r]);
        UseJapaneseEditMenu(fields[r]);
        // The page filters each field for Enter and for focus entering the kanji field.
        fields[r]->installEventFilter(this);
        grid->addWidget(label, r, 0);
        grid->addWidget(fields[r], r, 1);
    }
    struct Btn {
        const char* name;
        QString caption;
        int row, column;
        void (KanjiPage::*click)();
    };
    // Each entry gives a grid cell and a member function connected to the button's clicked signal.
    const Btn buttons[5] = {{"Button1", QStringLiteral("変換1"), 0, 2, &KanjiPage::Button1Click},
                            {"Button2", QStringLiteral("変換2"), 1, 2, &KanjiPage::Button2Click},
                            {"Button3", QStringLiteral("クリア"), 2, 2, &KanjiPage::Button3Click},
                            {"Button4", QStringLiteral("Copy"), 1, 3, &KanjiPage::Button4Click},
                            {"Button5", QStringLiteral("Copy"), 2, 3, &KanjiPage::Button5Click}};
    for (const Btn& b : buttons) {
        auto* button = named(new QPushButton(b.caption), b.name);
        grid->addWidget(button, b.row, b.column);
        connect(button, &QPushButton::clicked, this, b.click);
    }
    grid->setColumnStretch(1, 1);
    // An empty stretching row keeps the three rows at the top.
    grid->setRowStretch(3, 1);
}

// Clears the fields and gives the kanji field a Japanese font family and the other two a Korean
// one, keeping their sizes.
void KanjiPage::DefineCompo() {
    kanjiField_->clear();
    QFont japanese = kanjiField_->font();
    japanese.setFamily(QStringLiteral("Yu Gothic UI"));
    kanjiField_->setFont(japanese);
    for (QLineEdit* e : {hanjaField_, hangulField_}) {
        e->clear();
        QFont korean = e->font();
        korean.setFamily(QStringLiteral("Malgun Gothic"));
        e->setFont(korean);
    }
}

void KanjiPage::FocusKanji() {
    kanjiField_->setFocus();
}

void KanjiPage::Button1Click() {
    hanjaField_->setText(toQ(KanjiToHanja(fromQ(kanjiField_->text()))));
    hanjaField_->setFocus();
    // Caret to the end without selecting, ready for Enter to run the next step.
    hanjaField_->end(false);
}

void KanjiPage::Button2Click() {
    hangulField_->setText(toQ(HanjaToHangul(fromQ(hanjaField_->text()))));
    hangulField_->setFocus();
    hangulField_->end(false);
}

void KanjiPage::Button3Click() {
    for (QLineEdit* e : {kanjiField_, hanjaField_, hangulField_})
        e->clear();
    // Focus returns to the first field for new input.
    kanjiField_->setFocus();
}

void KanjiPage::Button4Click() {
    CopyField(hanjaField_);
}

void KanjiPage::Button5Click() {
    CopyField(hangulField_);
}

void KanjiPage::CopyField(QLineEdit* field) {
    // Selecting first means even an empty field shows its selection state and leaves the copied
    // text visible as selected.
    field->selectAll();
    // An empty field has nothing to copy and leaves the clipboard as it was.
    if (!field->text().isEmpty()) field->copy();
}

bool KanjiPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched == kanjiField_) {
        // The event still continues to the base filter below.
        if (kanjiImeRequest_) kanjiImeRequest_();
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == kanjiField_)
                Button1Click();
            else if (watched == hanjaField_)
                Button2Click();
            else if (watched == hangulField_)
                Button3Click();
            else
                return QWidget::eventFilter(watched, event);
            // Consumed, so the field does not also handle Enter itself.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kirogi
