#include "ui/main_window.h"

#include "ui/han_input_panel.h"
#include "ui/hangul_chart.h"

#include "engine/text_codec.h"
#include "shell/atomic_file.h"
#include "shell/data_version.h"
#include "ui/edit_menu.h"
#include "ui/pron_lab.h"
#include "ui/qt_text.h"
#include "ui/target_shape.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace kirogi {
namespace {

// The window's designed client size, and the smallest it may become.
constexpr QSize kDesignSize(840, 720);
constexpr QSize kMinimumSize(784, 600);

constexpr int kFontSizes[] = {8,  9,  10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24,
                              26, 28, 30, 32, 34, 36, 38, 42, 48, 56, 72, 80, 96};

// A product in pixels: the nearest integer, ties to even.
int px(double v) {
    return static_cast<int>(std::lrint(v));
}

// Caption of word book folder i: the class letter A to F and the folder
// number 1 to 3.
QString FolRadCaption(int i) {
    if (i < 0 || i > 17) return {};
    return QString(QChar(u'A' + i / 3)) + QString::number(i % 3 + 1);
}

} // namespace

TMainFrm::TMainFrm(const Folders& folders, MessageBoxes& boxes, Desktop& desktop,
                   ForeignWindows& foreign, QWidget* parent)
    : QMainWindow(parent), folders_(folders), boxes_(boxes), desktop_(desktop), foreign_(foreign) {
    setObjectName(QStringLiteral("MainFrm"));
    setWindowTitle(QStringLiteral("Kirogi"));
    setMinimumSize(kMinimumSize);
    resize(kDesignSize);
    BuildForm();
    BuildActions();
    BuildMenus();
    BuildTimers();

    SetScSmallFlg();
    // Defaults first: the options (the Settings object starts with them), the
    // panels' state (their own objects) and the engine's.
    settings_.InitVars();
    InitYomiHanVars();
    // The shipped data on the first start of this data version, then the
    // stored options over the defaults.
    CheckDataVersion(folders_, boxes_);
    settings_.ReadRngFile(folders_.SysFolder);
    DefineCompo();
    MakeCompo();
    ApplyInputMethodTabs();

    // The window sees every key before its controls (key preview).
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now->window() == this &&
            (qobject_cast<QLineEdit*>(now) || qobject_cast<QPlainTextEdit*>(now)))
            lastTextField_ = now;
        else if (auto* combo = qobject_cast<QComboBox*>(now); combo && combo->window() == this)
            lastTextField_ = combo->lineEdit();
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, &TMainFrm::PageControl1Change);
    connect(PageControl2, &QTabWidget::currentChanged, this, &TMainFrm::PageControl2Change);
    connect(CheckBox7, &QCheckBox::clicked, this, &TMainFrm::CheckBox7Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &TMainFrm::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TMainFrm::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::clicked, this, &TMainFrm::CheckBox3Click);
    // Font and size apply on every edit; the text area takes the focus only
    // when an entry is chosen (from the list or with Enter), so that the keys
    // of a name or number being typed stay in the box.
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this,
            [this] { ComboBox1Change(false); });
    connect(ComboBox1, &QComboBox::textActivated, this, [this] { ComboBox1Change(true); });
    connect(ComboBox2->lineEdit(), &QLineEdit::textEdited, this,
            [this] { ComboBox2Change(false); });
    connect(ComboBox2, &QComboBox::textActivated, this, [this] { ComboBox2Change(true); });
    connect(PronLab, &TPronLab::reportRequested, this, &TMainFrm::ShowStepReport);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            &TMainFrm::ApplicationStateChanged);
    connect(SearchTimer, &QTimer::timeout, this, &TMainFrm::SearchTimerTimer);
    connect(PasteTimer, &QTimer::timeout, this, &TMainFrm::PasteTimerTimer);
}

TMainFrm::~TMainFrm() {
    // The controls are deleted after the members; nothing of the window may
    // run for the events their deletion sends.
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
}

void TMainFrm::SetHanPanel(HanPanelHooks* panel) {
    han_ = panel ? panel : &hanStandIn_;
}

void TMainFrm::SetIpaPanel(IpaPanelHooks* panel) {
    ipa_ = panel ? panel : &ipaStandIn_;
}

