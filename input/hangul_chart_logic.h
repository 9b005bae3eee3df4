// The letter and symbol charts of the "字母と記号" tab without a toolkit:
// contents, the last pressed cell of each chart, and where every cell goes.
#pragma once

#include "tables/hangul_chart.h"

#include <array>
#include <cstdint>
#include <string>

namespace kirogi {

struct ChartRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const ChartRect&, const ChartRect&) = default;
};

class HangulChartLogic {
public:
    // Cells are sized from the height of the host's tool buttons: a is 0.86 of
    // it, b is 1.1 a; neighbours are 1 pixel apart.
    explicit HangulChartLogic(int toolButtonHeight);

    int cellHeight() const { return a_; }
    int cellWidth() const { return b_; }

    // Pressing a cell highlights it (the last pressed cell of its chart) and
    // returns the character to insert, empty for a blank letter cell.
    std::u16string PressAA(int i);
    std::u16string PressBB(int i);
    // "記号" (true) or "図形"; switching clears the symbol highlight.
    void SetNumSet(bool num);
    bool numSet() const { return numSet_; }

    int AAfoot() const { return AAfoot_; }
    int BBfoot() const { return BBfoot_; }
    const std::array<std::u16string, kAACells>& aaCells() const { return aa_; }
    const std::array<std::u16string, kBBCells>& bbCells() const { return bb_; }

    // Backgrounds as 0xRRGGBB: blank letter cells silver, the last pressed
    // cell aqua, the rest by range (letters) or white (symbols).
    std::uint32_t AABackground(int i) const;
    std::uint32_t BBBackground(int i) const;

    // Cell rectangles in the chart area's coordinates. Letters: 11 per row.
    // Symbols: four rows of seven, then row 4; cell 35 left of column 0 in
    // row 2, so the digits form a keypad.
    ChartRect AACell(int i) const;
    ChartRect BBCell(int i) const;
    // Left edge of the symbol chart's column 0, and of the set switches.
    int BBLeft() const;
    int SwitchLeft() const;
    // Vertical centre of symbol row r (the set switches sit on rows 3 and 4).
    int RowCentre(int r) const;
    // Size the chart area needs to show every cell.
    int totalWidth() const;
    int totalHeight() const;

private:
    int a_ = 0;
    int b_ = 0;
    int AAfoot_ = -1;
    int BBfoot_ = -1;
    bool numSet_ = true;
    std::array<std::u16string, kAACells> aa_;
    std::array<std::u16string, kBBCells> bb_;
};

} // namespace kirogi
