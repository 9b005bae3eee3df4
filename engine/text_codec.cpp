/*
 * Converts text between UTF-8 bytes and UTF-16 strings, and reads and writes the program's text
 * files. One decoder serves both the strict Utf8ToUtf16 and the lenient U16: it reports bad bytes
 * through a flag and puts U+FFFD in their place. DecodeTextFile picks a decoding from the
 * byte-order mark, SplitLines cuts the decoded text into views of its lines, and
 * EncodeTextFileLines writes lines back with the FF FE mark.
 */
#include "engine/text_codec.h"

namespace kirogi {
namespace {

// Decodes one code point at in[i]; returns the number of bytes used or 0 when
// the sequence is not well-formed UTF-8.
std::size_t decodeOne(std::string_view in, std::size_t i, char32_t& cp) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(in[i + k]); };
    const unsigned char c = b(0);
    std::size_t len;
    char32_t min;
    // Each lead-byte form fixes the sequence length and the smallest code point that length may
    // carry. C0 80 decodes to 0, which is below the minimum of 0x80, so it is rejected as
    // overlong.
    if (c < 0x80) {
        cp = c;
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        len = 2, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4, cp = c & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the input fails here, before any continuation byte past the
    // end is read.
    if (i + len > in.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        if ((b(k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(k) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

void appendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        // A supplementary code point becomes a surrogate pair. For example, U+1F600 leaves 0xF600,
        // giving high 0xD800+0x3D = D83D and low 0xDC00+0x200 = DE00.
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
}

std::u16string decode(std::string_view in, bool& ok) {
    std::u16string out;
    out.reserve(in.size());
    ok = true;
    for (std::size_t i = 0; i < in.size();) {
        char32_t cp = 0;
        const std::size_t n = decodeOne(in, i, cp);
        // A failure skips only one byte, so each byte of a broken sequence gets its own U+FFFD.
        // For example, a truncated E2 82 gives two of them.
        if (n == 0) {
            ok = false;
            appendUtf16(out, 0xFFFD);
            ++i;
        } else {
            appendUtf16(out, cp);
            i += n;
        }
    }
    return out;
}

} // namespace

std::optional<std::u16string> Utf8ToUtf16(std::string_view in) {
    bool ok;
    std::u16string out = decode(in, ok);
    if (!ok) return std::nullopt;
    return out;
}

std::string Utf16ToUtf8(std::u16string_view in) {
    std::string out;
    // Three bytes per unit is the most a single unit can need, and a surrogate pair needs four
    // bytes for two units.
    out.reserve(in.size() * 3);
    for (std::size_t i = 0; i < in.size(); ++i) {
        char32_t cp = in[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 &&
            in[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (in[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

std::u16string U16(std::string_view in) {
    bool ok;
    return decode(in, ok);
}

std::string U8(std::u16string_view in) {
    return Utf16ToUtf8(in);
}

std::u16string DecodeTextFile(std::string_view bytes, Unmarked unmarked) {
    const auto utf16 = [](std::string_view b, bool bigEndian) {
        std::u16string out;
        out.reserve(b.size() / 2);
        // The loop runs while a full pair of bytes remains, so an odd last byte is left out.
        for (std::size_t i = 0; i + 1 < b.size(); i += 2) {
            const auto first = static_cast<unsigned char>(b[i]);
            const auto second = static_cast<unsigned char>(b[i + 1]);
            out += static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
        }
        return out;
    };
    // The UTF-8 mark is tested first, and FF FE before FE FF. The mark itself is stripped before
    // decoding.
    if (bytes.starts_with("\xEF\xBB\xBF")) return U16(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE")) return utf16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return utf16(bytes.substr(2), true);
    return unmarked == Unmarked::Utf8 ? U16(bytes) : utf16(bytes, false);
}

std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines.push_back(text.substr(start, end - start));
        // A CR directly followed by LF is one line end. The loop stops once start reaches the end,
        // so "a\r\n" gives just "a", while "\n" gives one empty line.
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n') ++end;
        start = end + 1;
    }
    return lines;
}

std::string EncodeTextFileLines(const std::vector<std::u16string>& lines) {
    std::string out = "\xFF\xFE";
    const auto put = [&out](char16_t c) {
        // The low byte is written first (little-endian), matching the FF FE mark.
        out += static_cast<char>(c & 0xFF);
        out += static_cast<char>(c >> 8);
    };
    for (const std::u16string& line : lines) {
        for (const char16_t c : line)
            put(c);
        put(u'\r');
        put(u'\n');
    }
    return out;
}

} // namespace kirogi