// The panels choose their compact layout when the "韓国語" page is at most
// 400 pixels wide: the column less the tab strip and the frame.
void TMainFrm::SetScSmallFlg() {
    const int frame = PageControl3->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int pageWidth = kRightPaneWidth - PageControl3->tabBar()->sizeHint().width() - 2 * frame;
    ScSmallFlg = pageWidth <= 400;
}

void TMainFrm::InitYomiHanVars() {
    settings_.engine = EngineOptions{};
    pron_.InitYomiHanVars(folders_);
}

void TMainFrm::DefineCompo() {
    // 1. The IPA page only while pronunciations are shown as IPA.
    PageControl3->setTabVisible(1, !settings_.YHangulFlg);

    // 2. Timers.
    for (QTimer* t : {DoorTimer, PasteTimer, SearchTimer, CallTimer})
        t->stop();
    PasteTimer->setInterval(PasteDelay());

    // 3. Captions.
    PageControl1->setTabText(0, QStringLiteral("単語リスト"));
    PageControl1->setTabText(1, QStringLiteral("字母と記号"));
    PageControl2->setTabText(0, QStringLiteral("文字入力"));
    PageControl2->setTabText(1, QStringLiteral("入力練習"));
    PageControl3->setTabText(0, QStringLiteral("韓国語"));
    PageControl1->setTabText(3, QStringLiteral("漢字ハングル変換"));
    PageControl4->setTabText(0, QStringLiteral("フォルダ"));
    RadioButton3->setText(QStringLiteral("韓-日"));
    RadioButton4->setText(QStringLiteral("日-韓"));
    CheckBox2->setText(QStringLiteral("韓国語フォント絞込み"));
    const std::pair<QToolButton*, const char*> captions[] = {
        {SpeedButton12, "漢字\nF1"}, {SpeedButton1, "クリア\nF2"}, {SpeedButton2, "登録\nF4"},
        {SpeedButton3, "編集\nF5"},  {SpeedButton4, "検索\nF6"},   {SpeedButton6, "変換\nF7"},
        {SpeedButton7, "転送\nF9"},  {SpeedButton5, "終了\nF12"},
    };
    for (const auto& [button, caption] : captions)
        button->setText(QString::fromUtf8(caption));

    // 4. The word book commands wait for an open book.
    for (QAction* a :
         {ChangeProp, CloseWB, DeleteWB, ShowRegFrm, ShowModFrm, MoveWord, DelWord, EditByWordPad})
        a->setEnabled(false);
    InitWordList();

    // 6. Font boxes; the font list is filled at the first show.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMaxVisibleItems(16);
    ComboBox1->setEditText(toQ(settings_.UsrMainFont));
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    ComboBox2->setMaxVisibleItems(16);
    ComboBox2->clear();
    for (int size : kFontSizes)
        ComboBox2->addItem(QString::number(size));
    if (settings_.UsrMainFontSize < 1 || settings_.UsrMainFontSize > kMaxFontSize)
        settings_.UsrMainFontSize = 18;
    ComboBox2->setEditText(QString::number(settings_.UsrMainFontSize));

    // 7. The pronunciation line and its transfer buffer.
    SetPronLineFonts(true);
    Edit1->clear();
    RichBuffer->clear();

    // 8. The Korean text area and its transfer buffer.
    const QFont memoFont = MainFont();
    MainMemo->setFont(memoFont);
    MainBuffer->setFont(memoFont);
    SetMainMemoScrollBars();
    MainMemo->clear();
    MainBuffer->clear();

    // 9. The word list and the word book menu.
    ListView1->horizontalHeaderItem(2)->setText(settings_.YHangulFlg ? QStringLiteral("Yハングル")
                                                                     : QStringLiteral("発音記号"));
    if (settings_.MainRestoreFlg) {
        const int stored[6] = {settings_.LV1Column0Wd, settings_.LV1Column1Wd,
                               settings_.LV1Column2Wd, settings_.LV1Column3Wd,
                               settings_.LV1Column4Wd, settings_.LV1Column5Wd};
        for (int c = 0; c < 6; ++c)
            if (stored[c] > 0) ListView1->setColumnWidth(c, std::min(stored[c], kMaxColumnWidth));
    }

    // 10. The kanji page's fields.
    Edit3->clear();
    QFont japanese = Edit3->font();
    japanese.setFamily(QStringLiteral("Yu Gothic UI"));
    Edit3->setFont(japanese);
    for (QLineEdit* e : {Edit4, Edit5}) {
        e->clear();
        QFont korean = e->font();
        korean.setFamily(QStringLiteral("Malgun Gothic"));
        e->setFont(korean);
    }
    QFont ipa = PronLab->LabeledEdit7->font();
    ipa.setFamily(toQ(settings_.UsrIPAFont));
    PronLab->LabeledEdit7->setFont(ipa);
}

