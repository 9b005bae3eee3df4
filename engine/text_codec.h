// Conversions between UTF-8 and the UTF-16 strings of the core.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kirogi {

// Decodes UTF-8 strictly: overlong forms, surrogates, code points above
// U+10FFFF and truncated sequences give nullopt.
std::optional<std::u16string> Utf8ToUtf16(std::string_view in);

// Encodes UTF-16; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view in);

// Convenience for literals and tests: Utf8ToUtf16 with U+FFFD for bad bytes.
std::u16string U16(std::string_view in);
std::string U8(std::u16string_view in);

} // namespace kirogi
