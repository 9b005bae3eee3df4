#include "ui/main_window.h"

#include "engine/text_codec.h"
#include "platform/qt_text.h"
#include "platform/window_frame.h"
#include "shell/atomic_file.h"
#include "shell/text_tools.h"
#include "ui/folder_page.h"
#include "ui/font_bar.h"
#include "ui/han_input_panel.h"
#include "ui/ipa_input_panel.h"
#include "ui/kanji_page.h"
#include "ui/korean_text_area.h"
#include "ui/panel_tabs.h"
#include "ui/pron_lab.h"
#include "ui/pron_line.h"
#include "ui/transfer_bar.h"
#include "ui/word_list_pane.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace kirogi {
namespace {

// The window's designed size, and the smallest it may become.
constexpr QSize kDesignSize(840, 720);
constexpr QSize kMinimumSize(800, 640);

} // namespace

TMainFrm::TMainFrm(const Folders& folders, Settings settings, MessageBoxes& boxes, Desktop& desktop,
                   ForeignWindows& foreign, QWidget* parent)
    : QMainWindow(parent), folders_(folders), settings_(std::move(settings)), boxes_(boxes),
      desktop_(desktop), foreign_(foreign) {
    setObjectName(QStringLiteral("MainFrm"));
    setWindowTitle(QStringLiteral("Kirogi"));
    setMinimumSize(kMinimumSize);
    resize(kDesignSize);
    pron_.InitYomiHanVars(folders_);
    BuildForm();
    BuildActions();
    BuildMenus();
    ConnectRooms();
    DefineCompo();
    ApplyInputMethodTabs();

    // The window sees every key before its controls (key preview).
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || now->window() != this) return;
        if (qobject_cast<QLineEdit*>(now) || qobject_cast<QPlainTextEdit*>(now))
            lastTextField_ = now;
        else if (auto* combo = qobject_cast<QComboBox*>(now))
            lastTextField_ = combo->lineEdit();
    });
    connect(qApp, &QGuiApplication::applicationStateChanged, transferBar_,
            &TransferBar::ApplicationStateChanged);
}

TMainFrm::~TMainFrm() {
    // The controls are deleted after the members; nothing of the window may
    // run for the events their deletion sends.
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(qApp, nullptr, transferBar_, nullptr);
}

const TransferTarget& TMainFrm::transferTarget() const {
    return transferBar_->target();
}

bool TMainFrm::ScSmallFlg() const {
    return panelTabs_->ScSmallFlg();
}

const std::filesystem::path& TMainFrm::CatFolder() const {
    return wordListPane_->CatFolder();
}

void TMainFrm::SetIpaPanel(IpaPanelHooks* panel) {
    readingLine_->SetIpaPanel(panel ? panel : panelTabs_->ipaPanel());
}

// The rooms' requests that reach beyond them.
void TMainFrm::ConnectRooms() {
    THanInputPanel* han = panelTabs_->hanPanel();
    // The text area is served first: the panel's choices go there unless
    // the pronunciation line has the focus.
    han->attachField(textArea_, [this] { return !settings_.MicroImeFlg; });
    han->attachField(readingLine_, [this] { return settings_.YHangulFlg; });
    // The IPA panel serves the pronunciation line, and inserts only while
    // the text page ("文字入力") shows.
    TIPAInputPanel* ipa = panelTabs_->ipaPanel();
    ipa->setTarget(readingLine_, [this] { return inputPages_->currentIndex() == 0; });
    SetIpaPanel(ipa);

    connect(textArea_, &KoreanTextArea::entered, this, &TMainFrm::MainMemoEnter);
    connect(textArea_, &KoreanTextArea::horBarToggled, this, &TMainFrm::HorBarToggle);
    connect(readingLine_, &PronLine::entered, this, &TMainFrm::ReadingLineEnter);
    connect(kanaBox_, &QCheckBox::clicked, readingLine_, &PronLine::KanaBoxClick);

    connect(fontBar_, &FontBar::familyChanged, this, [this](const QString& family, bool chosen) {
        textArea_->SetFamily(family);
        if (chosen) textArea_->FocusAtEnd();
        wordListPane_->RedrawWords();
    });
    connect(fontBar_, &FontBar::sizeChanged, this, [this](int size, bool chosen) {
        textArea_->SetPointSize(size);
        if (chosen) textArea_->setFocus();
    });
    connect(fontBar_, &FontBar::boldChanged, this, [this](bool bold) {
        textArea_->SetBold(bold);
        if (inputPages_->currentIndex() == 0) textArea_->setFocus();
    });

    connect(transferBar_, &TransferBar::captionChanged, this, &QWidget::setWindowTitle);
    connect(transferBar_, &TransferBar::clearRequested, this, [this] {
        readingLine_->ClearText();
        textArea_->ClearText();
    });
    connect(transferBar_, &TransferBar::statusMessage, this,
            [this](const QString& text, const QString& replaced) {
                if (!text.isEmpty() || statusPanels_[1]->text() == replaced) SetStatus(1, text);
            });

    connect(folderPage_, &FolderPage::folderChosen, wordListPane_, &WordListPane::FolRadClick);
    connect(wordListPane_, &WordListPane::titleShown, this,
            [this](const QString& text) { SetStatus(0, text); });
    connect(wordListPane_, &WordListPane::laterCommand, this, &TMainFrm::Later);
    connect(wordListPane_, &WordListPane::newBookRequested, ShowNewFrm, &QAction::trigger);
    connect(pronLab_, &PronLab::reportRequested, this, &TMainFrm::ShowStepReport);
    connect(lowerPages_, &QTabWidget::currentChanged, this, &TMainFrm::LowerPageChange);
    connect(inputPages_, &QTabWidget::currentChanged, this, &TMainFrm::InputPageChange);
}

