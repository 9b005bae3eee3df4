// Kirogi's main window, the hub of every command: the Korean text area and
// its pronunciation line, the input panels, the word list, the training page,
// the pronunciation lab and the kanji page, with the menu bar, the tool bar
// of function-key buttons and the status bar.
//
// The window's files: main_window.cpp (creation, first show, closing, page
// changes, pronunciation commands), main_window_build.cpp (the controls),
// main_window_menus.cpp (menus and actions), main_window_keys.cpp (the key
// map and the text fields' keys), main_window_fonts.cpp (font controls),
// main_window_transfer.cpp (the transfer and the text tools).
#pragma once

#include "shell/desktop.h"
#include "shell/folders.h"
#include "shell/foreign_windows.h"
#include "shell/message_box.h"
#include "shell/pronun_commands.h"
#include "shell/settings.h"
#include "shell/transfer_target.h"
#include "shell/transfer_text.h"
#include "ui/han_input_panel.h"
#include "ui/main_keymap.h"
#include "ui/panel_hooks.h"

#include <QMainWindow>

#include <array>
#include <filesystem>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QRadioButton;
class QSplitter;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QTimer;
class QToolButton;
class QWidget;

namespace kirogi {

class EditCommands;
class TPronLab;
class TargetShape;

class TMainFrm : public QMainWindow {
    Q_OBJECT
public:
    // Creation, in this order: the option defaults and the engine's and
    // panels' variables, the data-version check (installing the shipped data
    // on the first start of a version), the settings file, then the run-time
    // set-up of the controls. Message boxes go through boxes, files to open
    // through desktop, transfers into other programs' windows through
    // foreign.
    TMainFrm(const Folders& folders, MessageBoxes& boxes, Desktop& desktop, ForeignWindows& foreign,
             QWidget* parent = nullptr);
    ~TMainFrm() override;

    const Settings& settings() const { return settings_; }
    // The options as the options window changes them.
    Settings& settings() { return settings_; }
    const Folders& folders() const { return folders_; }
    // The recorded transfer target.
    const TransferTarget& transferTarget() const { return target_; }
    // The last conversion of any window, which the step report shows.
    const LastPronun& lastPronun() const { return pron_.last(); }
    PronunCommands& pronun() { return pron_; }

    // The input panels the window serves keys to; null restores the stand-in.
    void SetHanPanel(HanPanelHooks* panel);
    void SetIpaPanel(IpaPanelHooks* panel);

    // Set when the program is to end without writing the settings.
    bool NoWriteFlg = false;
    // The "韓国語" tab is narrow: the panels use their compact layout.
    bool ScSmallFlg = false;
    // The pronunciation line (true) or the Korean text area (false) had the
    // focus last; the transfer and the text tools take their text from it.
    bool IPASelectFlg = false;
    // The chosen word book folder (empty until one is chosen).
    std::filesystem::path CatFolder;

    // The pronunciation commands.
    void ConvPronExecute();     // "変換": the Korean text area into the pronunciation line
    void ShowStepReport();      // "発音変化(F10)": the step report in the browser
    void ChangePronun();        // after a change between IPA and reading Hangul
    void SpeedButton1Click();   // "クリア": both text fields and both buffers emptied
    void HorBarToggle();        // the horizontal scroll bar of the Korean text area
    void FormKeyDown(int fkey); // function key fkey, before the focused control sees it

