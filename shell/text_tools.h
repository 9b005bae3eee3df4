// The text tools: code-point checkers in decimal and hexadecimal and a
// character counter, over the whole text of the field that had the focus
// last. Texts come with CR LF line breaks, so a line break counts two code
// units, and a character outside the Basic Multilingual Plane two as well.
#pragma once

#include <string>
#include <string_view>

namespace kirogi {

// Whose text the tools look at: the Korean text area, or the pronunciation
// line holding katakana, or holding IPA or reading Hangul.
enum class ToolSource { Korean, Kana, Pronunciation };

ToolSource ToolSourceOf(bool IPASelectFlg, bool KanaFlg);

// "/" and the value of every code unit, in decimal or in at least four
// upper-case hexadecimal digits, after the source's prefix
// ("韓国語 コード： /54620/44397"). Empty for an empty text: nothing is shown.
std::u16string CodeCheckerText(std::u16string_view text, bool hex, ToolSource source);

// The number of code units with the source's prefix ("韓国語 文字数：　4個");
// an empty text counts 0.
std::u16string CharCountText(std::u16string_view text, ToolSource source);

} // namespace kirogi
