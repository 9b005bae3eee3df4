/*
 * Tests the code-checker and character-counter texts. ToolSourceOf turns the focused field into a
 * label. CodeCheckerText lists each UTF-16 code unit after a slash, in decimal or in four-digit
 * uppercase hex. CharCountText counts code units.
 */
#include "shell/text_tools.h"

#include "engine/text_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace kirogi {
namespace {

// The field that had the focus: the Korean text area, or the pronunciation
// line with or without katakana.
struct Field {
    bool ipaSelect;
    bool kana;
};
// With ipaSelect false the Korean label is used whatever kana says. With ipaSelect true, kana
// picks the katakana label over the pronunciation-symbol one.
constexpr Field kKorean{false, false};
constexpr Field kKoreanWhileKana{false, true};
constexpr Field kKana{true, true};
constexpr Field kIpa{true, false};

TEST(TextTools, CodeCheckers) {
    struct Case {
        Field field;
        std::u16string text;
        bool hex;
        const char* shown;
    };
    // Decimal values are unpadded and hex values are padded to four digits. CR LF shows as the two
    // units 13/10. A character outside the BMP shows as its two surrogates D83D/DE00. Empty text
    // gives an empty string with no label at all.
    const Case cases[] = {
        {kKorean, u"한국", false, "韓国語 コード： /54620/44397"},
        {kKorean, u"한국", true, "韓国語 コード： /D55C/AD6D"},
        {kKoreanWhileKana, u"a", true, "韓国語 コード： /0061"},
        {kKana, u"カ", false, "発音カナ コード： /12459"},
        {kIpa, u"ə", true, "発音記号 コード： /0259"},
        {kKorean, u"가\r\n나", false, "韓国語 コード： /44032/13/10/45208"},
        {kIpa, u"\U0001F600", true, "発音記号 コード： /D83D/DE00"},
        {kKorean, std::u16string(1, u'\0') + u"\uFFFF", false, "韓国語 コード： /0/65535"},
        {kKorean, std::u16string(1, u'\0') + u"\uFFFF", true, "韓国語 コード： /0000/FFFF"},
        {kKorean, u"\x09\x0A\x63\x64\u03E8\u2710", false,
         "韓国語 コード： /9/10/99/100/1000/10000"},
        {kKorean, u"", false, ""},
        {kIpa, u"", true, ""},
    };
    for (const Case& c : cases) {
        const ToolSource source = ToolSourceOf(c.field.ipaSelect, c.field.kana);
        EXPECT_EQ(U8(CodeCheckerText(c.text, c.hex, source)), c.shown);
    }
}

// A long text comes whole: one value for every code unit, in order.
TEST(TextTools, CodeCheckersTakeLongTextsWhole) {
    std::u16string text;
    // Each unit is i * 7919 mod 0x10000, so the 200,000 values spread over the whole 16-bit range,
    // including zero and surrogates.
    for (char32_t i = 0; text.size() < 200'000; ++i)
        text += static_cast<char16_t>(i * 7919 % 0x10000);
    for (const bool hex : {false, true}) {
        const std::u16string shown = CodeCheckerText(text, hex, ToolSource::Korean);
        const std::u16string_view prefix = u"韓国語 コード： ";
        ASSERT_TRUE(shown.starts_with(prefix));
        std::size_t at = prefix.size(), units = 0;
        while (at < shown.size()) {
            ASSERT_EQ(shown[at], u'/') << at;
            // find returns npos after the last value; min clamps that to the end of the string.
            const std::size_t end = std::min(shown.find(u'/', at + 1), shown.size());
            const std::u16string value(shown, at + 1, end - at - 1);
            // Each parsed value must equal the code unit at the same position, so order and count
            // are both checked.
            ASSERT_EQ(std::stoul(U8(value), nullptr, hex ? 16 : 10), text[units]) << units;
            ++units;
            at = end;
        }
        EXPECT_EQ(units, text.size());
    }
}

TEST(TextTools, CharacterCounter) {
    struct Case {
        Field field;
        std::u16string text;
        const char* shown;
    };
    // Counts are in code units: CR LF counts 2, and the emoji plus 'a' counts 3 because the emoji
    // is two surrogates.
    const Case cases[] = {
        {kKorean, u"", "韓国語 文字数：　0個"},
        {kKorean, u"가\r\n나", "韓国語 文字数：　4個"},
        {kKana, u"カナ", "発音カナ 文字数：　2個"},
        {kIpa, u"\U0001F600a", "発音記号 文字数：　3個"},
        {kKorean, std::u16string(200'000, u'가'), "韓国語 文字数：　200000個"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(U8(CharCountText(c.text, ToolSourceOf(c.field.ipaSelect, c.field.kana))),
                  c.shown);
}

} // namespace
} // namespace kirogi