    // The transfer and the text tools.
    void TransferExecute();         // "転送" (F9): the text to the clipboard and the target
    void UniCheckerClick(bool hex); // code values of the source field's text
    void CountClick();              // number of characters of the source field's text

signals:
    // A command whose work another part of the program supplies was chosen;
    // name is its action or control (ShowSearchFrm, Transfer, SpeedButton12 …).
    void laterCommand(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Creation steps.
    void BuildForm();
    void BuildToolBand(QWidget* band);
    void BuildUpperArea(QWidget* area);
    void BuildLowerPages();
    void BuildWordListPage(QWidget* page);
    void BuildKanjiPage(QWidget* page);
    void BuildStatusBar();
    void BuildActions();
    void BuildMenus();
    void BuildTimers();
    void InitYomiHanVars();
    void DefineCompo();
    void MakeCompo();
    void ApplyInputMethodTabs();
    void SetScSmallFlg();
    void MakeHangulPanels();

    // First show.
    void FirstShow();
    void PlaceWindow();
    void SetValueToCompo();

    // Handlers.
    void InitWordList();
    void FolRadClick(int index);
    void PageControl1Change(int page);
    void PageControl2Change(int page);
    void MainMemoEnter();
    void Edit1Enter();
    void DispTransMode();
    void ApplicationStateChanged(Qt::ApplicationState state);
    void SearchTimerTimer();
    void DisableAutoPaste();
    void ShowTarget();
    void AutoPaste();
    void PasteTimerTimer();
    int PasteDelay() const;
    void TransferDone();
    void ToldNoAutoPaste();
    void TransModeClick(int mode);
    void PasteSlowClick();
    std::u16string SourceText(bool selectionFirst) const;
    RichFont BufferFont(const QTextEdit* buffer) const;
    void ToggleKirogiFlg();
    void SetPronLineFonts(bool honourYHangul);
    QFont PronBufferFont(bool honourYHangul) const;
    void CheckBox7Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void ComboBox1Change(bool chosen);
    void ComboBox2Change(bool chosen);
    void SetMainMemoScrollBars();
    void FocusMainMemoAtEnd();
    void SetStatus(int panel, const QString& text);
    void Later(const QString& name);
    bool MainMemoKeyPress(QKeyEvent* key);
    bool Edit1KeyPress(QKeyEvent* key);
    bool TypeThroughPanel(QWidget* field, QKeyEvent* key, bool ipa);
    MainKeyState KeyState() const;
    QWidget* EditTarget() const;
    QFont MainFont() const;

    // Designed sizes: the panels' column and the word book menu pane are
    // this wide, the lower pages this high.
    static constexpr int kRightPaneWidth = 416;
    static constexpr int kLowerPagesHeight = 235;
    // Bounds of stored sizes that the window applies.
    static constexpr int kMaxFontSize = 200;
    static constexpr int kMaxColumnWidth = 10000;

    Folders folders_;
    MessageBoxes& boxes_;
    Desktop& desktop_;
    ForeignWindows& foreign_;
    Settings settings_;
    TransferTarget target_;
    // The user was told once that this desktop has no automatic paste.
    bool noAutoPasteTold_ = false;
    // Looks for the target in front since the paste delay ran out.
    int frontWaits_ = 0;
    PronunCommands pron_;
    HanPanelHooks hanStandIn_;
    // The real Hangul panel behind the hooks the window calls.
    struct HanPanelAdapter : HanPanelHooks {
        THanInputPanel* panel = nullptr;
        void HanOpe(char16_t& key) override { panel->HanOpe(key); }
        bool KirogiFlg() const override { return panel->KirogiFlg(); }
        void SetKirogiFlg(bool on) override { panel->SetKirogiFlg(on); }
        bool JamoFlg() const override { return panel->JamoFlg(); }
        void SetJamoCheck(bool ticked) override { panel->SetJamoCheck(ticked); }
    };
    HanPanelAdapter hanHooks_;
    THanInputPanel* hanPanel_ = nullptr;
    IpaPanelHooks ipaStandIn_;
    HanPanelHooks* han_ = &hanStandIn_;
    IpaPanelHooks* ipa_ = &ipaStandIn_;
    bool shown_ = false;
    int FolRadIndexChosen_ = -1;
    QWidget* lastTextField_ = nullptr;

public:
    // The controls, named as the handlers know them. Tests reach them by
    // object name as well.
    QWidget* Panel11 = nullptr;
    QWidget* Panel12 = nullptr;
    QWidget* Panel13 = nullptr;
    QToolButton* SpeedButton1 = nullptr;  // クリア F2
    QToolButton* SpeedButton2 = nullptr;  // 登録 F4
    QToolButton* SpeedButton3 = nullptr;  // 編集 F5
    QToolButton* SpeedButton4 = nullptr;  // 検索 F6
    QToolButton* SpeedButton5 = nullptr;  // 終了 F12
    QToolButton* SpeedButton6 = nullptr;  // 変換 F7
    QToolButton* SpeedButton7 = nullptr;  // 転送 F9
    QToolButton* SpeedButton12 = nullptr; // 漢字 F1
    QCheckBox* CheckBox7 = nullptr;       // kana mode
    TargetShape* Shape1 = nullptr;        // transfer target indicator
    QLabel* Label1 = nullptr;             // transfer source
    QLineEdit* Edit2 = nullptr;           // transfer mode
    QCheckBox* CheckBox1 = nullptr;       // automatic paste
    QCheckBox* CheckBox2 = nullptr;       // font list narrowed to Hangul fonts
    QCheckBox* CheckBox3 = nullptr;       // bold
    QComboBox* ComboBox1 = nullptr;       // font
    QComboBox* ComboBox2 = nullptr;       // size

    QTabWidget* PageControl2 = nullptr; // 文字入力 / 入力練習
    QLineEdit* Edit1 = nullptr;         // pronunciation line
    QPlainTextEdit* MainMemo = nullptr; // Korean text area
    QTabWidget* PageControl3 = nullptr; // 韓国語 / 発音記号
    QTabWidget* PageControl5 = nullptr; // 基本ハングル / 全ハングル / MS IME
    QTabWidget* PageControl4 = nullptr; // フォルダ
    QWidget* Panel7 = nullptr;          // folder buttons
    std::array<QRadioButton*, 18> FolRad{};
    QLabel* FMLab = nullptr;
    QTextEdit* RichBuffer = nullptr;
    QTextEdit* MainBuffer = nullptr;
    QSplitter* Splitter1 = nullptr;

    QTabWidget* PageControl1 = nullptr; // 単語リスト / 字母と記号 / 発音研究室 / 漢字ハングル変換
    QTableWidget* ListView1 = nullptr; // word list
    QWidget* Panel8 = nullptr;         // word book menu pane
    QToolButton* SpeedButton9 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QRadioButton* RadioButton3 = nullptr; // 韓-日
    QRadioButton* RadioButton4 = nullptr; // 日-韓
    QCheckBox* CheckBox6 = nullptr;       // 下伸び
    QTableWidget* ListView2 = nullptr;    // word book menu
    TPronLab* PronLab = nullptr;
    QLineEdit* Edit3 = nullptr; // kanji
    QLineEdit* Edit4 = nullptr; // Korean Hanja
    QLineEdit* Edit5 = nullptr; // Hangul
    std::array<QLabel*, 3> StatusPanels{};

    QAction* ShowRegFrm = nullptr;
    QAction* ShowModFrm = nullptr;
    QAction* ShowSearchFrm = nullptr;
    QAction* ShowNewFrm = nullptr;
    QAction* ConvPron = nullptr;
    QAction* Transfer = nullptr;
    QAction* ChangeProp = nullptr;
    QAction* CloseWB = nullptr;
    QAction* DeleteWB = nullptr;
    QAction* EditByWordPad = nullptr;
    QAction* MoveWord = nullptr;
    QAction* DelWord = nullptr;
    QAction* HorBarItem = nullptr;    // the menu bar's scroll-bar item
    QAction* HorBarPopItem = nullptr; // the same in MainMemo's context menu
    QMenu* MemoPopup = nullptr;
    EditCommands* editMenu_ = nullptr;
    EditCommands* memoMenu_ = nullptr;

    QTimer* DoorTimer = nullptr;
    QTimer* OpenTimer = nullptr;
    QTimer* ResultTimer = nullptr;
    QTimer* SearchTimer = nullptr;
    QTimer* PasteTimer = nullptr;
    QTimer* CallTimer = nullptr;
};

} // namespace kirogi
