// The IPA symbol table: the 34 keys of the IPA panel with the symbols each
// key offers, and a Japanese name and pronunciation note for every symbol
// the panel shows.
#pragma once

#include <array>
#include <string_view>

namespace kirogi {

inline constexpr int kIpaKeyCount = 34;

struct IpaKey {
    char16_t key;                // as typed: upper-case letters (with Shift) and punctuation
    std::u16string_view symbols; // one symbol per code unit; empty: the key offers nothing
};

// The keys in panel order: rows of 12 (0..11), 12 (12..23) and 10 (24..33).
extern const std::array<IpaKey, kIpaKeyCount> IPACaps;

// The symbols of the one-character key s; empty for any other s.
std::u16string_view GetIPAString(std::u16string_view s);
// The key s offers at least one symbol.
bool IsKeyAvailable(std::u16string_view s);
// c is one of the 34 keys (case-sensitive: 'a' is not 'A').
bool IsIPACaps(char16_t c);

struct IpaInfo {
    std::u16string_view name; // Japanese name
    std::u16string_view note; // how it sounds and where Korean uses it
};

// Name and note of the one-character symbol s; both empty when the symbol
// has no entry (also for any s that is not one character).
IpaInfo GetIPAInfoKorean(std::u16string_view s);

// Every symbol with an entry, in code-point order (for tests and tools).
std::u16string_view IpaInfoSymbols();

} // namespace kirogi
