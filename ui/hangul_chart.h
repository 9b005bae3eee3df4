// The "字母と記号" tab: the chart of all Hangul letters and a chart of 36
// symbols in two sets ("記号", "図形"), in a scroll area. Pressing a cell
// inserts its character at the caret of the target field (the main text
// area), even when another field had the focus.
#pragma once

#include "input/hangul_chart_logic.h"

#include <QPointer>
#include <QScrollArea>

class QRadioButton;

namespace kirogi {

class ChartGrid;

class HangulChart : public QScrollArea {
public:
    // Cells are sized from the height of the host's tool buttons.
    explicit HangulChart(int toolButtonHeight, QWidget* parent = nullptr);

    void setTarget(QWidget* field) { target_ = field; }
    HangulChartLogic& logic() { return logic_; }
    const HangulChartLogic& logic() const { return logic_; }

    // The two charts and their cells, for hosts and tests.
    QWidget* letterChart() const;
    QWidget* symbolChart() const;
    QRect letterCellRect(int i) const; // in letterChart() coordinates,
    QRect symbolCellRect(int i) const; // in symbolChart() coordinates
    // The cell drawn pressed (moved one pixel right and down), -1 for none.
    int pressedLetter() const;
    int pressedSymbol() const;
    QRadioButton* NumRad() const { return NumRad_; }
    QRadioButton* SymRad() const { return SymRad_; }

private:
    void MakeCompo5();
    void DrawChartBB();
    void insert(const std::u16string& text);

    HangulChartLogic logic_;
    QPointer<QWidget> target_;
    ChartGrid* aaImg_ = nullptr;
    ChartGrid* bbImg_ = nullptr;
    QRadioButton* NumRad_ = nullptr;
    QRadioButton* SymRad_ = nullptr;
};

} // namespace kirogi
