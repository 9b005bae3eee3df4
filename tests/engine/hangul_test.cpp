#include "engine/hangul.h"
#include "engine/text_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace kirogi {
namespace {

TEST(Hangul, DecomposesAndComposesBack) {
    const std::u16string word = u"한국어";
    const std::u16string jamo = FuncNew(word);
    EXPECT_EQ(jamo,
              (std::u16string{0x1112, 0x1161, 0x11AB, 0x1100, 0x116E, 0x11A8, 0x110B, 0x1165}));
    EXPECT_EQ(FuncOne(jamo), word);
    EXPECT_EQ(FuncNew(u"가").size(), 2u);
    EXPECT_EQ(FuncNew(u"힣"), (std::u16string{0x1112, 0x1175, 0x11C2}));
    EXPECT_EQ(GetHangul(18, 20, 27), u"힣");
    EXPECT_EQ(GetKumiHan(u'각'), (std::u16string{0x1100, 0x1161, 0x11A8}));
}

// Decomposition then composition is the identity on every syllable, also when
// the syllables stand next to other text and to each other.
TEST(Hangul, RoundTripsEverySyllable) {
    std::u16string text;
    for (char16_t c = kSyllableFirst; c <= kSyllableLast; ++c) {
        text += c;
        if (c % 7 == 0) text += u' ';
        if (c % 11 == 0) text += u"a,ㄱ|";
        if (c % 13 == 0) text += u'\u1100'; // a stray initial jamo
    }
    EXPECT_EQ(FuncOne(FuncNew(text)), text);
}

TEST(Hangul, ComposesEdgeShapes) {
    struct Case {
        std::u16string in, out;
    } cases[] = {
        {u"", u""},
        {u" ", u" "},
        {u"\u1100\u1161 ", u"가 "},                                 // the trailing space survives
        {u"\u1100\u1100\u1161", u"\u1100가"},                       // a lone initial stays as it is
        {u"\u1161\u11A8", u"\u1161\u11A8"},                         // vowel + final with no initial
        {u"\u1100\u1161\u11A8\u11A8", u"\u1100\u1161\u11A8\u11A8"}, // four jamo
        {u"\u1100\u11A8", u"\u1100\u11A8"},             // initial + final is no syllable
        {u"\u1100\u1161\u1161", u"\u1100\u1161\u1161"}, // two vowels
        {u"ㄱ", u"ㄱ"},
        {u"\u1112\u1161\u11AB\u03A6\u110B\u1175", u"한\u03A6이"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(U8(FuncOne(c.in)), U8(c.out)) << U8(c.in);
}

TEST(Hangul, PatternNotationTurnsLettersIntoFinals) {
    EXPECT_EQ(FuncNew(u"ㄱ"), u"ㄱ");
    EXPECT_EQ(FuncNewPat(u"ㄱ"), u"\u11A8");
    EXPECT_EQ(FuncNewPat(u"ㄹ 수"), (std::u16string{0x11AF, u' ', 0x1109, 0x116E}));
    EXPECT_EQ(FuncNewPat(u"ㄸ"), std::u16string(1, u'\0'));
    EXPECT_EQ(FuncNewPat(u"ㅏ"), u"ㅏ"); // vowel letters are copied
}

TEST(Hangul, JamoLookups) {
    struct Case {
        std::u16string got, want;
    } cases[] = {
        {getFst(u"ㄱ"), u"\u1100"},
        {getFst(u"ㅎ"), u"\u1112"},
        {getFst(u"ㄳ"), std::u16string(1, u'\0')},
        {getFst(u"ㅏ"), std::u16string(1, u'\0')},
        {getFst(u"ㄱㄴ"), u"ㄱㄴ"},
        {getFst(u""), u""},
        {getSnd(u"ㅏ"), u"\u1161"},
        {getSnd(u"ㅣ"), u"\u1175"},
        {getSnd(u"ㄱ"), std::u16string(1, u'\0')},
        {getSnd(u"ㅏㅏ"), u"ㅏㅏ"},
        {getPat(u"ㄱ"), u"\u11A8"},
        {getPat(u"ㄹ"), u"\u11AF"},
        {getPat(u"ㅄ"), u"\u11B9"},
        {getPat(u"ㅎ"), u"\u11C2"},
        {getPat(u"ㅉ"), std::u16string(1, u'\0')},
        {getPat(u"ㄱㄴ"), u""},
        {getFstFromIndex(1), u"\u1100"},
        {getFstFromIndex(19), u"\u1112"},
        {getFstFromIndex(20), u""},
        {getSndFromIndex(21), u"\u1175"},
        {getSndFromIndex(0), u""},
        {getPatFromIndex(27), u"\u11C2"},
        {getPatFromIndex(28), std::u16string(1, u'\0')},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;

    // Every consonant letter with an initial maps onto the initial of the
    // syllable that starts with it, and likewise for finals.
    for (char16_t l = 0x3131; l <= 0x314E; ++l) {
        if (char16_t f = getFst(l)) {
            EXPECT_EQ(FuncNew(GetHangul(f - 0x1100, 0, 0))[0], f);
        }
        if (char16_t p = getPat(l)) {
            EXPECT_EQ(FuncNew(GetHangul(0, 0, p - 0x11A7))[2], p);
        }
    }
}

TEST(Hangul, ProtectsQuotesAndBrackets) {
    EXPECT_EQ(VsFilter(u"(a)"), u"\u02C8 a \u02CC");
    const std::u16string mixed = u"'가' \"나\" “다” ‘라’ (마) [바]";
    EXPECT_EQ(VsRestore(VsFilter(mixed)), mixed);
    EXPECT_EQ(DispPhiFilter(u"가\u03A6나"), u"가 나");
}

} // namespace
} // namespace kirogi
