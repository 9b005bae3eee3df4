// The "フォルダ" page: the eighteen word book folder buttons A1 to F3 and the
// hint under them.
#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QRadioButton;

namespace kirogi {

class FolderPage : public QWidget {
    Q_OBJECT
public:
    // width: the page's designed width, which the buttons are laid out in.
    explicit FolderPage(int width, QWidget* parent = nullptr);

    // Checks folder button index (0 to 17) as a click would.
    void Choose(int index);

signals:
    void folderChosen(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::array<QRadioButton*, 18> FolRad{};
    QLabel* FMLab = nullptr;
};

// Caption of word book folder i: the class letter A to F and the folder
// number 1 to 3.
QString FolRadCaption(int i);

} // namespace kirogi
