// The stored Hanja and kanji tables against the system's data, derived again
// at test time: every code point against the EUC-KR converter (encoding, the
// opposite direction of the generator), every reading against Unihan and
// libhangul, and the source files of the additions and the kanji table.
#include "tables/hanja.h"
#include "tools/ksx1001_data.h"

#include "engine/text_codec.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <map>
#include <set>
#include <sstream>

using namespace kirogi;

namespace {

// The EUC-KR code of c (0 when it has no two-byte code).
unsigned EucKrCode(iconv_t cd, char16_t c) {
    // UTF-32LE of the code unit: low byte, high byte, then two zero bytes.
    char in[4] = {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8), 0, 0};
    unsigned char out[8] = {};
    char* inp = in;
    char* outp = reinterpret_cast<char*>(out);
    std::size_t inLeft = 4, outLeft = sizeof out;
    // Resets the converter's state before each character, since the one descriptor is reused for
    // every call.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // Only a two-byte result counts as a KS X 1001 code; a conversion failure or a one-byte result
    // gives 0.
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1) ||
        sizeof out - outLeft != 2)
        return 0;
    // The lead byte goes into the high half, so bytes CA A1 give 0xCAA1.
    return out[0] << 8 | out[1];
}

// The KS X 1001 run of a row: its Hanja without the 難 added to 란.
std::u16string_view KsRun(const HanjaRow& row) {
    // In the 란 row the last Hanja is the added 難, so it is cut off to leave only the KS X 1001
    // run.
    return row.reading == u'란' ? row.hanja.substr(0, row.hanja.size() - 1) : row.hanja;
}

// The stored reading of every KS X 1001 position, in code order.
std::vector<std::pair<char16_t, char16_t>> StoredPositions() {
    // Rows go in table order and each row's run in stored order, so the list follows the code
    // order the runs were stored in.
    std::vector<std::pair<char16_t, char16_t>> positions;
    for (const HanjaRow& row : kHanjaRows)
        for (const char16_t c : KsRun(row))
            positions.emplace_back(c, row.reading);
    return positions;
}

std::string Hex(char32_t c) {
    std::ostringstream s;
    s << "U+" << std::hex << std::uppercase << static_cast<unsigned>(c);
    return s.str();
}

// Reads a hex source file under KIROGI_TOOLS_DIR; a read failure is recorded as a test failure
// with its error, and whatever lines holds is still returned.
std::vector<std::u32string> HexLines(const char* name) {
    std::vector<std::u32string> lines;
    std::string error;
    EXPECT_TRUE(ksx::ReadHexLines(std::string(KIROGI_TOOLS_DIR "/") + name, lines, error)) << error;
    return lines;
}

} // namespace

TEST(HanjaTables, EveryStoredHanjaEncodesToTheNextKsX1001Position) {
    iconv_t cd = iconv_open("EUC-KR", "UTF-32LE");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1)) << "the system cannot convert to EUC-KR";
    // 0xCAA1 is the first Hanja code of KS X 1001, so the first stored position must encode to it.
    unsigned expected = 0xCAA1;
    int compat = 0;
    for (const auto& [c, reading] : StoredPositions()) {
        ASSERT_EQ(EucKrCode(cd, c), expected) << Hex(c) << " under " << U8({&reading, 1});
        // Counts the compatibility ideographs F900 to FA0B among the positions.
        compat += c >= 0xF900 && c <= 0xFA0B ? 1 : 0;
        // Steps to the next code: after trail byte FE comes trail A1 of the next lead byte, e.g.
        // 0xCAFE gives 0xCA00 + 0x1A1 = 0xCBA1.
        expected = (expected & 0xFF) == 0xFE ? (expected & 0xFF00) + 0x1A1 : expected + 1;
    }
    iconv_close(cd);
    // After the last position FDFE the step gives 0xFEA1, so this holds only when the runs end
    // exactly at FDFE.
    EXPECT_EQ(expected, 0xFEA1u) << "the runs end before FDFE";
    EXPECT_EQ(compat, 268);
}

// The stored reading of each position must equal, position by position, what ksx::ForcedReadings
// derives from the Unihan kHangul data for that position.
TEST(HanjaTables, EveryReadingIsTheOneUnihanForces) {
    std::string error, text;
    const std::vector<char32_t> positions = ksx::HanjaPositions(error);
    // The lead bytes CA to FD make 52 rows of 94 codes, 52 × 94 = 4888.
    ASSERT_EQ(positions.size(), 4888u) << error;
    ASSERT_TRUE(ksx::ReadDataFile(ksx::kUnihanReadings, text, error)) << error;
    const std::vector<char32_t> readings =
        ksx::ForcedReadings(positions, ksx::ParseKHangul(text), error);
    ASSERT_EQ(readings.size(), positions.size()) << error;
    const auto stored = StoredPositions();
    // Both lists must be the same length before they are indexed together by i.
    ASSERT_EQ(stored.size(), positions.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(stored[i].first, positions[i]) << "position " << i;
        EXPECT_EQ(stored[i].second, readings[i]) << "position " << i << ", " << Hex(positions[i]);
    }
}

