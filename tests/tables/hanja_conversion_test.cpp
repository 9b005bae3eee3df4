// The lookups and the two conversions of the kanji page: the cases users
// meet, arguments outside the tables, and the fast routines against the
// plain definitions they replace (every character for searchHan2, the
// 1,176 replacement passes for puFilter).
#include "tables/hanja.h"

#include "engine/replace.h"
#include "engine/text_codec.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>

using namespace kirogi;

namespace {

// searchHan2 as defined: the readings of every entry whose kanji string
// holds c, in entry order.
std::u16string SearchByDefinition(char16_t c) {
    std::u16string readings;
    for (int n = 0; n < kHanjaReadingCount; ++n) {
        const HanKanEntry e = getHanKan2Plus(n);
        if (e.kanji.find(c) != std::u16string_view::npos) readings += e.reading;
    }
    return readings;
}

// puFilter as defined: one replacement pass per syllable with initial ㄷ or
// ㅈ, then one for what is left.
std::u16string PuFilterByDefinition(std::u16string s) {
    for (const auto& [first, last] : {std::pair{0xB2E4, 0xB52F}, {0xC790, 0xC9DB}})
        for (int x = first; x <= last; ++x) {
            const std::u16string syllable(1, static_cast<char16_t>(x));
            ReplaceStr(s, u"(불부)" + syllable, u"부" + syllable);
        }
    ReplaceStr(s, u"(불부)", u"불");
    return s;
}

} // namespace

TEST(HanjaConversion, KanjiTextThroughBothConversions) {
    struct Case {
        std::u16string_view kanji, hanja, hangul;
    };
    const Case cases[] = {
        {u"会議", u"會議", u"회의"},
        {u"不足", u"(\uF967\u4E0D)足", u"부족"},
        {u"楽", u"(\uF9BF\uF95C\u6A02\uF914)", u"(요락악낙)"},
        {u"椋", u"椋", u"(량양)"},
        {u"咲", u"咲", u"소"},
        {u"ア", u"ア", u"ア"},
        {u"한국어 문장", u"한국어 문장", u"한국어 문장"},
        {u"涙", u"(\uF94D\u6DDA)", u"(누루)"},
        {u"蟷螂", u"螳螂", u"당랑"},
        {u"参", u"(參蔘)", u"(참삼)"},
        {u"不足会議楽咲ア椋", u"(\uF967\u4E0D)足會議(\uF9BF\uF95C\u6A02\uF914)咲ア椋",
         u"부족회의(요락악낙)소ア(량양)"},
        {u"a\U0001F600b", u"a\U0001F600b", u"a\U0001F600b"},
        {u"", u"", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KanjiToHanja(c.kanji), c.hanja) << U8(c.kanji);
        EXPECT_EQ(HanjaToHangul(c.hanja), c.hangul) << U8(c.kanji);
    }
}

TEST(HanjaConversion, ReadingsOfBuDependOnTheNextSyllable) {
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"(\uF967\u4E0D)가", u"불가"},
        {u"\u4E0D", u"부"},
        {u"\uF967", u"불"},
        {u"(\uF967\u4E0D)", u"불"},
        {u"(\uF967\u4E0D)正", u"부정"},
        {u"(불부)(불부)다", u"불부다"},
        {u"(불부)닿 (불부)딯 (불부)잊 (불부)짛", u"부닿 부딯 불잊 부짛"},
        {u"(불부", u"(불부"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(HanjaToHangul(in), out) << U8(in);
}

TEST(HanjaConversion, PuFilterIsTheReplacementPasses) {
    std::vector<std::u16string> texts = {
        u"", u"(불부)", u"(불부)다(불부)", u"((불부)불부)", u"(불부)(불부)(불부)자", u"다(불부)"};
    // Random texts over the characters that matter, with the boundary
    // syllables of both ranges.
    const std::u16string alphabet = u"(불부)다따닯딿자잦짛찌가\uB2E3\uB530\uC78F\uC9DC";
    std::mt19937 rng(7);
    for (int i = 0; i < 300; ++i) {
        std::u16string s;
        const int len = static_cast<int>(rng() % 24);
        for (int k = 0; k < len; ++k)
            s += rng() % 3 == 0 ? std::u16string(u"(불부)")
                                : std::u16string(1, alphabet[rng() % alphabet.size()]);
        texts.push_back(s);
    }
    for (const std::u16string& s : texts)
        EXPECT_EQ(puFilter(s), PuFilterByDefinition(s)) << U8(s);
}

TEST(HanjaConversion, SearchHan2IsTheDefinitionForEveryCharacter) {
    std::set<char16_t> listed;
    for (int n = 0; n < kHanjaReadingCount; ++n)
        for (const char16_t c : getHanKan2Plus(n).kanji)
            listed.insert(c);
    for (const char16_t c : listed)
        ASSERT_EQ(searchHan2(c), SearchByDefinition(c)) << static_cast<int>(c);
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (!listed.count(static_cast<char16_t>(c))) {
            ASSERT_TRUE(searchHan2(static_cast<char16_t>(c)).empty()) << static_cast<int>(c);
        }
    }
}

TEST(HanjaConversion, ArgumentsOutsideTheTables) {
    for (const int n : {-1, 473, 1000, INT_MIN, INT_MAX}) {
        EXPECT_TRUE(getHanKan2Plus(n).kanji.empty()) << n;
        EXPECT_TRUE(getHanKan2Plus(n).reading.empty()) << n;
    }
    EXPECT_EQ(getHanKan2Plus(0).reading, u"가");
    EXPECT_EQ(getHanKan2Plus(472).reading, u"힐");

    // Lookups go by the first character only.
    EXPECT_TRUE(gethankan(u"").empty());
    EXPECT_TRUE(gethankan(u"꿔").empty());
    EXPECT_TRUE(gethankan(u"a").empty());
    EXPECT_EQ(gethankan(u"갹x"), u"醵");
    EXPECT_EQ(getKanKan2(u""), u"");
    EXPECT_EQ(getKanKan2(u"会社"), u"會");
    EXPECT_EQ(getKanKan2(u"xyz"), u"xyz");
    EXPECT_EQ(getKanKan2(u"\uFA19"), u"\u795E");
    const char16_t lone[] = {0xD800, 0};
    EXPECT_EQ(getKanKan2(lone), std::u16string_view(lone));

    // No normalisation: the compatibility twin is another character.
    EXPECT_EQ(searchHan2(u'\uF900'), u"개");
    EXPECT_EQ(searchHan2(u'\u8C48'), u"기");
    EXPECT_TRUE(searchHan2(u'(').empty());

    const std::pair<std::u16string_view, bool> hangul[] = {
        {u"가", true},  {u"힣", true},    {u"\uABFF", false}, {u"\uD7A4", false},
        {u"ㄱ", false}, {u"가가", false}, {u"", false},       {u"\u1100", false}};
    for (const auto& [s, expected] : hangul)
        EXPECT_EQ(IsHangul(s), expected) << U8(s);
}