void TMainFrm::DefineCompo() {
    // The IPA page only while pronunciations are shown as IPA.
    panelTabs_->ShowIpaTab(!settings_.YHangulFlg);
    CallTimer->stop();
    // The word book commands wait for an open book.
    for (QAction* a :
         {ChangeProp, CloseWB, DeleteWB, ShowRegFrm, ShowModFrm, MoveWord, DelWord, EditByWordPad})
        a->setEnabled(false);
    wordListPane_->DefineCompo();
    fontBar_->DefineCompo();
    readingLine_->DefineCompo();
    textArea_->DefineCompo();
    kanjiPage_->DefineCompo();
    pronLab_->SetIpaFont(toQ(settings_.UsrIPAFont));
}

// The built-in panels, or the keyboard picture of the system's input method.
void TMainFrm::ApplyInputMethodTabs() {
    const bool system = settings_.MicroImeFlg;
    panelTabs_->ApplyInputMethodTabs(system);
    kanjiButton_->setVisible(!system);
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
    panelTabs_->ShowFirstPanel(settings_.MicroImeFlg);
    settings_.Panel8Width = wordListPane_->paneWidth();
    settings_.PCon1Height = lowerPages_->height();
    {
        const QSignalBlocker b1(lowerPages_), b2(inputPages_);
        for (QTabWidget* pages :
             {lowerPages_, inputPages_, static_cast<QTabWidget*>(panelTabs_), folderTabs_})
            pages->setCurrentIndex(0);
    }
    lowerPages_->setVisible(true);
    folderPage_->Choose(
        settings_.FolRadIndex >= 0 && settings_.FolRadIndex <= 17 ? settings_.FolRadIndex : 0);
    if (inputPages_->currentIndex() == 0) {
        textArea_->setFocus();
        // The window is not active yet, so the area's focus handler would
        // not run now; it runs here, as entering the area does.
        MainMemoEnter();
    }
}

// The stored geometry when it lies on the screen and restoring is on;
// otherwise the designed size, centred.
void TMainFrm::PlaceWindow() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = s ? s->geometry() : QRect(0, 0, 1024, 768);
    if (RestoresGeometry(settings_, area.width(), area.height())) {
        resize(settings_.MainFrmWidth, settings_.MainFrmHeight);
        PlaceFrame({settings_.MainFrmLeft, settings_.MainFrmTop});
    } else {
        resize(kDesignSize);
        PlaceFrame(
            {area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2});
    }
    // The lower pages keep their designed height where the upper area still
    // gets all it needs; the upper area takes the rest.
    layout()->activate();
    centralWidget()->layout()->activate();
    const int total = splitter_->height() - splitter_->handleWidth();
    const int upperNeeds = splitter_->widget(0)->minimumSizeHint().height();
    const int lower =
        std::clamp(total - upperNeeds, lowerPages_->minimumSizeHint().height(), kLowerPagesHeight);
    splitter_->setSizes({std::max(1, total - lower), lower});
}