// The 18 folder buttons in two rows and the hint under them.
void TMainFrm::MakeCompo() {
    // The folder page's width at its designed size.
    const int panel7Width = kRightPaneWidth - 8;
    const int w = panel7Width / 10;
    int firstHeight = 0;
    for (int i = 0; i < 18; ++i) {
        auto* b = new QRadioButton(FolRadCaption(i), Panel7);
        b->setObjectName(QStringLiteral("FolRad%1").arg(i));
        b->setProperty("tag", i);
        const int h = b->sizeHint().height();
        if (i == 0) firstHeight = h;
        const int top = i < 9 ? px(h * 0.3) : px(h * 1.6);
        const int left = i < 9 ? i * (w + 2) + 8 : (2 * w / 5) + (i - 9) * (w + 2) + 8;
        b->setGeometry(left, top, w, h);
        connect(b, &QRadioButton::clicked, this, [this, i] { FolRadClick(i); });
        FolRad[i] = b;
    }
    FMLab = new QLabel(QStringLiteral("・お好きなフォルダを選んでください。"
                                      "単語帳はA1,A3内のサンプルをご参考に。"),
                       Panel7);
    FMLab->setObjectName(QStringLiteral("FMLab"));
    QFont small = font();
    small.setPointSizeF(QFontInfo(font()).pointSizeF() - 2);
    FMLab->setFont(small);
    // The hint wraps rather than being cut where the folder page is narrower
    // than the sentence.
    FMLab->setWordWrap(true);
    FMLab->setGeometry(8, px(firstHeight * 2.9), panel7Width - 16,
                       FMLab->heightForWidth(panel7Width - 16));
    Panel7->setMinimumHeight(FMLab->geometry().bottom() + 4);
    MakeHangulPanels();
}

// The Hangul panel and its full-syllable page take the places of their tabs
// on the "韓国語" page; the chart fills the "字母と記号" page.
void TMainFrm::MakeHangulPanels() {
    for (const char* name : {"HanInputSheet", "ZenHangulSheet"}) {
        QWidget* placeholder = PageControl5->findChild<QWidget*>(QLatin1String(name));
        if (!placeholder) continue;
        PageControl5->removeTab(PageControl5->indexOf(placeholder));
        placeholder->deleteLater();
    }
    hanPanel_ = new THanInputPanel(ScSmallFlg);
    hanPanel_->setObjectName(QStringLiteral("HanInputSheet"));
    hanPanel_->installInto(PageControl5, 0);
    hanPanel_->setTargetResolver([this]() -> QWidget* {
        return Edit1->hasFocus() ? static_cast<QWidget*>(Edit1) : MainMemo;
    });
    hanHooks_.panel = hanPanel_;
    SetHanPanel(&hanHooks_);

    QWidget* chartPage = PageControl1->findChild<QWidget*>(QStringLiteral("HangulChartSheet"));
    if (!chartPage) return;
    auto* chart = new HangulChart(SpeedButton1->sizeHint().height());
    chart->setObjectName(QStringLiteral("HangulChart"));
    chart->setTarget(MainMemo);
    auto* box = new QVBoxLayout(chartPage);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(chart);
}

// The built-in panels, or the keyboard picture of the system's input method.
void TMainFrm::ApplyInputMethodTabs() {
    const bool system = settings_.MicroImeFlg;
    PageControl5->setTabVisible(0, !system);
    PageControl5->setTabVisible(1, !system);
    PageControl5->setTabVisible(2, system);
    SpeedButton12->setVisible(!system);
}

