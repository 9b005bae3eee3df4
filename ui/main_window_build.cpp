// The main window's assembly: the tool bar's three groups, the upper area
// with the text fields beside the input panels and the folder page, the
// splitter, the lower pages and the status bar.
#include "ui/main_window.h"

#include "platform/qt_text.h"
#include "ui/controls.h"
#include "ui/folder_page.h"
#include "ui/font_bar.h"
#include "ui/hangul_chart.h"
#include "ui/kanji_page.h"
#include "ui/korean_text_area.h"
#include "ui/panel_tabs.h"
#include "ui/pron_lab.h"
#include "ui/pron_line.h"
#include "ui/training_page.h"
#include "ui/transfer_bar.h"
#include "ui/word_list_pane.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kirogi {
namespace {

// Designed height of the "韓国語" / "発音記号" tabs.
constexpr int kPanelTabsHeight = 228;

} // namespace

void TMainFrm::BuildForm() {
    auto* central = named(new QWidget(this), "Panel1");
    auto* layout = new QVBoxLayout(central);
    // Zero margins and spacing let the tool band and the splitter meet each other and the window's
    // edges with no gap.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The builders run in a fixed order. BuildToolBand creates clearButton_, and BuildUpperArea
    // creates textArea_. BuildLowerPages reads both, so it must come after them.
    layout->addWidget(BuildToolBand());

    splitter_ = named(new QSplitter(Qt::Vertical), "Splitter1");
    // With collapsing off, dragging the handle can shrink either pane only to its minimum size,
    // never away to nothing.
    splitter_->setChildrenCollapsible(false);
    splitter_->setHandleWidth(6);
    splitter_->addWidget(BuildUpperArea());
    splitter_->addWidget(BuildLowerPages());
    // With stretch 1 against 0, height gained or lost by the window goes to the upper area, and
    // the lower pages keep their height.
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 0);
    // Stretch 1 gives the splitter all the height below the tool band.
    layout->addWidget(splitter_, 1);
    setCentralWidget(central);
    BuildStatusBar();

    // The timer gets its 800 ms interval here but is not started here. Its parent is the window,
    // so it is deleted with the window.
    CallTimer = named(new QTimer(this), "CallTimer");
    CallTimer->setInterval(800);
}

QWidget* TMainFrm::BuildToolBand() {
    auto* band = named(new QWidget, "ToolBand");
    SetBandFont(band);
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(3);

    // Group 1: clear, register, edit, search, kana mode, convert.
    QFrame* commands = GroupFrame("Panel11", band);
    auto* g1 = new QHBoxLayout(commands);
    g1->setContentsMargins(3, 2, 3, 2);
    g1->setSpacing(2);
    // Each entry pairs the address of a button member with that button's object name and caption.
    // The loop writes each new button through the address, so all seven members are set before any
    // of them is placed. The entries are not in layout order: four go into group 1 now, convert
    // goes after the kana column, and kanji and quit go into group 3.
    const std::pair<QToolButton**, std::pair<const char*, const char*>> buttons[] = {
        {&clearButton_, {"SpeedButton1", "クリア\nF2"}},
        {&registerButton_, {"SpeedButton2", "登録\nF4"}},
        {&editButton_, {"SpeedButton3", "編集\nF5"}},
        {&searchButton_, {"SpeedButton4", "検索\nF6"}},
        {&convertButton_, {"SpeedButton6", "変換\nF7"}},
        {&kanjiButton_, {"SpeedButton12", "漢字\nF1"}},
        {&quitButton_, {"SpeedButton5", "終了\nF12"}},
    };
    for (const auto& [button, name] : buttons) {
        *button = CaptionButton(name.first);
        (*button)->setText(QString::fromUtf8(name.second));
    }
    // Only the first four buttons are added here, so the kana column can sit between them and the
    // convert button.
    for (QToolButton* b : {clearButton_, registerButton_, editButton_, searchButton_})
        g1->addWidget(b);
    auto* kana = new QVBoxLayout;
    kana->setSpacing(0);
    auto* kanaLabel = named(new QLabel(QStringLiteral("カナ")), "Label4");
    // The label is aligned to the bottom and the box to the top, so the two meet in the middle of
    // the band.
    kanaLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    kanaBox_ = named(new QCheckBox, "CheckBox7");
    // Because the box takes no focus, clicking it leaves the caret in the field where the user was
    // typing.
    kanaBox_->setFocusPolicy(Qt::NoFocus);
    kana->addWidget(kanaLabel);
    kana->addWidget(kanaBox_, 0, Qt::AlignHCenter | Qt::AlignTop);
    g1->addLayout(kana);
    g1->addWidget(convertButton_);

    // Group 2: the transfer.
    transferBar_ = new TransferBar(settings_, foreign_, boxes_, band);

    // Group 3: the Korean text area's font, the kanji button and quit.
    QFrame* fonts = GroupFrame("Panel13", band);
    auto* g3 = new QHBoxLayout(fonts);
    g3->setContentsMargins(3, 2, 3, 2);
    g3->setSpacing(4);
    fontBar_ = new FontBar(settings_);
    // Stretch 1 gives any extra width in group 3 to the font bar. The kanji and quit buttons stay
    // at their preferred size.
    g3->addWidget(fontBar_, 1);
    g3->addWidget(kanjiButton_);
    g3->addWidget(quitButton_);

    row->addWidget(commands);
    row->addWidget(transferBar_);
    // The font box widens with the window up to a comfortable width.
    fonts->setMaximumWidth(fonts->sizeHint().width() + 160);
    row->addWidget(fonts, 1);
    // This spacer takes the width that is left once the font group reaches its maximum, so the
    // three groups stay packed to the left.
    row->addStretch(0);
    return band;
}

