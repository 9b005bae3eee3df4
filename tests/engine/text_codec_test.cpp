#include "engine/text_codec.h"

#include <gtest/gtest.h>

namespace kirogi {
namespace {

TEST(TextCodec, RoundTripsAllPlanes) {
    const std::string text = "a한ㄱ\xF0\x9F\x98\x80\xE2\x80\x83~";
    const auto u = Utf8ToUtf16(text);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->size(), 7u); // the emoji takes two code units
    EXPECT_EQ(Utf16ToUtf8(*u), text);
}

TEST(TextCodec, RejectsMalformedUtf8) {
    const char* bad[] = {
        "\x80",     "\xC0\xAF", "\xE0\x80\xAF",        "\xED\xA0\x80", "\xF4\x90\x80\x80",
        "\xE3\x81", "a\xFF",    "\xF8\x88\x80\x80\x80"};
    for (const char* b : bad)
        EXPECT_FALSE(Utf8ToUtf16(b)) << b;
    EXPECT_EQ(U16("a\xFF"
                  "b"),
              u"a\uFFFDb");
    EXPECT_EQ(U8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");
}

// One table for both readers of text files: the mark decides, and only
// without one does the reader's choice matter.
TEST(TextCodec, DecodesTextFilesByTheirMark) {
    using std::string_literals::operator""s;
    const struct {
        std::string bytes;
        std::u16string asUtf16, asUtf8; // without a mark read as LE, as UTF-8
    } cases[] = {
        {"", u"", u""},
        {"\xEF\xBB\xBF"s, u"", u""},
        {"\xFF\xFE"s, u"", u""},
        {"\xFE\xFF"s, u"", u""},
        {"\xEF\xBB\xBF\xED\x95\x9C\xFF"s, u"한\uFFFD", u"한\uFFFD"},
        {"\xFF\xFE\x5C\xD5\x00\xD8\x41"s, u"한\xD800", u"한\xD800"}, // odd byte dropped
        {"\xFE\xFF\xD5\x5C\xDC\x00"s, u"한\xDC00", u"한\xDC00"},
        {"a\0b\0"s, u"ab", u"a\0b\0"s},
        {"\xED\x95\x9C"s, u"\x95ED", u"한"},
        {"\xFF"s, u"", u"\uFFFD"},
        // A mark that is not at the start is text.
        {"a\xEF\xBB\xBF"s, u"\xEF61\xBFBB", u"a\uFEFF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeTextFile(c.bytes, Unmarked::Utf16LE), c.asUtf16) << c.bytes;
        EXPECT_EQ(DecodeTextFile(c.bytes, Unmarked::Utf8), c.asUtf8) << c.bytes;
    }
}

TEST(TextCodec, SplitsLinesAtEveryKindOfEnd) {
    const struct {
        std::u16string_view text;
        std::vector<std::u16string_view> lines;
    } cases[] = {
        {u"", {}},
        {u"a", {u"a"}},
        {u"a\r\n", {u"a"}},
        {u"a\rb\nc\r\nd", {u"a", u"b", u"c", u"d"}},
        {u"\n", {u""}},
        {u"\r\n\r\n", {u"", u""}},
        {u"a\n\rb", {u"a", u"", u"b"}}, // LF CR is two ends
        {u"a\r\r\nb\n\n", {u"a", u"", u"b", u""}},
        {u"a\u2028b\x0Bc", {u"a\u2028b\x0Bc"}}, // only CR and LF end lines
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitLines(c.text), c.lines) << U8(c.text);
}

} // namespace
} // namespace kirogi
