// The fuzz input as UTF-16 code units, little-endian pairs of bytes (an odd
// last byte is dropped), so every unit value, lone surrogates too, occurs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

inline std::u16string FuzzUnits(const std::uint8_t* data, std::size_t size) {
    std::u16string text(size / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    return text;
}
