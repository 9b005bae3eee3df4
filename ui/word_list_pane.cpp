/*
 * Builds the word list page as a horizontal splitter, with a seven-column report of words on the
 * left and, on the right, a menu pane whose header of commands sits over a dark list of word
 * books. Most header commands are not handled here: each click goes out as laterCommand carrying
 * the control's name, and 新規作成 goes out as newBookRequested. The options object is shared.
 * DefineCompo and SetValueToCompo read it into captions, widths and buttons, StoreGeometry writes
 * the widths back, and FolRadClick records the chosen folder in it. Nothing here adds rows.
 */
#include "ui/word_list_pane.h"

#include "ui/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kirogi {
namespace {

// Bound of stored column widths that the list applies.
constexpr int kMaxColumnWidth = 10000;

} // namespace

WordListPane::WordListPane(Settings& settings, const Folders& folders, int paneWidth,
                           QWidget* parent)
    : QWidget(parent), settings_(settings), folders_(folders) {
    setObjectName(QStringLiteral("WordListSheet"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    splitter_ = named(new QSplitter(Qt::Horizontal), "Splitter2");
    splitter_->setChildrenCollapsible(false);
    wordList_ = ReportView("ListView1", {QStringLiteral("日本語"), QStringLiteral("No"),
                                         QStringLiteral("発音記号"), QStringLiteral("発音カナ"),
                                         QStringLiteral("韓国語"), QStringLiteral("備考"),
                                         QStringLiteral("予備")});
    // These are designed widths in pixels. The last column, 予備, is 1 pixel wide, and the options
    // store only the first six.
    const int widths[7] = {150, 55, 150, 150, 150, 300, 1};
    for (int c = 0; c < 7; ++c)
        wordList_->setColumnWidth(c, widths[c]);
    wordList_->setShowGrid(true);
    splitter_->addWidget(wordList_);
    BuildMenuPane(paneWidth);
    splitter_->addWidget(menuPane_);
    // With stretch 1 against 0, the word list takes any change in the splitter's width and the
    // menu pane keeps its own.
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 0);
    splitter_->setSizes({400, paneWidth});
    layout->addWidget(splitter_);

    DoorTimer = named(new QTimer(this), "DoorTimer");
    DoorTimer->setInterval(20);
}

// The word book menu pane: header bar over the menu.
void WordListPane::BuildMenuPane(int paneWidth) {
    menuPane_ = named(new QWidget, "Panel8");
    menuPane_->resize(paneWidth, menuPane_->height());
    auto* pane = new QVBoxLayout(menuPane_);
    pane->setContentsMargins(0, 0, 0, 0);
    pane->setSpacing(0);
    auto* header = GroupFrame("Panel10", menuPane_);
    SetBandFont(header);
    // The grid has two rows: slide button over its check box, the two labels, the two buttons, the
    // two direction radios, and the 下伸び frame spanning both rows; the empty column 5 takes all
    // spare width and pushes the rest left.
    auto* bar = new QGridLayout(header);
    bar->setContentsMargins(4, 2, 4, 2);
    bar->setHorizontalSpacing(6);
    bar->setVerticalSpacing(0);
    slideButton_ = named(new QToolButton, "SpeedButton9");
    slideButton_->setText(QStringLiteral("→"));
    slideButton_->setFocusPolicy(Qt::NoFocus);
    slideBox_ = named(new QCheckBox, "CheckBox5");
    slideBox_->setFocusPolicy(Qt::NoFocus);
    auto* newBook = named(new QPushButton(QStringLiteral("新規作成")), "NewBookBtn");
    auto* rescan = named(new QPushButton(QStringLiteral("再読込み")), "RescanBtn");
    for (QPushButton* b : {newBook, rescan})
        b->setFocusPolicy(Qt::NoFocus);
    koJaRadio_ = named(new QRadioButton(QStringLiteral("韓-日")), "RadioButton3");
    jaKoRadio_ = named(new QRadioButton(QStringLiteral("日-韓")), "RadioButton4");
    auto* stretchFrame = named(new QFrame, "Panel9");
    stretchFrame->setFrameShape(QFrame::Box);
    auto* stretchLayout = new QHBoxLayout(stretchFrame);
    stretchLayout->setContentsMargins(4, 1, 4, 1);
    stretchBox_ = named(new QCheckBox(QStringLiteral("下伸び")), "CheckBox6");
    stretchBox_->setFocusPolicy(Qt::NoFocus);
    stretchLayout->addWidget(stretchBox_);
    bar->addWidget(slideButton_, 0, 0, Qt::AlignHCenter);
    bar->addWidget(slideBox_, 1, 0, Qt::AlignHCenter);
    bar->addWidget(named(new QLabel(QStringLiteral("単語帳")), "Label2"), 0, 1);
    bar->addWidget(named(new QLabel(QStringLiteral("メニュー：")), "Label3"), 1, 1);
    bar->addWidget(newBook, 0, 2);
    bar->addWidget(rescan, 1, 2);
    bar->addWidget(koJaRadio_, 0, 3);
    bar->addWidget(jaKoRadio_, 1, 3);
    bar->addWidget(stretchFrame, 0, 4, 2, 1, Qt::AlignVCenter);
    bar->setColumnStretch(5, 1);
    pane->addWidget(header);

    bookMenu_ = ReportView("ListView2", {QStringLiteral("タイトル"), QStringLiteral("ファイル名"),
                                         QStringLiteral("グループ"), QStringLiteral("数"),
                                         QStringLiteral("ﾀｲﾌﾟ")});
    const int menuWidths[5] = {100, 100, 90, 50, 45};
    for (int c = 0; c < 5; ++c)
        bookMenu_->setColumnWidth(c, menuWidths[c]);
    bookMenu_->setShowGrid(false);
    QPalette dark = bookMenu_->palette();
    dark.setColor(QPalette::Base, QColor(48, 48, 48));
    dark.setColor(QPalette::Text, Qt::white);
    bookMenu_->setPalette(dark);
    pane->addWidget(bookMenu_, 1);

    // The header's commands belong to the word book menu.
    auto later = [this](const char* name) {
        // The name is a string literal, so the captured pointer stays valid. Each click emits the
        // control's name, not its caption.
        return [this, name] { emit laterCommand(QString::fromLatin1(name)); };
    };
    connect(slideButton_, &QToolButton::clicked, this, later("SpeedButton9"));
    // This connects a signal to a signal, so the click is passed on with no work of its own.
    connect(newBook, &QPushButton::clicked, this, &WordListPane::newBookRequested);
    connect(rescan, &QPushButton::clicked, this, later("SearchCatFolder2"));
    connect(koJaRadio_, &QRadioButton::clicked, this, later("RadioButton3"));
    connect(jaKoRadio_, &QRadioButton::clicked, this, later("RadioButton4"));
    connect(slideBox_, &QCheckBox::clicked, this, later("CheckBox5"));
    connect(stretchBox_, &QCheckBox::clicked, this, later("CheckBox6"));
}

// The list is emptied and the pronunciation caption set before any stored widths apply. Widths
// apply only when MainRestoreFlg is set, and only to the six columns StoreGeometry keeps.
void WordListPane::DefineCompo() {
    DoorTimer->stop();
    InitWordList();
    ChangePronun();
    if (settings_.MainRestoreFlg) {
        const int stored[6] = {settings_.LV1Column0Wd, settings_.LV1Column1Wd,
                               settings_.LV1Column2Wd, settings_.LV1Column3Wd,
                               settings_.LV1Column4Wd, settings_.LV1Column5Wd};
        for (int c = 0; c < 6; ++c)
            if (stored[c] > 0) wordList_->setColumnWidth(c, std::min(stored[c], kMaxColumnWidth));
    }
}

// With EiwaFlg set, 韓-日 is checked and columns 0 and 4 swap captions to 韓国語 and 日本語; otherwise 日-韓
// is checked and the designed captions return. The slide box is checked on every call.
void WordListPane::SetValueToCompo() {
    (settings_.EiwaFlg ? koJaRadio_ : jaKoRadio_)->setChecked(true);
    wordList_->horizontalHeaderItem(0)->setText(settings_.EiwaFlg ? QStringLiteral("韓国語")
                                                                  : QStringLiteral("日本語"));
    wordList_->horizontalHeaderItem(4)->setText(settings_.EiwaFlg ? QStringLiteral("日本語")
                                                                  : QStringLiteral("韓国語"));
    slideBox_->setChecked(true);
}

void WordListPane::StoreGeometry() {
    settings_.Panel8Width = menuPane_->width();
    int* widths[6] = {&settings_.LV1Column0Wd, &settings_.LV1Column1Wd, &settings_.LV1Column2Wd,
                      &settings_.LV1Column3Wd, &settings_.LV1Column4Wd, &settings_.LV1Column5Wd};
    for (int c = 0; c < 6; ++c)
        *widths[c] = wordList_->columnWidth(c);
}

int WordListPane::paneWidth() const {
    return menuPane_->width();
}

// Only the rows are repainted, not rebuilt.
void WordListPane::ChangePronun() {
    wordList_->horizontalHeaderItem(2)->setText(settings_.YHangulFlg ? QStringLiteral("Yハングル")
                                                                     : QStringLiteral("発音記号"));
    RedrawWords();
}

// The base takes the application's button colour, so the empty list looks like the panel. The
// title panel gets the caption with no title after it.
void WordListPane::InitWordList() {
    wordList_->setRowCount(0);
    wordList_->setEnabled(true);
    QPalette p = wordList_->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
    wordList_->setPalette(p);
    emit titleShown(QStringLiteral("●単語帳ﾀｲﾄﾙ :"));
}

// An index outside 0 to 17 changes nothing and emits nothing. For 3, FolRadIndex becomes 3,
// CatFolder_ becomes the folder the folders object gives for 3, and laterCommand carries
// FolRadClick.
void WordListPane::FolRadClick(int index) {
    if (index < 0 || index > 17) return;
    settings_.FolRadIndex = index;
    CatFolder_ = folders_.ClassFolder(index);
    emit laterCommand(QStringLiteral("FolRadClick"));
}

void WordListPane::RedrawWords() {
    wordList_->viewport()->update();
}

} // namespace kirogi
