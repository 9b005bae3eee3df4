// Pressing chart cells and where the cells go.
#include "input/hangul_chart_logic.h"

#include <gtest/gtest.h>

using namespace kirogi;

TEST(HangulChart, PressingHighlightsAndReturnsTheCharacter) {
    HangulChartLogic chart(40);
    EXPECT_EQ(chart.PressAA(44), u"ㄳ");
    EXPECT_EQ(chart.AAfoot(), 44);
    EXPECT_EQ(chart.AABackground(44), 0x00FFFFu);
    EXPECT_EQ(chart.AABackground(0), 0xE0FFFFu);
    // A blank letter cell takes the highlight but stays silver.
    EXPECT_EQ(chart.PressAA(20), u"");
    EXPECT_EQ(chart.AAfoot(), 20);
    EXPECT_EQ(chart.AABackground(20), 0xC0C0C0u);
    EXPECT_EQ(chart.AABackground(44), 0xFFFAF0u);

    EXPECT_EQ(chart.PressBB(35), u"₩");
    EXPECT_EQ(chart.BBBackground(35), 0x00FFFFu);
    chart.SetNumSet(false);
    EXPECT_EQ(chart.BBfoot(), -1);
    EXPECT_EQ(chart.BBBackground(35), 0xFFFFFFu);
    EXPECT_EQ(chart.PressBB(29), u"㈜");
    chart.SetNumSet(true);
    EXPECT_EQ(chart.BBfoot(), -1);
    EXPECT_EQ(chart.bbCells()[28], u"0");
    // The letter highlight is the letter chart's own.
    EXPECT_EQ(chart.AAfoot(), 20);
    EXPECT_EQ(chart.PressAA(55), u"");
    EXPECT_EQ(chart.PressBB(-1), u"");
}

TEST(HangulChart, CellSizeFollowsTheToolButtons) {
    struct Case {
        int button, a, b;
    };
    for (const Case& c : {Case{40, 34, 37}, Case{50, 43, 47}, Case{25, 22, 24}}) {
        HangulChartLogic chart(c.button);
        EXPECT_EQ(chart.cellHeight(), c.a) << c.button;
        EXPECT_EQ(chart.cellWidth(), c.b) << c.button;
    }
}

TEST(HangulChart, DigitsOfTheSymbolChartFormAKeypad) {
    HangulChartLogic chart(40);
    const auto& bb = chart.bbCells();
    const auto where = [&](std::u16string_view s) {
        for (int i = 0; i < kBBCells; ++i)
            if (bb[static_cast<std::size_t>(i)] == s) return chart.BBCell(i);
        return ChartRect{};
    };
    const int pitchX = chart.cellWidth() + 1, pitchY = chart.cellHeight() + 1;
    const std::u16string_view pad[4][3] = {
        {u"7", u"8", u"9"}, {u"4", u"5", u"6"}, {u"1", u"2", u"3"}, {u"0", u"", u""}};
    const ChartRect seven = where(u"7");
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (pad[r][c].empty()) continue;
            const ChartRect cell = where(pad[r][c]);
            EXPECT_EQ(cell.x, seven.x + c * pitchX) << r << c;
            EXPECT_EQ(cell.y, seven.y + r * pitchY) << r << c;
        }
    }
    // ₩ sits left of column 0 in row 2; the set switches further left still
    // would cover it, so they sit on rows 3 and 4 below it.
    EXPECT_EQ(chart.BBCell(35).x, chart.BBLeft() - pitchX);
    EXPECT_EQ(chart.BBCell(35).y, chart.BBCell(14).y);
    EXPECT_LT(chart.SwitchLeft(), chart.BBCell(35).x);
}

TEST(HangulChart, CellsNeverOverlap) {
    HangulChartLogic chart(40);
    std::vector<ChartRect> all;
    for (int i = 0; i < kAACells; ++i)
        all.push_back(chart.AACell(i));
    for (int i = 0; i < kBBCells; ++i)
        all.push_back(chart.BBCell(i));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const ChartRect& r = all[i];
        EXPECT_LE(r.x + r.w, chart.totalWidth());
        EXPECT_LE(r.y + r.h, chart.totalHeight());
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const ChartRect& s = all[j];
            // One pixel apart at least, so a pressed cell may shift into the gap.
            const bool apart = r.x + r.w + 1 <= s.x || s.x + s.w + 1 <= r.x ||
                               r.y + r.h + 1 <= s.y || s.y + s.h + 1 <= r.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
    // Letters: row 0 ㄱ..ㅆ, row 1 from ㅇ, row 4 the compound finals.
    EXPECT_EQ(chart.AACell(11).x, chart.AACell(0).x);
    EXPECT_EQ(chart.AACell(11).y, chart.AACell(0).y + chart.cellHeight() + 1);
    EXPECT_EQ(chart.AACell(44).y, chart.AACell(0).y + 4 * (chart.cellHeight() + 1));
}
