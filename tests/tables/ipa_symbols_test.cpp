// The IPA key table against the code points written out independently
// below, and the symbol notes the panel shows.
#include "tables/ipa_symbols.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

using namespace kirogi;

namespace {

// "0259 028C" -> the code units.
std::u16string fromHex(const char* hex) {
    // Reads whitespace-separated hex numbers until the first that fails to parse; an empty string
    // gives an empty result.
    std::istringstream in(hex);
    std::u16string out;
    unsigned v = 0;
    while (in >> std::hex >> v)
        out += static_cast<char16_t>(v);
    return out;
}

// One key with its symbols as hex code units; an empty codes string is a key with no symbols.
struct KeyRow {
    char16_t key;
    const char* codes;
};

// Panel order, as the keyboard rows run.
const KeyRow kKeys[kIpaKeyCount] = {
    {u'Q', ""},
    {u'W', "0077"},
    {u'E', "025B 0259 025A 0065"},
    {u'R', "0072 025A 02DE"},
    {u'T', "02A6 02A7 03B8 1D57 0074"},
    {u'Y', "0079"},
    {u'U', "026F 0289 1D1C 028A 1D5A 0075"},
    {u'I', "026A 0131 0268 0069"},
    {u'O', "0254 0259 006F"},
    {u'P', "0070 1D56"},
    {u'@', "0302 030C 0301 0300"},
    {u'[', "0300 02CC 005B"},
    {u'A', "0259 028C 00E6 0251 0252 0061"},
    {u'S', "0283 0073"},
    {u'D', "02A4 02A3 00F0 0064"},
    {u'F', "0066"},
    {u'G', "0261 0263 0264 0067"},
    {u'H', "0068 02B0 0266"},
    {u'J', "006A"},
    {u'K', "006B 1D4F"},
    {u'L', "006C"},
    {u';', ""},
    {u':', "02D0"},
    {u']', "0301 02C8 005D"},
    {u'Z', "0292 007A"},
    {u'X', ""},
    {u'C', "0063"},
    {u'V', "0076"},
    {u'B', "0062"},
    {u'N', "014B 0272 006E"},
    {u'M', "026F 006D"},
    {u',', ""},
    {u'.', ""},
    {u'/', "0294 02C0"},
};

// Union of the symbols of all keys; a symbol on several keys, such as ə on E, O and A, counts
// once.
std::set<char16_t> allCandidates() {
    std::set<char16_t> all;
    for (const KeyRow& row : kKeys)
        for (char16_t c : fromHex(row.codes))
            all.insert(c);
    return all;
}

// The Combining Diacritical Marks block.
bool isCombining(char16_t c) {
    return c >= 0x0300 && c <= 0x036F;
}

} // namespace

// For each index the table's key, its symbols, whether it is available and whether it counts as an
// IPA key must match kKeys; an empty codes string means the key is unavailable.
TEST(IpaSymbols, KeysInPanelOrderWithTheirSymbols) {
    for (int i = 0; i < kIpaKeyCount; ++i) {
        const KeyRow& row = kKeys[i];
        const std::u16string key(1, row.key);
        SCOPED_TRACE(i);
        EXPECT_EQ(IPACaps[static_cast<std::size_t>(i)].key, row.key);
        EXPECT_EQ(GetIPAString(key), fromHex(row.codes));
        EXPECT_EQ(IsKeyAvailable(key), *row.codes != '\0');
        EXPECT_TRUE(IsIPACaps(row.key));
    }
}

TEST(IpaSymbols, LookupsTakeExactlyOneCharacterAsTyped) {
    // Lowercase letters, two characters, the empty string and characters that are no key give
    // nothing, so lookups are case-sensitive and take exactly one unit.
    for (std::u16string_view s : {u"", u"AA", u"a", u"q", u"1", u" ", u"\r", u"!", u"\uFFFF"}) {
        // Narrows each code unit only to label the trace.
        SCOPED_TRACE(std::string(s.begin(), s.end()));
        EXPECT_TRUE(GetIPAString(s).empty());
        EXPECT_FALSE(IsKeyAvailable(s));
        if (s.size() == 1) {
            EXPECT_FALSE(IsIPACaps(s[0]));
        }
    }
    // Counts the keys that offer no symbol.
    int disabled = 0;
    for (const IpaKey& k : IPACaps)
        disabled += k.symbols.empty() ? 1 : 0;
    EXPECT_EQ(disabled, 5); // Q ; X , .
}

