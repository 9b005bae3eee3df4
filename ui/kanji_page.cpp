#include "ui/kanji_page.h"

#include "ui/controls.h"
#include "ui/edit_menu.h"

#include <QGridLayout>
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
        label->setBuddy(fields[r]);
        UseJapaneseEditMenu(fields[r]);
        grid->addWidget(label, r, 0);
        grid->addWidget(fields[r], r, 1);
    }
    struct Btn {
        const char* name;
        QString caption;
        int row, column;
    };
    const Btn buttons[5] = {{"Button1", QStringLiteral("変換1"), 0, 2},
                            {"Button2", QStringLiteral("変換2"), 1, 2},
                            {"Button3", QStringLiteral("クリア"), 2, 2},
                            {"Button4", QStringLiteral("Copy"), 1, 3},
                            {"Button5", QStringLiteral("Copy"), 2, 3}};
    for (const Btn& b : buttons) {
        auto* button = named(new QPushButton(b.caption), b.name);
        grid->addWidget(button, b.row, b.column);
        const QString name = QString::fromLatin1(b.name);
        connect(button, &QPushButton::clicked, this, [this, name] { emit laterCommand(name); });
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);
}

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

} // namespace kirogi
