// Contents of the letter and symbol charts ("字母と記号"): all Hangul letters,
// and two sets of 36 symbols.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kirogi {

inline constexpr int kAACells = 55; // letter chart, 11 per row
inline constexpr int kBBCells = 36; // symbol chart

// Letter chart: the 19 initials (cells 0-18), three blanks, the 21 vowels
// (22-42), a blank, the 11 compound finals (44-54). Empty strings are blanks.
std::array<std::u16string, kAACells> SetAAhako();
// Symbol set "記号": punctuation and a digit keypad.
std::array<std::u16string, kBBCells> SetBBhako1();
// Symbol set "図形": currency signs, arrows and shapes.
std::array<std::u16string, kBBCells> SetBBhako2();

// Background of a letter chart cell by its range, as 0xRRGGBB (silver for the
// blanks).
std::uint32_t AACellColor(int i);

} // namespace kirogi
