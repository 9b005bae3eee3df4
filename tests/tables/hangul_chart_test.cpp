// Contents of the letter and symbol charts.
#include "tables/han_candidates.h"
#include "tables/hangul_chart.h"

#include <gtest/gtest.h>

#include <set>

using namespace kirogi;

// The letter chart puts the initials from cell 0, the vowels from cell 22 and kPatJamo from cell
// 44; cells 19 to 21 after the 19 initials and cell 43 after the 21 vowels stay empty and grey,
// while the colours checked for cells 0, 42 and 54 are those of the three groups.
TEST(HangulChart, LetterChartFollowsThePanelsKeyLayout) {
    const auto aa = SetAAhako();
    for (std::size_t i = 0; i < fstAr.size(); ++i)
        EXPECT_EQ(aa[i], std::u16string(1, fstAr[i]));
    for (std::size_t i = 0; i < sndAr.size(); ++i)
        EXPECT_EQ(aa[22 + i], std::u16string(1, sndAr[i]));
    for (std::size_t i = 0; i < kPatJamo.size(); ++i)
        EXPECT_EQ(aa[44 + i], std::u16string(1, kPatJamo[i]));
    for (const int blank : {19, 20, 21, 43}) {
        EXPECT_TRUE(aa[static_cast<std::size_t>(blank)].empty()) << blank;
        EXPECT_EQ(AACellColor(blank), 0xC0C0C0u);
    }
    EXPECT_EQ(aa[44], u"\u3133"); // ㄳ
    EXPECT_EQ(AACellColor(0), 0xE0FFFFu);
    EXPECT_EQ(AACellColor(42), 0xFFE4E1u);
    EXPECT_EQ(AACellColor(54), 0xFFFAF0u);
}

// Each of the two symbol sets holds one-unit strings with no repeats, so collecting them into a
// std::set still gives 36.
TEST(HangulChart, SymbolSetsHoldThirtySixDistinctCharacters) {
    for (const auto& set : {SetBBhako1(), SetBBhako2()}) {
        std::set<std::u16string> seen;
        for (const auto& s : set) {
            EXPECT_EQ(s.size(), 1u);
            seen.insert(s);
        }
        EXPECT_EQ(seen.size(), 36u);
    }
    EXPECT_EQ(SetBBhako1()[0], u"!");
    EXPECT_EQ(SetBBhako1()[1], u"\"");
    EXPECT_EQ(SetBBhako1()[12], u"\u2026"); // …
    EXPECT_EQ(SetBBhako1()[35], u"\u20A9"); // ₩
    EXPECT_EQ(SetBBhako2()[29], u"\u321C"); // ㈜
    EXPECT_EQ(SetBBhako2()[35], u"\u00A5"); // ¥
}
