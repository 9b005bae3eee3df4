#include "ui/font_bar.h"

#include "platform/qt_text.h"
#include "ui/controls.h"
#include "ui/edit_menu.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

namespace kirogi {
namespace {

constexpr int kFontSizes[] = {8,  9,  10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24,
                              26, 28, 30, 32, 34, 36, 38, 42, 48, 56, 72, 80, 96};

// Longest font name the narrowed list takes.
constexpr int kFaceNameLength = 32;

} // namespace

FontBar::FontBar(Settings& settings, QWidget* parent) : QWidget(parent), settings_(settings) {
    setObjectName(QStringLiteral("FontBar"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    narrowFontBox_ = named(new QCheckBox(QStringLiteral("韓国語フォント絞込み")), "CheckBox2");
    boldBox_ = named(new QCheckBox(QStringLiteral("太字")), "CheckBox3");
    fontBox_ = named(new QComboBox, "ComboBox1");
    sizeBox_ = named(new QComboBox, "ComboBox2");
    narrowFontBox_->setFocusPolicy(Qt::NoFocus);
    boldBox_->setFocusPolicy(Qt::NoFocus);
    fontBox_->setEditable(true);
    sizeBox_->setEditable(true);
    fontBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    fontBox_->setMinimumContentsLength(6);
    // The size box is as wide as three digits and its arrow.
    sizeBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    sizeBox_->setMinimumContentsLength(3);
    UseJapaneseEditMenu(fontBox_->lineEdit());
    UseJapaneseEditMenu(sizeBox_->lineEdit());
    // The list's check box over the font and size boxes, bold beside them.
    grid->addWidget(narrowFontBox_, 0, 0, 1, 3);
    grid->addWidget(fontBox_, 1, 0);
    grid->addWidget(sizeBox_, 1, 1);
    grid->addWidget(boldBox_, 1, 2);
    grid->setColumnStretch(0, 1);

    connect(narrowFontBox_, &QCheckBox::clicked, this, &FontBar::NarrowFontBoxClick);
    connect(boldBox_, &QCheckBox::clicked, this, &FontBar::BoldBoxClick);
    // Font and size apply on every edit; the text area takes the focus only
    // when an entry is chosen (from the list or with Enter), so that the keys
    // of a name or number being typed stay in the box.
    connect(fontBox_->lineEdit(), &QLineEdit::textEdited, this, [this] { FontBoxChange(false); });
    connect(fontBox_, &QComboBox::textActivated, this, [this] { FontBoxChange(true); });
    connect(sizeBox_->lineEdit(), &QLineEdit::textEdited, this, [this] { SizeBoxChange(false); });
    connect(sizeBox_, &QComboBox::textActivated, this, [this] { SizeBoxChange(true); });
}

void FontBar::DefineCompo() {
    fontBox_->setInsertPolicy(QComboBox::NoInsert);
    fontBox_->setMaxVisibleItems(16);
    fontBox_->setEditText(toQ(settings_.UsrMainFont));
    // A long name shows its beginning, not its end.
    fontBox_->lineEdit()->setCursorPosition(0);
    sizeBox_->setInsertPolicy(QComboBox::NoInsert);
    sizeBox_->setMaxVisibleItems(16);
    sizeBox_->clear();
    for (int size : kFontSizes)
        sizeBox_->addItem(QString::number(size));
    if (settings_.UsrMainFontSize < 1 || settings_.UsrMainFontSize > kMaxFontSize)
        settings_.UsrMainFontSize = 18;
    sizeBox_->setEditText(QString::number(settings_.UsrMainFontSize));
}

void FontBar::SetValueToCompo() {
    narrowFontBox_->setChecked(settings_.NarrowFontFlg);
    NarrowFontBoxClick();
    boldBox_->setChecked(settings_.BoldFlg);
    BoldBoxClick();
}

// The font list: the scalable fonts with Hangul while narrowed, every font
// otherwise; sorted. The text in the box stays.
void FontBar::NarrowFontBoxClick() {
    settings_.NarrowFontFlg = narrowFontBox_->isChecked();
    QStringList names;
    const QStringList families = settings_.NarrowFontFlg
                                     ? QFontDatabase::families(QFontDatabase::Korean)
                                     : QFontDatabase::families();
    for (const QString& f : families) {
        if (f.startsWith(QLatin1Char('@'))) continue;
        if (settings_.NarrowFontFlg) {
            if (f.startsWith(QLatin1Char('$')) || !QFontDatabase::isScalable(f)) continue;
            names << f.left(kFaceNameLength);
        } else {
            names << f;
        }
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    names.removeDuplicates();
    const QSignalBlocker blocker(fontBox_);
    const QString text = fontBox_->currentText();
    fontBox_->clear();
    fontBox_->addItems(names);
    fontBox_->setEditText(text);
    fontBox_->lineEdit()->setCursorPosition(0);
    FitPopupWidth();
}

// The list opens wide enough for its longest name, however narrow the box.
void FontBar::FitPopupWidth() {
    const QFontMetrics fm(fontBox_->view()->font());
    int widest = 0;
    for (int i = 0; i < fontBox_->count(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(fontBox_->itemText(i)));
    const int scrollBar = fontBox_->view()->verticalScrollBar()->sizeHint().width();
    fontBox_->view()->setMinimumWidth(widest + scrollBar + 24);
}

void FontBar::BoldBoxClick() {
    settings_.BoldFlg = boldBox_->isChecked();
    emit boldChanged(settings_.BoldFlg);
}

// A name that is exactly one of the list becomes the option; other text in
// the box changes nothing.
void FontBar::FontBoxChange(bool chosen) {
    const QString name = fontBox_->currentText();
    if (fontBox_->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) return;
    settings_.UsrMainFont = fromQ(name);
    emit familyChanged(name, chosen);
}

// A whole number within the font sizes the text area can show becomes the
// size; anything else keeps the size.
void FontBar::SizeBoxChange(bool chosen) {
    bool ok = false;
    const int size = sizeBox_->currentText().trimmed().toInt(&ok);
    if (!ok || size < 1 || size > kMaxFontSize || size == settings_.UsrMainFontSize) return;
    settings_.UsrMainFontSize = size;
    emit sizeChanged(size, chosen);
}

} // namespace kirogi
