// Kirogi's main window, the hub of every command. It assembles its rooms,
// each a widget that owns its controls, state and handlers: the tool bar's
// transfer group (ui/transfer_bar.h) and font controls (ui/font_bar.h), the
// pronunciation line (ui/pron_line.h) over the Korean text area
// (ui/korean_text_area.h) beside the input panels (ui/panel_tabs.h) and the
// folder buttons (ui/folder_page.h), the training page (ui/training_page.h),
// and the lower pages: the word list (ui/word_list_pane.h), the chart
// (ui/hangul_chart.h), the lab (ui/pron_lab.h) and the kanji page
// (ui/kanji_page.h). The window itself keeps the menus, the function keys
// and the hand-over between rooms.
//
// Its files: main_window.cpp (creation, first show, closing, the commands
// that join rooms), main_window_build.cpp (the assembly),
// main_window_menus.cpp (actions and menus), main_window_keys.cpp (the
// function keys), main_window_hanja.cpp (the Hanja command).
#pragma once

#include "shell/desktop.h"
#include "shell/folders.h"
#include "shell/foreign_windows.h"
#include "shell/message_box.h"
#include "shell/pronun_commands.h"
#include "shell/settings.h"
#include "shell/transfer_target.h"
#include "ui/main_keymap.h"
#include "ui/panel_hooks.h"

#include <QMainWindow>

#include <array>
#include <filesystem>

class QAction;
class QCheckBox;
class QLabel;
class QSplitter;
class QTabWidget;
class QTimer;
class QToolButton;

namespace kirogi {

class EditCommands;
class FolderPage;
class FontBar;
class HangulChart;
class KanjiPage;
class KoreanTextArea;
class PanelTabs;
class PronLine;
class PronLab;
class TrainingPage;
class TransferBar;
class TransferField;
class WordListPane;

class TMainFrm : public QMainWindow {
    Q_OBJECT
public:
    // The window over the folders and the options read at start-up. Message
    // boxes go through boxes, files to open through desktop, transfers into
    // other programs' windows through foreign.
    TMainFrm(const Folders& folders, Settings settings, MessageBoxes& boxes, Desktop& desktop,
             ForeignWindows& foreign, QWidget* parent = nullptr);
    ~TMainFrm() override;

    const Settings& settings() const { return settings_; }
    // The options as the options window changes them.
    Settings& settings() { return settings_; }
    const Folders& folders() const { return folders_; }
    // The recorded transfer target.
    const TransferTarget& transferTarget() const;
    // The last conversion of any window, which the step report shows.
    const PronunResult& lastPronun() const { return pron_.last(); }
    PronunCommands& pronun() { return pron_; }
    // The panels take their compact layout.
    bool ScSmallFlg() const;
    // The chosen word book folder (empty until one is chosen).
    const std::filesystem::path& CatFolder() const;

    // The IPA panel the pronunciation line's keys go to; null restores the
    // window's own panel on the "発音記号" page.
    void SetIpaPanel(IpaPanelHooks* panel);

    // Set when the program is to end without writing the settings.
    bool NoWriteFlg = false;
    // The pronunciation line (true) or the Korean text area (false) had the
    // focus last; the transfer and the text tools take their text from it.
    bool IPASelectFlg = false;

    // The commands.
    void ConvPronExecute();         // "変換": the Korean text into the pronunciation line
    void ShowStepReport();          // "発音変化(F10)": the step report in the browser
    void ChangePronun();            // after a change between IPA and reading Hangul
    void ClearButtonClick();        // "クリア": both text fields and both buffers emptied
    void HorBarToggle();            // the horizontal scroll bar of the Korean text area
    void FormKeyDown(int fkey);     // function key fkey, before the focused control sees it
    void TransferExecute();         // "転送" (F9): the text to the clipboard and the target
    void UniCheckerClick(bool hex); // code values of the source field's text
    void CountClick();              // number of characters of the source field's text
    void SpeedButton12Click(); // "漢字" (F1): Hanja for the syllable before the caret, or back

signals:
    // A command whose work another part of the program supplies was chosen;
    // name is its action or control (ShowSearchFrm, FolRadClick, Button1 …).
    void laterCommand(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Creation steps.
    void BuildForm();
    QWidget* BuildToolBand();
    QWidget* BuildUpperArea();
    QTabWidget* BuildLowerPages();
    void BuildStatusBar();
    void BuildActions();
    void BuildMenus();
    void ConnectRooms();
    void DefineCompo();
    void ApplyInputMethodTabs();

    // First show.
    void FirstShow();
    void PlaceWindow();
    void PlaceFrame(QPoint corner);
    void SetValueToCompo();

    // Hand-over between rooms.
    void LowerPageChange(int page);
    void InputPageChange(int page);
    void MainMemoEnter();
    void ReadingLineEnter();
    void ToggleKirogiFlg();
    void SetStatus(int panel, const QString& text);
    TransferField* SourceField() const;
    MainKeyState KeyState() const;
    QWidget* EditTarget() const;
    void Later(const QString& name);

    // Designed sizes: the panels' column and the word book menu pane are
    // this wide, the lower pages this high.
    static constexpr int kRightPaneWidth = 416;
    static constexpr int kLowerPagesHeight = 235;

    Folders folders_;
    Settings settings_;
    MessageBoxes& boxes_;
    Desktop& desktop_;
    ForeignWindows& foreign_;
    PronunCommands pron_;
    bool shown_ = false;
    QWidget* lastTextField_ = nullptr;

    // Tool bar.
    QToolButton* clearButton_ = nullptr;    // SpeedButton1
    QToolButton* registerButton_ = nullptr; // SpeedButton2
    QToolButton* editButton_ = nullptr;     // SpeedButton3
    QToolButton* searchButton_ = nullptr;   // SpeedButton4
    QToolButton* convertButton_ = nullptr;  // SpeedButton6
    QCheckBox* kanaBox_ = nullptr;          // CheckBox7
    TransferBar* transferBar_ = nullptr;    // Panel12
    FontBar* fontBar_ = nullptr;
    QToolButton* kanjiButton_ = nullptr; // SpeedButton12
    QToolButton* quitButton_ = nullptr;  // SpeedButton5

    // Upper area, splitter and lower pages.
    QTabWidget* inputPages_ = nullptr; // PageControl2: 文字入力 / 入力練習
    PronLine* readingLine_ = nullptr;  // Edit1
    KoreanTextArea* textArea_ = nullptr;
    TrainingPage* trainingPage_ = nullptr;
    PanelTabs* panelTabs_ = nullptr;   // PageControl3
    QTabWidget* folderTabs_ = nullptr; // PageControl4
    FolderPage* folderPage_ = nullptr; // Panel7
    QSplitter* splitter_ = nullptr;    // Splitter1
    QTabWidget* lowerPages_ = nullptr; // PageControl1
    WordListPane* wordListPane_ = nullptr;
    HangulChart* chart_ = nullptr;
    PronLab* pronLab_ = nullptr;
    KanjiPage* kanjiPage_ = nullptr;
    std::array<QLabel*, 3> statusPanels_{};

    // Actions and menus.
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
    QAction* HorBarItem = nullptr;
    EditCommands* editMenu_ = nullptr;
    // Opens a word found by the search for editing, a moment later.
    QTimer* CallTimer = nullptr;
};

} // namespace kirogi
