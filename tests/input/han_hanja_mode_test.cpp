// Hanja mode of the full page, without a window: what the 漢字 command does
// with the character before the caret, which Hanja each page switch shows,
// and how a choice or the basic page ends the mode.
#include "engine/text_codec.h"
#include "input/han_input_logic.h"
#include "tables/hanja.h"

#include <gtest/gtest.h>

#include <string>

using namespace kirogi;

namespace {

using Start = HanInputLogic::HanjaStart;

// The cells as one string, an empty cell as '.', so a case shows the grid.
std::u16string Cells(const HanInputLogic& panel) {
    std::u16string s;
    for (const std::u16string& c : panel.zenCells())
        s += c.empty() ? std::u16string(u".") : c;
    return s;
}

// What page p of han's Hanja shows: han, eight blanks, then 27 cells.
std::u16string Page(std::u16string_view han, int p) {
    const std::u16string_view sx = gethankan(han);
    std::u16string s = std::u16string(han) + u"........";
    for (std::size_t i = 0; i < 27; ++i) {
        const std::size_t h = 27 * static_cast<std::size_t>(p) + i;
        s += h < sx.size() ? sx.substr(h, 1) : u".";
    }
    return s;
}

} // namespace

TEST(HanjaMode, TheCommandOnTheCharacterBeforeTheCaret) {
    const char16_t lone[] = {0xDC00, 0};
    const struct {
        std::u16string_view before;
        Start start;
        int pages;
    } cases[] = {
        {u"", Start::Nothing, 0},    {u"꿔", Start::Nothing, 0}, // no Hanja
        {u"a", Start::BasicPage, 0}, {u"ㄱ", Start::BasicPage, 0},
        {lone, Start::BasicPage, 0}, {u"\u2029", Start::BasicPage, 0},
        {u"기", Start::Started, 3},  {u"정", Start::Started, 3}, // 64, 55
        {u"구", Start::Started, 2},  {u"방", Start::Started, 2}, // 54, 28
        {u"순", Start::Started, 1},  {u"갹", Start::Started, 1}, // 27, 1
    };
    for (const auto& c : cases) {
        HanInputLogic panel;
        panel.ShowZenHangul(0, 0);
        const std::u16string before = Cells(panel);
        EXPECT_EQ(panel.StartHanja(c.before), c.start) << U8(c.before);
        EXPECT_EQ(panel.KanjiFlg(), c.start == Start::Started) << U8(c.before);
        if (c.start != Start::Started) {
            EXPECT_EQ(Cells(panel), before) << U8(c.before);
            continue;
        }
        EXPECT_EQ(panel.LastHan(), c.before);
        EXPECT_EQ(panel.kanPIndex(), 0);
        EXPECT_EQ(panel.HanjaPageCount(), c.pages) << U8(c.before);
        EXPECT_EQ(Cells(panel), Page(c.before, 0)) << U8(c.before);
        EXPECT_EQ(panel.zenHighlight(), -1);
    }
}

TEST(HanjaMode, PageSwitchesShowTwentySevenHanjaEach) {
    std::u16string field;
    HanInputLogic panel([&](std::u16string_view s) { field += s; });
    ASSERT_EQ(panel.StartHanja(u"기"), Start::Started);
    panel.SWRadioClick(2);
    EXPECT_EQ(panel.kanPIndex(), 2);
    EXPECT_EQ(Cells(panel), Page(u"기", 2));
    EXPECT_EQ(panel.zenCells()[9], u"\u8C48"); // 豈 as read 기, not its twin U+F900
    EXPECT_EQ(panel.zenCells()[19], u"") << "only ten Hanja on page ３";
    panel.SWRadioClick(1);
    EXPECT_EQ(Cells(panel), Page(u"기", 1));
    for (const int bad : {-1, 3})
        panel.SWRadioClick(bad);
    EXPECT_EQ(panel.kanPIndex(), 1);

    // The full page shown again keeps the Hanja.
    panel.ZenPageShown();
    EXPECT_EQ(Cells(panel), Page(u"기", 1));
    EXPECT_TRUE(panel.ZenImgBtnClick(9));
    EXPECT_EQ(field, gethankan(u"기").substr(27, 1));
    panel.BasicPageShown();
    EXPECT_FALSE(panel.KanjiFlg());
}

TEST(HanjaMode, CellZeroGivesTheSyllableBackAndLanEndsWithNan) {
    std::u16string field;
    HanInputLogic panel([&](std::u16string_view s) { field += s; });
    ASSERT_EQ(panel.StartHanja(u"란"), Start::Started);
    EXPECT_EQ(panel.zenCells()[18], u"難");
    EXPECT_EQ(panel.zenCells()[19], u"");
    EXPECT_TRUE(panel.ZenImgBtnClick(0));
    EXPECT_EQ(field, u"란");
    EXPECT_FALSE(panel.ZenImgBtnClick(5)) << "cells 1 to 8 stay empty";

    // Outside Hanja mode the full page follows the chosen pair again.
    panel.BasicPageShown();
    panel.ZenPageShown();
    EXPECT_EQ(Cells(panel), std::u16string(kZenCells, u'.'));
}
