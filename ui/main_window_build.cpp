// The main window's controls as they stand before the run-time set-up:
// the tool bar's three groups, the upper area with the text fields, the
// panels' tabs and the folder page, the splitter, the lower pages and the
// status bar. Captions that the set-up writes are left to it.
#include "ui/main_window.h"

#include "ui/edit_menu.h"
#include "ui/pron_lab.h"
#include "ui/qt_text.h"
#include "ui/target_shape.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kirogi {
namespace {

// Designed height of the "韓国語" / "発音記号" tabs.
constexpr int kPanelTabsHeight = 228;

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QFrame* group(QWidget* parent, const char* name) {
    auto* f = named(new QFrame(parent), name);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

// A tool bar button with a two-line caption (command over its key); its
// width follows the caption, which the run-time set-up writes.
class CaptionButton : public QToolButton {
public:
    QSize sizeHint() const override {
        const QFontMetrics fm(font());
        int width = 0;
        for (const QString& line : text().split(QLatin1Char('\n')))
            width = std::max(width, fm.horizontalAdvance(line));
        return {std::max(40, width + 10), 2 * fm.height() + 4};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

QToolButton* toolButton(const char* name) {
    auto* b = named(new CaptionButton, name);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(false);
    return b;
}

QTableWidget* reportView(const char* name, const QStringList& captions) {
    auto* v = named(new QTableWidget(0, static_cast<int>(captions.size())), name);
    v->setHorizontalHeaderLabels(captions);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->verticalHeader()->hide();
    v->horizontalHeader()->setHighlightSections(false);
    v->horizontalHeader()->setStretchLastSection(false);
    return v;
}

QWidget* page(const char* name) {
    return named(new QWidget, name);
}

} // namespace

void TMainFrm::BuildForm() {
    auto* central = named(new QWidget(this), "Panel1");
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* band = named(new QWidget, "ToolBand");
    BuildToolBand(band);
    layout->addWidget(band);

    Splitter1 = named(new QSplitter(Qt::Vertical), "Splitter1");
    Splitter1->setChildrenCollapsible(false);
    Splitter1->setHandleWidth(6);
    auto* upper = page("Panel2");
    BuildUpperArea(upper);
    Splitter1->addWidget(upper);
    BuildLowerPages();
    Splitter1->addWidget(PageControl1);
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    layout->addWidget(Splitter1, 1);
    setCentralWidget(central);

    // The rich-text buffers of the transfer: never shown.
    RichBuffer = named(new QTextEdit(central), "RichBuffer");
    MainBuffer = named(new QTextEdit(central), "MainBuffer");
    for (QTextEdit* buffer : {RichBuffer, MainBuffer}) {
        buffer->setGeometry(0, 0, 1, 1);
        buffer->hide();
    }
    BuildStatusBar();
}

void TMainFrm::BuildToolBand(QWidget* band) {
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(4);

    // Group 1: clear, register, edit, search, kana mode, convert.
    Panel11 = group(band, "Panel11");
    auto* g1 = new QHBoxLayout(Panel11);
    g1->setContentsMargins(3, 2, 3, 2);
    g1->setSpacing(2);
    SpeedButton1 = toolButton("SpeedButton1");
    SpeedButton2 = toolButton("SpeedButton2");
    SpeedButton3 = toolButton("SpeedButton3");
    SpeedButton4 = toolButton("SpeedButton4");
    SpeedButton6 = toolButton("SpeedButton6");
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
        g1->addWidget(b);
    auto* kana = new QVBoxLayout;
    kana->setSpacing(0);
    auto* kanaLabel = named(new QLabel(QStringLiteral("カナ")), "Label4");
    kanaLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    CheckBox7 = named(new QCheckBox, "CheckBox7");
    CheckBox7->setFocusPolicy(Qt::NoFocus);
    kana->addWidget(kanaLabel);
    kana->addWidget(CheckBox7, 0, Qt::AlignHCenter | Qt::AlignTop);
    g1->addLayout(kana);
    g1->addWidget(SpeedButton6);

    // Group 2: the transfer.
    Panel12 = group(band, "Panel12");
    auto* g2 = new QHBoxLayout(Panel12);
    g2->setContentsMargins(3, 2, 3, 2);
    g2->setSpacing(3);
    Shape1 = named(new TargetShape, "Shape1");
    SpeedButton7 = toolButton("SpeedButton7");
    Label1 = named(new QLabel, "Label1");
    Edit2 = named(new QLineEdit, "Edit2");
    Edit2->setReadOnly(true);
    Edit2->setFocusPolicy(Qt::NoFocus);
    Edit2->setMinimumWidth(100);
    Edit2->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: lime; "
                                        "font-weight: bold; border: 1px solid gray; }"));
    UseJapaneseEditMenu(Edit2);
    CheckBox1 = named(new QCheckBox(QStringLiteral("自動貼付")), "CheckBox1");
    CheckBox1->setFocusPolicy(Qt::NoFocus);
    // The source label and the automatic paste over the mode display.
    auto* mode = new QGridLayout;
    mode->setHorizontalSpacing(4);
    mode->setVerticalSpacing(1);
    mode->addWidget(Label1, 0, 0);
    mode->addWidget(CheckBox1, 0, 1, Qt::AlignRight);
    mode->addWidget(Edit2, 1, 0, 1, 2);
    g2->addWidget(Shape1, 0, Qt::AlignVCenter);
    g2->addWidget(SpeedButton7);
    g2->addLayout(mode);

    // Group 3: the Korean text area's font, the kanji button and quit.
    Panel13 = group(band, "Panel13");
    auto* g3 = new QGridLayout(Panel13);
    g3->setContentsMargins(3, 2, 3, 2);
    g3->setHorizontalSpacing(4);
    g3->setVerticalSpacing(1);
    CheckBox2 = named(new QCheckBox, "CheckBox2");
    CheckBox3 = named(new QCheckBox(QStringLiteral("太字")), "CheckBox3");
    ComboBox1 = named(new QComboBox, "ComboBox1");
    ComboBox2 = named(new QComboBox, "ComboBox2");
    for (QWidget* w : {static_cast<QWidget*>(CheckBox2), static_cast<QWidget*>(CheckBox3)})
        w->setFocusPolicy(Qt::NoFocus);
    ComboBox1->setEditable(true);
    ComboBox2->setEditable(true);
    ComboBox1->setMinimumWidth(150);
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBox1->setMinimumContentsLength(12);
    ComboBox2->setFixedWidth(58);
    UseJapaneseEditMenu(ComboBox1->lineEdit());
    UseJapaneseEditMenu(ComboBox2->lineEdit());
    SpeedButton12 = toolButton("SpeedButton12");
    SpeedButton5 = toolButton("SpeedButton5");
    g3->addWidget(CheckBox2, 0, 0);
    g3->addWidget(CheckBox3, 0, 1);
    g3->addWidget(ComboBox1, 1, 0);
    g3->addWidget(ComboBox2, 1, 1);
    g3->addWidget(SpeedButton12, 0, 2, 2, 1);
    g3->addWidget(SpeedButton5, 0, 3, 2, 1);

    row->addWidget(Panel11);
    row->addWidget(Panel12);
    row->addWidget(Panel13);
    row->addStretch(1);
}

void TMainFrm::BuildUpperArea(QWidget* area) {
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(2, 2, 2, 0);
    row->setSpacing(3);

    // Left: the text input page over the training page.
    PageControl2 = named(new QTabWidget, "PageControl2");
    auto* input = page("TabSheet1");
    auto* inputLayout = new QVBoxLayout(input);
    inputLayout->setContentsMargins(3, 3, 3, 3);
    inputLayout->setSpacing(3);
    Edit1 = named(new QLineEdit, "Edit1");
    MainMemo = named(new QPlainTextEdit, "MainMemo");
    UseJapaneseEditMenu(Edit1);
    inputLayout->addWidget(Edit1);
    inputLayout->addWidget(MainMemo, 1);
    PageControl2->addTab(input, QString());
    PageControl2->addTab(page("TrainingSheet"), QString());
    row->addWidget(PageControl2, 1);

    // Right: the input panels' tabs over the folder page.
    auto* right = page("RightPane");
    right->setFixedWidth(kRightPaneWidth);
    auto* column = new QVBoxLayout(right);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    PageControl3 = named(new QTabWidget, "PageControl3");
    PageControl3->setTabPosition(QTabWidget::East);
    PageControl3->setFixedHeight(kPanelTabsHeight);
    auto* korean = page("KoreanSheet");
    auto* koreanLayout = new QVBoxLayout(korean);
    koreanLayout->setContentsMargins(0, 0, 0, 0);
    PageControl5 = named(new QTabWidget, "PageControl5");
    PageControl5->setTabPosition(QTabWidget::East);
    // The Hangul panel, the full-syllable page and the keyboard picture go
    // onto these sheets.
    PageControl5->addTab(page("HanInputSheet"), QStringLiteral("基本ハングル"));
    PageControl5->addTab(page("ZenHangulSheet"), QStringLiteral("全ハングル"));
    PageControl5->addTab(page("MsImeSheet"), QStringLiteral("MS IME"));
    koreanLayout->addWidget(PageControl5);
    PageControl3->addTab(korean, QString());
    PageControl3->addTab(page("IpaSheet"), QStringLiteral("発音記号"));
    column->addWidget(PageControl3);

    PageControl4 = named(new QTabWidget, "PageControl4");
    Panel7 = page("Panel7");
    PageControl4->addTab(Panel7, QString());
    column->addWidget(PageControl4, 1);
    row->addWidget(right);
}

void TMainFrm::BuildLowerPages() {
    PageControl1 = named(new QTabWidget, "PageControl1");
    PageControl1->resize(PageControl1->width(), kLowerPagesHeight);
    auto* words = page("WordListSheet");
    BuildWordListPage(words);
    PageControl1->addTab(words, QString());
    PageControl1->addTab(page("HangulChartSheet"), QString());
    PronLab = new TPronLab(pron_, settings_.engine, toQ(settings_.UsrIPAFont));
    PageControl1->addTab(PronLab, QStringLiteral("発音研究室"));
    auto* kanji = page("KanjiSheet");
    BuildKanjiPage(kanji);
    PageControl1->addTab(kanji, QString());
}

void TMainFrm::BuildWordListPage(QWidget* sheet) {
    auto* layout = new QHBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* split = named(new QSplitter(Qt::Horizontal), "Splitter2");
    split->setChildrenCollapsible(false);
    ListView1 = reportView("ListView1", {QStringLiteral("日本語"), QStringLiteral("No"),
                                         QStringLiteral("発音記号"), QStringLiteral("発音カナ"),
                                         QStringLiteral("韓国語"), QStringLiteral("備考"),
                                         QStringLiteral("予備")});
    const int widths[7] = {150, 55, 150, 150, 150, 300, 1};
    for (int c = 0; c < 7; ++c)
        ListView1->setColumnWidth(c, widths[c]);
    ListView1->setShowGrid(true);
    split->addWidget(ListView1);

    // The word book menu pane: header bar over the menu.
    Panel8 = page("Panel8");
    Panel8->resize(kRightPaneWidth, Panel8->height());
    auto* pane = new QVBoxLayout(Panel8);
    pane->setContentsMargins(0, 0, 0, 0);
    pane->setSpacing(0);
    auto* header = group(Panel8, "Panel10");
    auto* bar = new QGridLayout(header);
    bar->setContentsMargins(4, 2, 4, 2);
    bar->setHorizontalSpacing(6);
    bar->setVerticalSpacing(0);
    SpeedButton9 = named(new QToolButton, "SpeedButton9");
    SpeedButton9->setText(QStringLiteral("→"));
    SpeedButton9->setFocusPolicy(Qt::NoFocus);
    CheckBox5 = named(new QCheckBox, "CheckBox5");
    CheckBox5->setFocusPolicy(Qt::NoFocus);
    auto* newBook = named(new QPushButton(QStringLiteral("新規作成")), "NewBookBtn");
    auto* rescan = named(new QPushButton(QStringLiteral("再読込み")), "RescanBtn");
    for (QPushButton* b : {newBook, rescan})
        b->setFocusPolicy(Qt::NoFocus);
    RadioButton3 = named(new QRadioButton, "RadioButton3");
    RadioButton4 = named(new QRadioButton, "RadioButton4");
    auto* stretchFrame = named(new QFrame, "Panel9");
    stretchFrame->setFrameShape(QFrame::Box);
    auto* stretchLayout = new QHBoxLayout(stretchFrame);
    stretchLayout->setContentsMargins(4, 1, 4, 1);
    CheckBox6 = named(new QCheckBox(QStringLiteral("下伸び")), "CheckBox6");
    CheckBox6->setFocusPolicy(Qt::NoFocus);
    stretchLayout->addWidget(CheckBox6);
    bar->addWidget(SpeedButton9, 0, 0, Qt::AlignHCenter);
    bar->addWidget(CheckBox5, 1, 0, Qt::AlignHCenter);
    bar->addWidget(named(new QLabel(QStringLiteral("単語帳")), "Label2"), 0, 1);
    bar->addWidget(named(new QLabel(QStringLiteral("メニュー：")), "Label3"), 1, 1);
    bar->addWidget(newBook, 0, 2);
    bar->addWidget(rescan, 1, 2);
    bar->addWidget(RadioButton3, 0, 3);
    bar->addWidget(RadioButton4, 1, 3);
    bar->addWidget(stretchFrame, 0, 4, 2, 1, Qt::AlignVCenter);
    bar->setColumnStretch(5, 1);
    pane->addWidget(header);

    ListView2 = reportView("ListView2", {QStringLiteral("タイトル"), QStringLiteral("ファイル名"),
                                         QStringLiteral("グループ"), QStringLiteral("数"),
                                         QStringLiteral("ﾀｲﾌﾟ")});
    const int menuWidths[4] = {100, 100, 90, 50};
    for (int c = 0; c < 4; ++c)
        ListView2->setColumnWidth(c, menuWidths[c]);
    ListView2->setColumnWidth(4, 45);
    ListView2->setShowGrid(false);
    QPalette dark = ListView2->palette();
    dark.setColor(QPalette::Base, QColor(48, 48, 48));
    dark.setColor(QPalette::Text, Qt::white);
    ListView2->setPalette(dark);
    pane->addWidget(ListView2, 1);
    split->addWidget(Panel8);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    split->setSizes({400, kRightPaneWidth});
    layout->addWidget(split);

    // The pane's commands belong to the word book menu.
    connect(SpeedButton9, &QToolButton::clicked, this,
            [this] { Later(QStringLiteral("SpeedButton9")); });
    connect(newBook, &QPushButton::clicked, this, [this] { ShowNewFrm->trigger(); });
    connect(rescan, &QPushButton::clicked, this,
            [this] { Later(QStringLiteral("SearchCatFolder2")); });
    connect(RadioButton3, &QRadioButton::clicked, this,
            [this] { Later(QStringLiteral("RadioButton3")); });
    connect(RadioButton4, &QRadioButton::clicked, this,
            [this] { Later(QStringLiteral("RadioButton4")); });
    connect(CheckBox5, &QCheckBox::clicked, this, [this] { Later(QStringLiteral("CheckBox5")); });
    connect(CheckBox6, &QCheckBox::clicked, this, [this] { Later(QStringLiteral("CheckBox6")); });
}

void TMainFrm::BuildKanjiPage(QWidget* sheet) {
    auto* grid = new QGridLayout(sheet);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    Edit3 = named(new QLineEdit, "Edit3");
    Edit4 = named(new QLineEdit, "Edit4");
    Edit5 = named(new QLineEdit, "Edit5");
    const QString captions[3] = {QStringLiteral("漢字："), QStringLiteral("韓漢字："),
                                 QStringLiteral("ハングル：")};
    QLineEdit* fields[3] = {Edit3, Edit4, Edit5};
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
        connect(button, &QPushButton::clicked, this, [this, name] { Later(name); });
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);
}

void TMainFrm::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(true);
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
        StatusPanels[i] = panel;
    }
}

} // namespace kirogi