// Each stored pair of Hanja and reading must appear as a one-character entry in libhangul's hanja
// list.
TEST(HanjaTables, LibhangulKnowsEveryPositionsReading) {
    std::string error, unicodeData, hanjaTxt;
    ASSERT_TRUE(ksx::ReadDataFile(ksx::kUnicodeData, unicodeData, error)) << error;
    ASSERT_TRUE(ksx::ReadDataFile(ksx::kLibhangulHanja, hanjaTxt, error)) << error;
    // Compatibility ideograph -> its unified twin (libhangul lists only those).
    std::map<char16_t, char16_t> unified;
    std::istringstream ud(unicodeData);
    for (std::string line; std::getline(ud, line);) {
        // Only lines starting with F9 or FA can be compatibility ideographs.
        if (line.rfind("F9", 0) != 0 && line.rfind("FA", 0) != 0) continue;
        std::vector<std::string> fields;
        std::istringstream f(line);
        for (std::string field; std::getline(f, field, ';');)
            fields.push_back(field);
        // Field 5 is the decomposition; for these ideographs a four-digit one is the single
        // unified twin.
        if (fields.size() > 5 && fields[5].size() == 4)
            unified[static_cast<char16_t>(std::stoul(fields[0], nullptr, 16))] =
                static_cast<char16_t>(std::stoul(fields[5], nullptr, 16));
    }
    // One-character entries "reading:hanja:meaning".
    std::set<std::pair<char16_t, char16_t>> pairs;
    std::istringstream ht(hanjaTxt);
    for (std::string line; std::getline(ht, line);) {
        if (line.empty() || line[0] == '#') continue;
        // A line needs two colons to give reading and Hanja; others are skipped.
        const std::size_t a = line.find(':'), b = line.find(':', a + 1);
        if (b == std::string::npos) continue;
        const std::u16string reading = U16(line.substr(0, a));
        const std::u16string hanja = U16(line.substr(a + 1, b - a - 1));
        // Entries of more than one character are words and are left out.
        if (reading.size() == 1 && hanja.size() == 1) pairs.emplace(reading[0], hanja[0]);
    }
    // Guards against an empty or wrong file, which would otherwise fail every position for the
    // same reason.
    ASSERT_GT(pairs.size(), 4000u);
    for (const auto& [c, reading] : StoredPositions()) {
        const auto twin = unified.find(c);
        // Compatibility ideographs are looked up through their unified twin.
        const char16_t u = twin == unified.end() ? c : twin->second;
        EXPECT_TRUE(pairs.count({reading, u})) << Hex(c) << " under " << U8({&reading, 1});
    }
}

// Each case's character must sit under the given reading both in the stored table and through
// searchHan2, which gives that reading alone.
TEST(HanjaTables, PositionsWhoseReadingIsEasilyMistaken) {
    // Moving one of these to its other reading changes no group size.
    const std::pair<char16_t, char16_t> cases[] = {
        {u'醵', u'갹'},     {u'丑', u'축'},     {u'亂', u'란'},     {u'\u8C48', u'기'},
        {u'\uF900', u'개'}, {u'\uF92C', u'낭'}, {u'\uF9B8', u'예'},
    };
    std::map<char16_t, char16_t> stored;
    for (const auto& [c, reading] : StoredPositions())
        stored[c] = reading;
    for (const auto& [c, reading] : cases) {
        EXPECT_EQ(stored[c], reading) << Hex(c);
        EXPECT_EQ(searchHan2(c), std::u16string(1, reading)) << Hex(c);
    }
}

