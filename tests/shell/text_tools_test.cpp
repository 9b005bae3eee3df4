#include "shell/text_tools.h"

#include "engine/text_codec.h"

#include <gtest/gtest.h>

namespace kirogi {
namespace {

// The field that had the focus: the Korean text area, or the pronunciation
// line with or without katakana.
struct Field {
    bool ipaSelect;
    bool kana;
};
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
    const Case cases[] = {
        {kKorean, u"한국", false, "韓国語 コード： /54620/44397"},
        {kKorean, u"한국", true, "韓国語 コード： /D55C/AD6D"},
        {kKoreanWhileKana, u"a", true, "韓国語 コード： /0061"},
        {kKana, u"カ", false, "発音カナ コード： /12459"},
        {kIpa, u"ə", true, "発音記号 コード： /0259"},
        {kKorean, u"가\r\n나", false, "韓国語 コード： /44032/13/10/45208"},
        {kIpa, u"\U0001F600", true, "発音記号 コード： /D83D/DE00"},
        {kKorean, u"", false, ""},
        {kIpa, u"", true, ""},
    };
    for (const Case& c : cases) {
        const ToolSource source = ToolSourceOf(c.field.ipaSelect, c.field.kana);
        EXPECT_EQ(U8(CodeCheckerText(c.text, c.hex, source)), c.shown);
    }
}

TEST(TextTools, CharacterCounter) {
    struct Case {
        Field field;
        std::u16string text;
        const char* shown;
    };
    const Case cases[] = {
        {kKorean, u"", "韓国語 文字数：　0個"},
        {kKorean, u"가\r\n나", "韓国語 文字数：　4個"},
        {kKana, u"カナ", "発音カナ 文字数：　2個"},
        {kIpa, u"\U0001F600a", "発音記号 文字数：　3個"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(U8(CharCountText(c.text, ToolSourceOf(c.field.ipaSelect, c.field.kana))),
                  c.shown);
}

} // namespace
} // namespace kirogi
