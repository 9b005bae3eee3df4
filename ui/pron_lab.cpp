#include "ui/pron_lab.h"

#include "platform/qt_text.h"
#include "ui/edit_menu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace kirogi {
namespace {

// Places within the page at its designed size; the fields stretch with the
// page and the copy buttons keep to its right edge.
constexpr int kFieldLeft = 99;
constexpr int kFieldHeight = 28;
constexpr int kFieldRightMargin = 57; // copy button and the gaps around it
constexpr int kCopyRightMargin = 51;
constexpr int kFieldTops[4] = {45, 90, 130, 170};

QToolButton* button(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setGeometry(place);
    return b;
}

// Point size of the four fields' text.
constexpr int kFieldPoints = 12;

QLineEdit* field(QWidget* parent, const char* name, const QString& family) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    // A long text and its conversion arrive whole.
    e->setMaxLength(std::numeric_limits<int>::max());
    QFont font = e->font();
    font.setFamily(family);
    font.setPointSize(kFieldPoints);
    e->setFont(font);
    UseJapaneseEditMenu(e);
    return e;
}

} // namespace

PronLab::PronLab(PronunCommands& pron, const EngineOptions& options, QWidget* parent)
    : QWidget(parent), pron_(pron), options_(options) {
    setObjectName(QStringLiteral("PronLabSheet"));
    clearButton_ = button(this, "SpeedButton16", QStringLiteral("クリア"), {99, 8, 75, 30});
    pasteButton_ = button(this, "SpeedButton15", QStringLiteral("貼り付け"), {180, 8, 75, 30});
    CvBtn = button(this, "CvBtn", QStringLiteral("変換 (F7)"), {271, 8, 75, 30});
    reportButton_ =
        button(this, "SpeedButton8", QStringLiteral("発音変化(F10)"), {361, 8, 120, 30});

    sourceField_ = field(this, "LabeledEdit9", QStringLiteral("Malgun Gothic"));
    readingField_ = field(this, "LabeledEdit5", QStringLiteral("Malgun Gothic"));
    kanaField_ = field(this, "LabeledEdit6", QStringLiteral("Yu Gothic UI"));
    ipaField_ = field(this, "LabeledEdit7", QStringLiteral("Segoe UI"));
    const QString captions[4] = {QStringLiteral("韓国語原文 : "), QStringLiteral("読みハングル : "),
                                 QStringLiteral("発音カナ : "), QStringLiteral("発音記号 : ")};
    QLineEdit* fields[4] = {sourceField_, readingField_, kanaField_, ipaField_};
    for (int i = 0; i < 4; ++i) {
        labels_[i] = new QLabel(captions[i], this);
        labels_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        labels_[i]->setBuddy(fields[i]);
    }
    copyReading_ = button(this, "CpBtn3", QStringLiteral("Copy"), {});
    copyKana_ = button(this, "CpBtn1", QStringLiteral("Copy"), {});
    copyIpa_ = button(this, "CpBtn2", QStringLiteral("Copy"), {});

    for (QLineEdit* result : {readingField_, kanaField_, ipaField_}) {
        ColourResult(result);
        connect(result, &QLineEdit::textChanged, this, [result] { ColourResult(result); });
    }
    sourceField_->installEventFilter(this);

    connect(clearButton_, &QToolButton::clicked, this, &PronLab::ClearButtonClick);
    connect(pasteButton_, &QToolButton::clicked, this, &PronLab::PasteButtonClick);
    connect(CvBtn, &QToolButton::clicked, this, &PronLab::CvBtnClick);
    connect(reportButton_, &QToolButton::clicked, this, &PronLab::reportRequested);
    connect(copyReading_, &QToolButton::clicked, this, [this] { CopyField(readingField_); });
    connect(copyKana_, &QToolButton::clicked, this, [this] { CopyField(kanaField_); });
    connect(copyIpa_, &QToolButton::clicked, this, [this] { CopyField(ipaField_); });
    Place();
}

void PronLab::SetIpaFont(const QString& family) {
    QFont ipa = ipaField_->font();
    ipa.setFamily(family);
    ipaField_->setFont(ipa);
}

void PronLab::CvBtnClick() {
    const QString text = sourceField_->text();
    if (text.isEmpty()) return;
    const PronunResult& r = pron_.Convert(fromQ(text), options_);
    readingField_->setText(toQ(r.GloYomih));
    kanaField_->setText(toQ(r.GloKana));
    ipaField_->setText(toQ(r.GloIpa));
    for (QLineEdit* e : {readingField_, kanaField_, ipaField_})
        e->setCursorPosition(0);
}

void PronLab::PasteButtonClick() {
    sourceField_->paste();
    sourceField_->setFocus();
    sourceField_->end(false);
}

void PronLab::ClearButtonClick() {
    for (QLineEdit* e : {sourceField_, readingField_, kanaField_, ipaField_})
        e->clear();
    sourceField_->setFocus();
}

void PronLab::TakeText(const QString& text) {
    for (QLineEdit* e : {readingField_, kanaField_, ipaField_})
        e->clear();
    sourceField_->setText(text);
    sourceField_->end(false);
}

void PronLab::CopyField(QLineEdit* field) {
    if (field->text().isEmpty()) return;
    field->setFocus();
    field->selectAll();
    field->copy();
}

void PronLab::ColourResult(QLineEdit* field) {
    QPalette p = field->palette();
    p.setColor(QPalette::Base, field->text().isEmpty()
                                   ? QApplication::palette().color(QPalette::Button)
                                   : QColor(Qt::white));
    field->setPalette(p);
}

bool PronLab::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the input field converts; the key itself goes no further.
    if (watched == sourceField_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            CvBtnClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PronLab::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Place();
}

void PronLab::Place() {
    // The labels stand left of the fields; a caption wider than the designed
    // margin pushes the fields right rather than being cut.
    int labelWidth = kFieldLeft - 4;
    for (QLabel* l : labels_)
        labelWidth = std::max(labelWidth, l->sizeHint().width());
    const int left = std::max(kFieldLeft, labelWidth + 8);
    const int fieldWidth = std::max(80, width() - left - kFieldRightMargin);
    // A page lower than designed draws the four rows closer together, so
    // that all of them stay in view.
    int tops[4] = {kFieldTops[0], kFieldTops[1], kFieldTops[2], kFieldTops[3]};
    if (height() < kFieldTops[3] + kFieldHeight + 2) {
        const int first = 40;
        const int pitch = std::max(kFieldHeight + 1, (height() - first - kFieldHeight - 2) / 3);
        for (int i = 0; i < 4; ++i)
            tops[i] = first + i * pitch;
    }
    QLineEdit* fields[4] = {sourceField_, readingField_, kanaField_, ipaField_};
    for (int i = 0; i < 4; ++i) {
        fields[i]->setGeometry(left, tops[i], fieldWidth, kFieldHeight);
        labels_[i]->setGeometry(left - 4 - labelWidth, tops[i], labelWidth, kFieldHeight);
    }
    const int copyLeft = left + fieldWidth + kFieldRightMargin - kCopyRightMargin;
    QToolButton* copies[3] = {copyReading_, copyKana_, copyIpa_};
    for (int i = 0; i < 3; ++i)
        copies[i]->setGeometry(copyLeft, tops[i + 1] - 1, 45, kFieldHeight + 2);
    // The command row starts where the fields do.
    const int shift = left - kFieldLeft;
    clearButton_->move(99 + shift, 8);
    pasteButton_->move(180 + shift, 8);
    CvBtn->move(271 + shift, 8);
    reportButton_->move(361 + shift, 8);
}

} // namespace kirogi