QWidget* TMainFrm::BuildUpperArea() {
    auto* area = named(new QWidget, "Panel2");
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(2, 2, 2, 0);
    row->setSpacing(3);

    // Left: the text input page over the training page.
    inputPages_ = named(new QTabWidget, "PageControl2");
    auto* input = named(new QWidget, "TabSheet1");
    auto* inputLayout = new QVBoxLayout(input);
    inputLayout->setContentsMargins(3, 3, 3, 3);
    inputLayout->setSpacing(3);
    readingLine_ = new PronLine(settings_, pron_);
    textArea_ = new KoreanTextArea(settings_);
    inputLayout->addWidget(readingLine_);
    // Stretch 1 gives the text area the page's remaining height, and the reading line keeps its
    // preferred height.
    inputLayout->addWidget(textArea_, 1);
    inputPages_->addTab(input, QStringLiteral("文字入力"));
    trainingPage_ = new TrainingPage;
    inputPages_->addTab(trainingPage_, QStringLiteral("入力練習"));
    row->addWidget(inputPages_, 1);

    // Right: the input panels' tabs over the folder page.
    auto* right = named(new QWidget, "RightPane");
    // The same kRightPaneWidth is handed to PanelTabs, to FolderPage (less 8) and to WordListPane,
    // so their contents are sized for this fixed column.
    right->setFixedWidth(kRightPaneWidth);
    auto* column = new QVBoxLayout(right);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    panelTabs_ = new PanelTabs(kRightPaneWidth);
    // The panel tabs keep a fixed 228-pixel height, and the folder tabs below them (stretch 1)
    // take the rest of the column.
    panelTabs_->setFixedHeight(kPanelTabsHeight);
    column->addWidget(panelTabs_);
    folderTabs_ = named(new QTabWidget, "PageControl4");
    folderPage_ = new FolderPage(kRightPaneWidth - 8);
    folderTabs_->addTab(folderPage_, QStringLiteral("フォルダ"));
    column->addWidget(folderTabs_, 1);
    row->addWidget(right);
    return area;
}

QTabWidget* TMainFrm::BuildLowerPages() {
    lowerPages_ = named(new QTabWidget, "PageControl1");
    // This sets the starting height to kLowerPagesHeight and keeps the current width.
    lowerPages_->resize(lowerPages_->width(), kLowerPagesHeight);
    wordListPane_ = new WordListPane(settings_, folders_, kRightPaneWidth);
    lowerPages_->addTab(wordListPane_, QStringLiteral("単語リスト"));
    auto* chartPage = named(new QWidget, "HangulChartSheet");
    // The chart is given the clear button's preferred height. This is one reason the tool band
    // must be built before this page.
    chart_ = new HangulChart(clearButton_->sizeHint().height());
    chart_->setObjectName(QStringLiteral("HangulChart"));
    // The chart's target is textArea_, so BuildUpperArea must already have run.
    chart_->setTarget(textArea_);
    auto* box = new QVBoxLayout(chartPage);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(chart_);
    lowerPages_->addTab(chartPage, QStringLiteral("字母と記号"));
    // The tab indices are fixed: word list 0, chart 1, pronunciation lab 2, kanji 3. KeyState
    // reports the lab as shown when currentIndex() == 2, so moving this tab would break that test.
    pronLab_ = new PronLab(pron_, settings_.engine);
    lowerPages_->addTab(pronLab_, QStringLiteral("発音研究室"));
    kanjiPage_ = new KanjiPage;
    lowerPages_->addTab(kanjiPage_, QStringLiteral("漢字ハングル変換"));
    return lowerPages_;
}

void TMainFrm::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(true);
    // Panel 0 gets a fixed 150 pixels. The other two use width/100 as their stretch: 700 gives 7
    // and 600 gives 6, so when both are shown the second takes 7/13 of the spare width.
    const int widths[3] = {150, 700, 600};
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel;
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        if (i == 0)
            panel->setFixedWidth(widths[i]);
        else
            panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        bar->addWidget(panel, i == 0 ? 0 : widths[i] / 100);
        // The third panel shows only while it has something to say, so that
        // the messages of the second have the room.
        if (i == 2) panel->hide();
        // The panels are stored by index, 0 to 2.
        statusPanels_[static_cast<std::size_t>(i)] = panel;
    }
}

} // namespace kirogi
