// The stored candidate table against the system's EUC-KR converter, and the
// rows whose contents the panel's users rely on.
#include "tables/han_candidates.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

using namespace kirogi;

namespace {

// Whether EUC-KR encodes c in two bytes, i.e. c is a KS X 1001 syllable.
// Encoding runs in the opposite direction of the generator, which decodes
// the code range, so a fault in either shows up here.
bool inKsX1001(iconv_t cd, char16_t c) {
    char in[4] = {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8), 0, 0};
    char out[8] = {};
    char* inp = in;
    char* outp = out;
    std::size_t inLeft = 4, outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1)) return false;
    return sizeof out - outLeft == 2;
}

} // namespace

TEST(HanCandidates, EveryRowIsTheKsX1001SyllablesOfItsPairPlusTheTwoAdditions) {
    iconv_t cd = iconv_open("EUC-KR", "UTF-32LE");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1)) << "the system cannot convert to EUC-KR";
    std::u16string expected[kFstCount][kSndCount];
    int members = 0;
    for (char32_t c = 0xAC00; c <= 0xD7A3; ++c) {
        const auto u = static_cast<char16_t>(c);
        if (!inKsX1001(cd, u) && u != u'냬' && u != u'얬') continue;
        members += inKsX1001(cd, u) ? 1 : 0;
        const int n = u - 0xAC00;
        expected[n / 588][n % 588 / 28] += u;
    }
    iconv_close(cd);
    EXPECT_EQ(members, 2350);

    int empty = 0;
    std::size_t total = 0;
    for (int f = 0; f < kFstCount; ++f) {
        for (int v = 0; v < kSndCount; ++v) {
            const std::u16string_view row = getHanStr(f + 1, v + 1);
            EXPECT_EQ(std::u16string(row), expected[f][v]) << "initial " << f << ", vowel " << v;
            EXPECT_LE(row.size(), 18u);
            empty += row.empty() ? 1 : 0;
            total += row.size();
        }
    }
    EXPECT_EQ(empty, 44);
    EXPECT_EQ(total, 2352u);
}

TEST(HanCandidates, NamedRows) {
    struct Case {
        char16_t fst, snd;
        std::u16string_view row;
    };
    const Case cases[] = {
        {u'ㄱ', u'ㅏ', u"가각간갇갈갉갊감갑값갓갔강갖갗같갚갛"},
        {u'ㄷ', u'ㅏ', u"다닥닦단닫달닭닮닯닳담답닷닸당닺닻닿"},
        {u'ㄱ', u'ㅒ', u"걔걘걜"},
        {u'ㄲ', u'ㅒ', u""},
        {u'ㅆ', u'ㅖ', u"쏀"},
        {u'ㅆ', u'ㅔ', u"쎄쎈쎌"},
        {u'ㄴ', u'ㅒ', u"냬"},
        {u'ㅇ', u'ㅒ', u"얘얜얠얩얬"},
    };
    for (const Case& c : cases) {
        const int f = static_cast<int>(std::u16string_view(fstAr.data(), fstAr.size()).find(c.fst));
        const int v = static_cast<int>(std::u16string_view(sndAr.data(), sndAr.size()).find(c.snd));
        EXPECT_EQ(getHanStr(f + 1, v + 1), c.row) << "initial " << f << ", vowel " << v;
    }
}

TEST(HanCandidates, IndexesOutsideTheTableGiveNothing) {
    for (const auto& [f1, v1] : {std::pair{0, 1}, {1, 0}, {20, 1}, {1, 22}, {-5, 3}, {3, 1000}})
        EXPECT_TRUE(getHanStr(f1, v1).empty()) << f1 << ", " << v1;
    EXPECT_EQ(getHanStr(19, 21), u"히힉힌힐힘힙힛힝");
}

TEST(HanCandidates, JamoTablesFollowTheUnicodeJamoOrder) {
    // The syllable formula takes the button indexes directly: initial i is
    // the i-th initial of the precomposed block, vowel v the v-th vowel.
    for (int f = 0; f < kFstCount; ++f) {
        const char16_t s = HangulSyllable(f, 0, 0);
        EXPECT_EQ(getHanStr(f + 1, 1).substr(0, 1), std::u16string_view(&s, 1)) << f;
    }
    for (int v = 0; v < kSndCount; ++v)
        EXPECT_EQ(sndAr[static_cast<std::size_t>(v)], 0x314F + v) << v;
    EXPECT_EQ(HangulSyllable(18, 20, 27), u'힣');
}