void TMainFrm::showEvent(QShowEvent* event) {
    if (!shown_) {
        shown_ = true;
        FirstShow();
    }
    QMainWindow::showEvent(event);
}

void TMainFrm::FirstShow() {
    setWindowTitle(QStringLiteral("Kirogi"));
    PlaceWindow();
    SetValueToCompo();
    PageControl5->setCurrentIndex(settings_.MicroImeFlg ? 2 : 0);
    settings_.Panel8Width = Panel8->width();
    settings_.PCon1Height = PageControl1->height();
    {
        const QSignalBlocker b1(PageControl1), b2(PageControl2);
        for (QTabWidget* pages : {PageControl1, PageControl2, PageControl3, PageControl4})
            pages->setCurrentIndex(0);
    }
    PageControl1->setVisible(true);
    const int folder =
        settings_.FolRadIndex >= 0 && settings_.FolRadIndex <= 17 ? settings_.FolRadIndex : 0;
    FolRad[folder]->setChecked(true);
    FolRadClick(folder);
    if (PageControl2->currentIndex() == 0) {
        MainMemo->setFocus();
        // The window is not active yet, so the field's focus handler would
        // not run now; it runs here, as entering the field does.
        MainMemoEnter();
    }
}

// The stored geometry when it lies on the screen and restoring is on;
// otherwise the designed size, centred.
void TMainFrm::PlaceWindow() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = s ? s->geometry() : QRect(0, 0, 1024, 768);
    const int lowerHeight = kLowerPagesHeight;
    if (RestoresGeometry(settings_, area.width(), area.height())) {
        resize(settings_.MainFrmWidth, settings_.MainFrmHeight);
        move(settings_.MainFrmLeft, settings_.MainFrmTop);
    } else {
        resize(kDesignSize);
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    // The lower pages keep their designed height; the upper area takes the
    // rest.
    layout()->activate();
    centralWidget()->layout()->activate();
    const int total = Splitter1->height() - Splitter1->handleWidth();
    Splitter1->setSizes({std::max(1, total - lowerHeight), lowerHeight});
}

// The loaded options into the controls; each runs its handler as a click
// would.
void TMainFrm::SetValueToCompo() {
    CheckBox7->setChecked(settings_.KanaFlg);
    CheckBox7Click();
    CheckBox1->setChecked(settings_.AutoPasteFlg);
    CheckBox1Click();
    CheckBox2->setChecked(settings_.NarrowFontFlg);
    CheckBox2Click();
    CheckBox3->setChecked(settings_.BoldFlg);
    CheckBox3Click();
    (settings_.EiwaFlg ? RadioButton3 : RadioButton4)->setChecked(true);
    ListView1->horizontalHeaderItem(0)->setText(settings_.EiwaFlg ? QStringLiteral("韓国語")
                                                                  : QStringLiteral("日本語"));
    ListView1->horizontalHeaderItem(4)->setText(settings_.EiwaFlg ? QStringLiteral("日本語")
                                                                  : QStringLiteral("韓国語"));
    CheckBox5->setChecked(true);
}

void TMainFrm::closeEvent(QCloseEvent* event) {
    settings_.MainFrmLeft = x();
    settings_.MainFrmTop = y();
    settings_.MainFrmWidth = width();
    settings_.MainFrmHeight = height();
    settings_.PCon1Height = PageControl1->height();
    settings_.Panel8Width = Panel8->width();
    int* widths[6] = {&settings_.LV1Column0Wd, &settings_.LV1Column1Wd, &settings_.LV1Column2Wd,
                      &settings_.LV1Column3Wd, &settings_.LV1Column4Wd, &settings_.LV1Column5Wd};
    for (int c = 0; c < 6; ++c)
        *widths[c] = ListView1->columnWidth(c);
    if (!NoWriteFlg) {
        if (const std::error_code ec = settings_.WriteRngFile(folders_.SysFolder)) {
            const std::string path = (folders_.SysFolder / kRngFileName).string();
            boxes_.Warning(u"設定ファイル「" + U16(path) + u"」を保存できませんでした。\n" +
                           DescribeFileError(ec) + u"\n今回の設定は次回の起動に引き継がれません。");
        }
    }
    event->accept();
}

