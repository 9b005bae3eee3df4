#include "engine/replace.h"
#include "engine/text_codec.h"

#include <gtest/gtest.h>

namespace kirogi {
namespace {

TEST(ReplaceStr, ReplacesLeftToRightWithoutRescanning) {
    struct Case {
        const char16_t *text, *sub, *rep, *want;
    } cases[] = {
        {u"aaa", u"aa", u"b", u"ba"},
        {u"aaa", u"a", u"aa", u"aaaaaa"},
        {u"abcabc", u"b", u"", u"acac"},
        {u"abc", u"", u"x", u"abc"},
        {u"", u"a", u"b", u""},
        {u"ab", u"abc", u"x", u"ab"},
        {u"xyx", u"x", u"yx", u"yxyyx"},
        {u"aXa", u"a", u"a", u"aXa"},
        {u"ababab", u"aba", u"X", u"Xbab"},
        // The text that a two-pass replacement would use as a placeholder is
        // ordinary text here.
        {u"ZQ#XJW a", u"a", u"b", u"ZQ#XJW b"},
        {u"ZQ#XJWa", u"Wa", u"!", u"ZQ#XJ!"},
        {u"가나가", u"가", u"다", u"다나다"},
        // Texts longer than one block of the search, with hits on and across
        // the block edges, at the very end, and after many false starts.
        {u"abcdefghijklmnopabcdefghij", u"hi", u"HI", u"abcdefgHIjklmnopabcdefgHIj"},
        {u"0123456789abcdefXY", u"XY", u"Z", u"0123456789abcdefZ"},
        {u"aaaaaaaaaaaaaaaaab", u"ab", u"X", u"aaaaaaaaaaaaaaaaX"},
        {u"abcdefghijklmnopq", u"pqr", u"X", u"abcdefghijklmnopq"},
        {u"xyxxxxxxxxxxxxxxxy", u"xy", u"Q", u"QxxxxxxxxxxxxxxQ"},
    };
    for (const auto& c : cases) {
        std::u16string s = c.text;
        ReplaceStr(s, c.sub, c.rep);
        EXPECT_EQ(U8(s), U8(c.want)) << U8(c.text) << " / " << U8(c.sub) << " -> " << U8(c.rep);
    }
}

TEST(ReplaceStr, HandlesLongTextsInOnePass) {
    std::u16string s(200000, u'a');
    ReplaceStr(s, u"a", u"bc");
    EXPECT_EQ(s.size(), 400000u);
    EXPECT_EQ(s.substr(0, 4), u"bcbc");
}

} // namespace
} // namespace kirogi
