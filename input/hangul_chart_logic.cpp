/*
 * Holds the letter and symbol chart contents and lays out their cells from one tool-button height.
 * The cell height a and width b are fixed at construction; every rectangle, edge and total size is
 * derived from them with integer arithmetic. PressAA and PressBB record the last pressed cell that
 * the background colours read, and SetNumSet swaps the symbol set and clears its highlight.
 */
#include "input/hangul_chart_logic.h"

#include <cmath>

namespace kirogi {
namespace {

// Nearest integer, ties to even, as every layout figure is rounded.
int roundPx(double v) {
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

// b_ is computed from the already rounded a_, which works because a_ is declared first; for a
// height of 30, a = round(25.8) = 26 and b = round(28.6) = 29.
HangulChartLogic::HangulChartLogic(int toolButtonHeight)
    : a_(roundPx(0.86 * toolButtonHeight)), b_(roundPx(1.1 * a_)), aa_(SetAAhako()),
      bb_(SetBBhako1()) {}

std::u16string HangulChartLogic::PressAA(int i) {
    if (i < 0 || i >= kAACells) return {};
    AAfoot_ = i;
    return aa_[static_cast<std::size_t>(i)];
}

std::u16string HangulChartLogic::PressBB(int i) {
    if (i < 0 || i >= kBBCells) return {};
    BBfoot_ = i;
    return bb_[static_cast<std::size_t>(i)];
}

void HangulChartLogic::SetNumSet(bool num) {
    numSet_ = num;
    BBfoot_ = -1;
    bb_ = num ? SetBBhako1() : SetBBhako2();
}

std::uint32_t HangulChartLogic::AABackground(int i) const {
    // A blank letter cell stays silver even when it is the last pressed one, because the blank
    // check comes first.
    if (i < 0 || i >= kAACells || aa_[static_cast<std::size_t>(i)].empty()) return 0xC0C0C0;
    if (i == AAfoot_) return 0x00FFFF;
    return AACellColor(i);
}

std::uint32_t HangulChartLogic::BBBackground(int i) const {
    return i == BBfoot_ ? 0x00FFFF : 0xFFFFFF;
}

ChartRect HangulChartLogic::AACell(int i) const {
    // With a = 26 and b = 29, cell 12 is column 1 of row 1: x = 10 + 30 = 40, y = 5 + 27 = 32.
    return {2 * a_ / 5 + i % 11 * (b_ + 1), a_ / 5 + i / 11 * (a_ + 1), b_, a_};
}

int HangulChartLogic::BBLeft() const {
    return roundPx(12.3 * (b_ + 1)) + 2 * a_ / 5;
}

int HangulChartLogic::SwitchLeft() const {
    return BBLeft() - roundPx(1.2 * b_);
}

ChartRect HangulChartLogic::BBCell(int i) const {
    int row = 0, col = 0;
    // Cell 35 gets column -1, one cell width left of BBLeft.
    if (i < 28) {
        row = i / 7;
        col = i % 7;
    } else if (i < 35) {
        row = 4;
        col = i - 28;
    } else {
        row = 2;
        col = -1;
    }
    return {BBLeft() + col * (b_ + 1), a_ / 5 + row * (a_ + 1), b_, a_};
}

int HangulChartLogic::RowCentre(int r) const {
    return a_ / 5 + r * (a_ + 1) + a_ / 2;
}

int HangulChartLogic::totalWidth() const {
    // Cell 6 ends row 0, the rightmost symbol column.
    const ChartRect last = BBCell(6);
    return last.x + last.w + 2 * a_ / 5;
}

int HangulChartLogic::totalHeight() const {
    const ChartRect last = AACell(kAACells - 1);
    return last.y + last.h + a_ / 5;
}

} // namespace kirogi