// Puts the window's frame (not its inside) at corner. A window manager may
// place a new window's inside where the frame was asked for and only then say
// how large its frame is; the window is then moved once more, unless the
// user moved it meanwhile. Otherwise it would creep by its title bar at
// every start.
void TMainFrm::PlaceFrame(QPoint corner) {
    move(corner);
    auto* check = new QTimer(this);
    check->setInterval(50);
    auto tries = std::make_shared<int>(0);
    connect(check, &QTimer::timeout, this, [this, check, corner, tries] {
        const ScreenPlace place = PlaceOnScreen(*this);
        const bool done = place.framed || ++*tries > 200;
        if (place.framed && place.inside == corner && place.frameCorner() != corner)
            MoveFrameTo(*this, corner, place.frame);
        if (done) check->deleteLater();
    });
    check->start();
}

// The loaded options into the controls; each runs its handler as a click
// would.
void TMainFrm::SetValueToCompo() {
    kanaBox_->setChecked(settings_.KanaFlg);
    readingLine_->KanaBoxClick(settings_.KanaFlg);
    transferBar_->SetValueToCompo();
    fontBar_->SetValueToCompo();
    wordListPane_->SetValueToCompo();
}

void TMainFrm::closeEvent(QCloseEvent* event) {
    // The frame's place, which the next start gives back to the frame.
    const QPoint frame = PlaceOnScreen(*this).frameCorner();
    settings_.MainFrmLeft = frame.x();
    settings_.MainFrmTop = frame.y();
    settings_.MainFrmWidth = width();
    settings_.MainFrmHeight = height();
    settings_.PCon1Height = lowerPages_->height();
    wordListPane_->StoreGeometry();
    if (!NoWriteFlg) {
        if (const std::error_code ec = settings_.WriteRngFile(folders_.SysFolder)) {
            const std::string path = (folders_.SysFolder / kRngFileName).string();
            boxes_.Warning(u"設定ファイル「" + U16(path) + u"」を保存できませんでした。\n" +
                           DescribeFileError(ec) + u"\n今回の設定は次回の起動に引き継がれません。");
        }
    }
    event->accept();
}

void TMainFrm::LowerPageChange(int page) {
    if (page == 2) {
        if (!textArea_->document()->isEmpty()) pronLab_->TakeText(toQ(MemoText(textArea_)));
    } else if (page == 3) {
        kanjiPage_->FocusKanji();
    }
}

void TMainFrm::InputPageChange(int page) {
    if (page == 0)
        lowerPages_->setVisible(true);
    else if (page == 1)
        ClearButtonClick();
}

void TMainFrm::ClearButtonClick() {
    readingLine_->Clear();
    textArea_->Clear();
}

void TMainFrm::ConvPronExecute() {
    readingLine_->ConvPronExecute(MemoText(textArea_));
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
    panelTabs_->ShowIpaTab(!settings_.YHangulFlg);
    readingLine_->ChangePronun();
    wordListPane_->ChangePronun();
}

void TMainFrm::HorBarToggle() {
    settings_.HorBarFlg = !settings_.HorBarFlg;
    if (inputPages_->currentIndex() == 0) {
        textArea_->SetMainMemoScrollBars();
        textArea_->setFocus();
    }
}

void TMainFrm::MainMemoEnter() {
    IPASelectFlg = false;
    transferBar_->DispTransMode(false);
    panelTabs_->ShowKoreanPage();
}

void TMainFrm::ReadingLineEnter() {
    IPASelectFlg = true;
    transferBar_->DispTransMode(true);
    if (!settings_.YHangulFlg) panelTabs_->ShowIpaPage();
}

TransferField* TMainFrm::SourceField() const {
    if (IPASelectFlg) return readingLine_;
    return textArea_;
}

void TMainFrm::TransferExecute() {
    transferBar_->Transfer(inputPages_->currentIndex() == 0 ? SourceField() : nullptr,
                           IPASelectFlg);
}

void TMainFrm::UniCheckerClick(bool hex) {
    const std::u16string shown = CodeCheckerText(SourceField()->SourceText(false), hex,
                                                 ToolSourceOf(IPASelectFlg, settings_.KanaFlg));
    if (!shown.empty()) boxes_.ShowText(shown);
}

void TMainFrm::CountClick() {
    boxes_.Information(CharCountText(SourceField()->SourceText(false),
                                     ToolSourceOf(IPASelectFlg, settings_.KanaFlg)));
}

void TMainFrm::SetStatus(int panel, const QString& text) {
    QLabel* p = statusPanels_[static_cast<std::size_t>(panel)];
    p->setText(text);
    // A text wider than its panel can still be read whole.
    p->setToolTip(text);
    if (panel == 2) p->setVisible(!text.isEmpty());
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
