// Reading the KS X 1001 Hanja and their readings from the system's data: the
// EUC-KR converter of the C library, the Unihan readings and libhangul's
// hanja table. Shared by the table generators and the tests that re-derive
// the stored tables. Every reader reports what it could not do in `error`.
#pragma once

#include <iconv.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kirogi::ksx {

inline constexpr const char* kUnihanReadings = "/usr/share/unicode/Unihan_Readings.txt.bz2";
inline constexpr const char* kUnicodeData = "/usr/share/unicode/UnicodeData.txt";
inline constexpr const char* kLibhangulHanja = "/usr/share/libhangul/hanja/hanja.txt";

// One EUC-KR code to its code point through cd (EUC-KR to UTF-32LE); 0 when
// the converter refuses it.
std::uint32_t DecodeEucKr(iconv_t cd, unsigned char lead, unsigned char trail);

// The 4,888 Hanja positions CAA1..FDFE in code order, decoded by iconv.
// Empty, with `error` set, when the converter is missing or a position does
// not decode.
std::vector<char32_t> HanjaPositions(std::string& error);

// A whole file, decompressed when its name ends in ".bz2". False when it
// cannot be read.
bool ReadDataFile(const std::string& path, std::string& out, std::string& error);

// One kHangul reading of a character and its source tags ("0" = KS X 1001).
struct Reading {
    char32_t syllable;
    std::string sources;
};

// The kHangul field of every character in Unihan_Readings.txt.
std::map<char32_t, std::vector<Reading>> ParseKHangul(std::string_view text);

// Each position's reading: its KS X 1001 readings (all readings when none is
// tagged KS X 1001), narrowed by the order of the standard, in which readings
// never decrease along the positions. A position whose reading this does not
// settle, or that has no reading, sets `error` and gives an empty result.
std::vector<char32_t> ForcedReadings(const std::vector<char32_t>& positions,
                                     const std::map<char32_t, std::vector<Reading>>& khangul,
                                     std::string& error);

// The runs of equal consecutive readings: each run's reading and its
// positions' characters.
struct Run {
    char32_t reading;
    std::u32string hanja;
};
std::vector<Run> ReadingRuns(const std::vector<char32_t>& positions,
                             const std::vector<char32_t>& readings);

// The lines of a file of hexadecimal code points ('#' starts a comment;
// blank lines are skipped). False, with `error` naming the line, on a word
// that is not a code point.
bool ReadHexLines(const std::string& path, std::vector<std::u32string>& lines, std::string& error);

} // namespace kirogi::ksx