// The word list emptied with no book open.
void TMainFrm::InitWordList() {
    ListView1->setRowCount(0);
    ListView1->setEnabled(true);
    QPalette p = ListView1->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
    ListView1->setPalette(p);
    SetStatus(0, QStringLiteral("●単語帳ﾀｲﾄﾙ :"));
}

void TMainFrm::FolRadClick(int index) {
    if (index < 0 || index > 17) return;
    settings_.FolRadIndex = index;
    CatFolder = folders_.ClassFolder(index);
    Later(QStringLiteral("FolRadClick"));
}

void TMainFrm::PageControl1Change(int page) {
    if (page == 2) {
        if (!MainMemo->document()->isEmpty()) PronLab->TakeText(toQ(MemoText(MainMemo)));
    } else if (page == 3) {
        Edit3->setFocus();
    }
}

void TMainFrm::PageControl2Change(int page) {
    if (page == 0)
        PageControl1->setVisible(true);
    else if (page == 1)
        SpeedButton1Click();
}

void TMainFrm::SpeedButton1Click() {
    Edit1->clear();
    MainMemo->clear();
    RichBuffer->clear();
    MainBuffer->clear();
}

void TMainFrm::ConvPronExecute() {
    const LastPronun& r = pron_.Convert(MemoText(MainMemo), settings_.engine);
    const std::u16string& shown = settings_.KanaFlg      ? r.GloKana
                                  : settings_.YHangulFlg ? r.GloYomih
                                                         : r.GloIpa;
    Edit1->setText(toQ(shown));
    Edit1->setCursorPosition(0);
}

void TMainFrm::ShowStepReport() {
    const std::filesystem::path& file = pron_.WorkHTMLFile();
    if (const std::error_code ec = pron_.MakeWorkFile()) {
        boxes_.Warning(u"発音変化のページ「" + U16(file.string()) +
                       u"」を書き込めませんでした。\n" + DescribeFileError(ec));
        return;
    }
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    if (!desktop_.OpenFile(file))
        boxes_.Warning(u"発音変化のページをブラウザで開けませんでした。\n" + U16(file.string()) +
                       u"\nをブラウザで開いてください。");
}

void TMainFrm::ChangePronun() {
    PageControl3->setTabVisible(1, !settings_.YHangulFlg);
    SetPronLineFonts(true);
    Edit1->clear();
    RichBuffer->clear();
    ListView1->horizontalHeaderItem(2)->setText(settings_.YHangulFlg ? QStringLiteral("Yハングル")
                                                                     : QStringLiteral("発音記号"));
    ListView1->viewport()->update();
}

void TMainFrm::HorBarToggle() {
    settings_.HorBarFlg = !settings_.HorBarFlg;
    if (PageControl2->currentIndex() == 0) {
        SetMainMemoScrollBars();
        MainMemo->setFocus();
    }
}

// Both scroll bars (lines unwrapped) with HorBarFlg, the vertical one only
// (lines wrapped at the edge) without.
void TMainFrm::SetMainMemoScrollBars() {
    const bool both = settings_.HorBarFlg;
    MainMemo->setLineWrapMode(both ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    MainMemo->setHorizontalScrollBarPolicy(both ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    MainMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TMainFrm::MainMemoEnter() {
    IPASelectFlg = false;
    DispTransMode();
    PageControl3->setCurrentIndex(0);
}

void TMainFrm::Edit1Enter() {
    IPASelectFlg = true;
    DispTransMode();
    if (!settings_.YHangulFlg) PageControl3->setCurrentIndex(1);
}

void TMainFrm::SetStatus(int panel, const QString& text) {
    StatusPanels[panel]->setText(text);
}

void TMainFrm::Later(const QString& name) {
    emit laterCommand(name);
}

QWidget* TMainFrm::EditTarget() const {
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == this) {
        if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus)) return focus;
        if (auto* combo = qobject_cast<QComboBox*>(focus)) return combo->lineEdit();
    }
    return lastTextField_;
}

} // namespace kirogi
