// The replace-all routine every rule edits text with.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

namespace kirogi {

// Replaces every occurrence of sub in s by rep, left to right and without
// overlaps; text that was just inserted is never searched again. An empty sub
// changes nothing. Linear in the length of s. Returns the number of
// occurrences replaced. sub and rep must not point into s.
std::size_t ReplaceStr(std::u16string& s, std::u16string_view sub, std::u16string_view rep);

// Whether two texts are equal, compared as memory (the character traits of
// char16_t compare one unit at a time).
inline bool SameText(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0);
}

// Removes every occurrence of the character c.
void RemoveChar(std::u16string& s, char16_t c);

} // namespace kirogi
