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
    const char* bad[] = {"\x80", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                         "\xE3\x81", "a\xFF", "\xF8\x88\x80\x80\x80"};
    for (const char* b : bad) EXPECT_FALSE(Utf8ToUtf16(b)) << b;
    EXPECT_EQ(U16("a\xFF" "b"), u"a\uFFFDb");
    EXPECT_EQ(U8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");
}

} // namespace
} // namespace kirogi