// Seventy distinct symbols: all but the two brackets and the superscript
// turned m have a name; only the combining marks go without a note; no row
// describes a symbol that no key offers.
TEST(IpaSymbols, EveryOfferedSymbolIsDescribed) {
    const std::set<char16_t> all = allCandidates();
    EXPECT_EQ(all.size(), 70u);
    int described = 0;
    for (char16_t c : all) {
        const IpaInfo info = GetIPAInfoKorean(std::u16string(1, c));
        SCOPED_TRACE(static_cast<int>(c));
        // The two brackets and U+1D5A have neither a name nor a note.
        if (c == u'[' || c == u']' || c == u'\u1D5A') {
            EXPECT_TRUE(info.name.empty());
            EXPECT_TRUE(info.note.empty());
            continue;
        }
        ++described;
        EXPECT_FALSE(info.name.empty());
        // The note is empty exactly for combining marks, such as U+0300.
        EXPECT_EQ(info.note.empty(), isCombining(c));
    }
    EXPECT_EQ(described, 67);
    // IpaInfoSymbols lists exactly the 67 described symbols, and a key offers each of them.
    EXPECT_EQ(IpaInfoSymbols().size(), 67u);
    for (char16_t c : IpaInfoSymbols())
        EXPECT_TRUE(all.count(c)) << static_cast<int>(c);
    // Empty, two-unit and unlisted input give no name.
    EXPECT_TRUE(GetIPAInfoKorean(u"").name.empty());
    EXPECT_TRUE(GetIPAInfoKorean(u"aa").name.empty());
    EXPECT_TRUE(GetIPAInfoKorean(u"x").name.empty());
}

TEST(IpaSymbols, RowsThePanelUsersKnow) {
    struct Row {
        const char* code;
        std::u16string_view name, note;
    } rows[] = {
        {"0294", u"声門閉鎖", u"喉をちょっと締めてからはっきり母音を出す"},
        {"02C0", u"上つきの声門閉鎖", u"韓国語の濃音表記に用いられる"},
        {"02D0", u"長音符", u"韓国語でも長音と短音を分けるのに用いる場合もある"},
        {"02B0", u"上つきのH", u"韓国語の激音を表すのに用いられる。/ 帯気音"},
        {"1D4F", u"上つきのK", u"韓国語の[k]音の終声に用いられる"},
        {"1D56", u"上つきのP", u"韓国語の[p]音の終声に用いられる"},
        {"1D57", u"上つきのT", u"韓国語の[t]音の終声に用いられる"},
        {"006A", u"小文字のJ", u"韓国語の半母音として用いられる。ヤ、イェ、ヨなど。"},
        {"006C", u"小文字のL", u"韓国語のㄹパッチムの終声表記に用いられる。"},
        {"0072", u"小文字のR", u"流音化時以外のㄹ初声の発音表記に用いられる。"},
        {"026F", u"逆さのM", u"母音で、口を横に引いて「ウ」　（棒付きのUと同じ）"},
        {"014B", u"エング", u"頭子音は日本語の「ガ」行を息を抜く感じ/末子音は「ング」"},
        {"0061", u"小文字のA", u"日本語の「ア」と同じ"},
        {"0300", u"重アクセント", u""},
    };
    // Checks name and note together, so a note placed under the wrong symbol fails.
    for (const Row& r : rows) {
        const IpaInfo info = GetIPAInfoKorean(fromHex(r.code));
        EXPECT_EQ(info.name, r.name) << r.code;
        EXPECT_EQ(info.note, r.note) << r.code;
    }
    EXPECT_EQ(GetIPAInfoKorean(u"\u0259").name, u"シュワー");
}
