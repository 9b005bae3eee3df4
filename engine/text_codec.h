// Conversions between UTF-8 and the UTF-16 strings of the core, and the
// reading of text files: byte-order mark and lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kirogi {

// Decodes UTF-8 strictly: overlong forms, surrogates, code points above
// U+10FFFF and truncated sequences give nullopt.
std::optional<std::u16string> Utf8ToUtf16(std::string_view in);

// Encodes UTF-16; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view in);

// Convenience for literals and tests: Utf8ToUtf16 with U+FFFD for bad bytes.
std::u16string U16(std::string_view in);
std::string U8(std::u16string_view in);

// How a file without a byte-order mark is read.
enum class Unmarked { Utf16LE, Utf8 };

// A text file's bytes, decoded by their byte-order mark: EF BB BF as UTF-8
// with U+FFFD for bad bytes, FF FE as UTF-16 little-endian, FE FF as UTF-16
// big-endian; without a mark as `unmarked` says. UTF-16 keeps every code
// unit as it is (lone surrogates too) and drops an odd last byte.
std::u16string DecodeTextFile(std::string_view bytes, Unmarked unmarked);

// The lines of text, without their ends. CR LF, LF and CR each end one
// line; a line end at the very end starts no further line, so "" has no
// lines and "a\n\n" has "a" and "".
std::vector<std::u16string_view> SplitLines(std::u16string_view text);

// The bytes of a text file as Kirogi writes them: the mark FF FE, UTF-16
// little-endian (every code unit as it is), CR LF after every line.
std::string EncodeTextFileLines(const std::vector<std::u16string>& lines);

} // namespace kirogi
