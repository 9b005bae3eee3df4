// The "単語リスト" page: the words of the open word book on the left and, on
// the right, the sliding word book menu pane with its header (slide button,
// "新規作成", "再読込み", direction, "下伸び") over the list of books of the
// chosen folder. The word book commands fill it; until then it shows an
// empty list.
#pragma once

#include "shell/folders.h"
#include "shell/settings.h"

#include <QWidget>

#include <filesystem>

class QCheckBox;
class QRadioButton;
class QSplitter;
class QTableWidget;
class QTimer;
class QToolButton;

namespace kirogi {

class WordListPane : public QWidget {
    Q_OBJECT
public:
    // paneWidth: the designed width of the menu pane.
    WordListPane(Settings& settings, const Folders& folders, int paneWidth,
                 QWidget* parent = nullptr);

    // Captions and column widths for the options as they stand; the word
    // list emptied.
    void DefineCompo();
    // The stored direction into its buttons.
    void SetValueToCompo();
    // Column widths and the pane's width into the options.
    void StoreGeometry();
    // The column of pronunciations follows the notation.
    void ChangePronun();
    // The word list emptied with no book open.
    void InitWordList();
    // Opens word book folder index (0 to 17).
    void FolRadClick(int index);
    // The words are drawn again (font or notation changed).
    void RedrawWords();

    int paneWidth() const;
    // The chosen word book folder (empty until one is chosen).
    const std::filesystem::path& CatFolder() const { return CatFolder_; }

signals:
    // A command whose work the word book commands supply: its control name.
    void laterCommand(const QString& name);
    // "新規作成" in the pane's header.
    void newBookRequested();
    // Status bar panel 0: the open book's title.
    void titleShown(const QString& text);

private:
    void BuildMenuPane(int paneWidth);

    Settings& settings_;
    const Folders& folders_;
    std::filesystem::path CatFolder_;
    QSplitter* splitter_ = nullptr;      // Splitter2
    QTableWidget* wordList_ = nullptr;   // ListView1
    QWidget* menuPane_ = nullptr;        // Panel8
    QToolButton* slideButton_ = nullptr; // SpeedButton9
    QCheckBox* slideBox_ = nullptr;      // CheckBox5
    QRadioButton* koJaRadio_ = nullptr;  // RadioButton3
    QRadioButton* jaKoRadio_ = nullptr;  // RadioButton4
    QCheckBox* stretchBox_ = nullptr;    // CheckBox6
    QTableWidget* bookMenu_ = nullptr;   // ListView2
    QTimer* DoorTimer = nullptr;
};

} // namespace kirogi