// Rows are strictly increasing by reading, so no reading appears twice; 기 is the largest group
// with 64, and every other group is at most 61, the size of 수.
TEST(HanjaTables, GroupsInReadingOrderWithTheirKnownSizes) {
    for (std::size_t i = 1; i < kHanjaRows.size(); ++i)
        EXPECT_LT(kHanjaRows[i - 1].reading, kHanjaRows[i].reading) << i;
    EXPECT_EQ(kHanjaRows.front().reading, u'가');
    EXPECT_EQ(kHanjaRows.back().reading, u'힐');
    const std::pair<char16_t, std::size_t> sizes[] = {
        {u'기', 64}, {u'수', 61}, {u'사', 60}, {u'유', 56}, {u'정', 55}, {u'구', 54}, {u'갹', 1}};
    for (const auto& [reading, size] : sizes)
        EXPECT_EQ(gethankan({&reading, 1}).size(), size) << U8({&reading, 1});
    std::size_t largest = 0;
    for (const HanjaRow& row : kHanjaRows)
        if (row.reading != u'기') largest = std::max(largest, row.hanja.size());
    EXPECT_EQ(largest, 61u);
    EXPECT_EQ(gethankan(u"갹"), u"醵");
    EXPECT_EQ(gethankan(u"란"), u"\uF95E\u4E82\u5375\u6B04\u6B12\u703E\u721B\u862D\u9E1E\u96E3");
    // Entry 109 is 란, and its kanji are the nine KS X 1001 Hanja without the 難 that gethankan's
    // row ends with.
    EXPECT_EQ(getHanKan2Plus(109).reading, u"란");
    EXPECT_EQ(getHanKan2Plus(109).kanji, gethankan(u"란").substr(0, 9));
}

// The additions file has one line per reading: the reading, then its extra Hanja. The 68 readings
// carry 86 characters, none of which has an EUC-KR code. Each getHanKan2Plus entry must then be
// its row's KS X 1001 run followed by exactly the additions for that reading.
TEST(HanjaTables, AdditionsFollowTheirRunAndAreNoKsX1001Hanja) {
    iconv_t cd = iconv_open("EUC-KR", "UTF-32LE");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::map<char16_t, std::u16string> fromFile;
    std::size_t count = 0;
    for (const std::u32string& line : HexLines("hanja_additions.txt")) {
        for (const char32_t c : line.substr(1)) {
            fromFile[static_cast<char16_t>(line[0])] += static_cast<char16_t>(c);
            EXPECT_EQ(EucKrCode(cd, static_cast<char16_t>(c)), 0u) << Hex(c);
            ++count;
        }
    }
    iconv_close(cd);
    EXPECT_EQ(fromFile.size(), 68u);
    EXPECT_EQ(count, 86u);
    for (int n = 0; n < kHanjaReadingCount; ++n) {
        const HanjaRow& row = kHanjaRows[static_cast<std::size_t>(n)];
        const HanKanEntry e = getHanKan2Plus(n);
        EXPECT_EQ(e.reading, std::u16string_view(&row.reading, 1));
        ASSERT_EQ(e.kanji.substr(0, KsRun(row).size()), KsRun(row)) << n;
        EXPECT_EQ(std::u16string(e.kanji.substr(KsRun(row).size())), fromFile[row.reading]) << n;
    }
    // A character listed under two readings gives both from searchHan2, in entry order, e.g. 椋
    // under 량 and then 양.
    for (const char16_t c : std::u16string_view(u"椋澪噌嚇毀"))
        EXPECT_EQ(searchHan2(c).size(), 2u) << Hex(c);
    EXPECT_EQ(searchHan2(u'椋'), u"량양");
}

// kankan.txt has one line per entry, the key followed by its value; a repeated key would merge
// into one map entry and fail the size check. Every value character must also have a Hanja
// reading, or HanjaToHangul would leave it unread.
TEST(HanjaTables, KanjiTableIsItsSourceFileAndEveryValueHasAReading) {
    const std::vector<std::u32string> lines = HexLines("kankan.txt");
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kKanKanCount));
    std::map<char16_t, std::u16string> fromFile;
    for (const std::u32string& line : lines)
        for (const char32_t c : line.substr(1))
            fromFile[static_cast<char16_t>(line[0])] += static_cast<char16_t>(c);
    ASSERT_EQ(fromFile.size(), lines.size());
    for (const KanKanEntry& e : kKanKanEntries) {
        EXPECT_EQ(std::u16string(e.value), fromFile[e.key]) << Hex(e.key);
        EXPECT_EQ(getKanKan2({&e.key, 1}), e.value) << Hex(e.key);
        for (const char16_t c : e.value)
            EXPECT_FALSE(searchHan2(c).empty()) << Hex(e.key) << " gives " << Hex(c);
    }
    // Two entries point the other way round from a plain list of old forms:
    // 涙's second form is the Korean 淚, and 蟷 (no Hanja) leads to 螳.
    EXPECT_EQ(getKanKan2(u"涙"), u"\uF94D\u6DDA");
    EXPECT_EQ(getKanKan2(u"蟷"), u"螳");
    // A character already in the target form comes back as itself.
    EXPECT_EQ(getKanKan2(u"螳"), u"螳");
}
