// The full-syllable page ("全ハングル"): all 28 syllables of the chosen initial
// and vowel, the open syllable alone in row 0 and the 27 with a final in rows
// 1 to 3. Mouse only; a click inserts the cell's text through the panel and
// returns to the basic page. The three page switches of row 0 serve the Hanja
// mode and stay hidden otherwise.
#pragma once

#include <QWidget>

#include <array>

class QRadioButton;

namespace kirogi {

class THanInputPanel;

class ZenHangulPage : public QWidget {
public:
    explicit ZenHangulPage(THanInputPanel& panel, QWidget* parent = nullptr);

    QRect cellRect(int i) const;
    QRadioButton* switchButton(int i) const { return SWRadio_[static_cast<std::size_t>(i)]; }
    // Hanja mode's row 0: cells 1 to 8 hidden and the switches shown.
    void setHanjaControlsVisible(bool on);
    bool cellVisible(int i) const { return !(hanjaControls_ && i >= 1 && i <= 8); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int cellAt(QPoint p) const;

    THanInputPanel& panel_;
    std::array<QRadioButton*, 3> SWRadio_{};
    bool hanjaControls_ = false;
    int pressed_ = -1;
};

} // namespace kirogi
