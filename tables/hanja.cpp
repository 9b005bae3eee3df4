/*
 * Converts between Hangul readings, Hanja and Japanese kanji using the tables kHanjaRows and
 * kKanKanEntries, both sorted by key for binary search. Lookups from a character to its readings
 * go through a map that ReadingIndex builds on first use. HanjaToHangul replaces each character
 * with its reading, or with a parenthesised list when there are several. puFilter then settles
 * each (불부) choice by the syllable that follows it.
 */
#include "tables/hanja.h"

#include <algorithm>
#include <unordered_map>

namespace kirogi {

namespace {

// Character to readings, built once from the reading list.
const std::unordered_map<char16_t, std::u16string>& ReadingIndex() {
    // This function-local static is built on the first call and shared by searchHan2 and
    // HanjaToHangul. C++ runs its initialisation only once, even across threads.
    static const auto index = [] {
        std::unordered_map<char16_t, std::u16string> map;
        for (const HanjaRow& row : kHanjaRows)
            for (const char16_t c : row.kanji) {
                std::u16string& readings = map[c];
                // A character listed twice in one entry still counts once.
                if (readings.empty() || readings.back() != row.reading) readings += row.reading;
            }
        return map;
    }();
    return index;
}

bool TakesBu(char16_t c) {
    // The first range runs from 다 to 딯 and the second from 자 to 짛, which are the syllables whose
    // initial is ㄷ or ㅈ.
    return (c >= 0xB2E4 && c <= 0xB52F) || (c >= 0xC790 && c <= 0xC9DB);
}

} // namespace

bool IsHangul(std::u16string_view s) {
    return s.size() == 1 && s[0] >= 0xAC00 && s[0] <= 0xD7A3;
}

std::u16string_view gethankan(std::u16string_view s) {
    if (s.empty()) return {};
    const auto it = std::lower_bound(kHanjaRows.begin(), kHanjaRows.end(), s[0],
                                     [](const HanjaRow& r, char16_t c) { return r.reading < c; });
    // Finds the first row with reading s[0]. The rest of s is ignored.
    return it != kHanjaRows.end() && it->reading == s[0] ? it->hanja : std::u16string_view();
}

HanKanEntry getHanKan2Plus(int n) {
    if (n < 0 || n >= kHanjaReadingCount) return {};
    const HanjaRow& row = kHanjaRows[static_cast<std::size_t>(n)];
    // The reading is one char16_t stored in the row, so this length-1 view points into the table.
    return {row.kanji, std::u16string_view(&row.reading, 1)};
}

std::u16string searchHan2(char16_t c) {
    const auto& index = ReadingIndex();
    const auto it = index.find(c);
    return it == index.end() ? std::u16string() : it->second;
}

std::u16string_view getKanKan2(std::u16string_view s) {
    if (s.empty()) return s;
    const auto it = std::lower_bound(kKanKanEntries.begin(), kKanKanEntries.end(), s[0],
                                     [](const KanKanEntry& e, char16_t c) { return e.key < c; });
    // A miss returns s itself, so KanjiToHanja copies unknown characters unchanged.
    return it != kKanKanEntries.end() && it->key == s[0] ? it->value : s;
}

std::u16string puFilter(std::u16string_view s) {
    static constexpr std::u16string_view kBoth = u"(불부)";
    std::u16string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    for (std::size_t at; (at = s.find(kBoth, pos)) != s.npos; pos = at + kBoth.size()) {
        out.append(s.substr(pos, at - pos));
        const std::size_t next = at + kBoth.size();
        // "(불부)정" becomes "부정" because 정 starts with ㅈ, and "(불부)가" becomes "불가". At the end of s
        // the choice is 불.
        out += next < s.size() && TakesBu(s[next]) ? u'부' : u'불';
    }
    out.append(s.substr(pos));
    return out;
}

std::u16string KanjiToHanja(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size() + text.size() / 4);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::u16string_view r = getKanKan2(text.substr(i, 1));
        // A one-unit result is a single character (the input itself on a miss). Anything longer
        // lists alternatives and goes in parentheses.
        if (r.size() == 1) {
            out += r;
        } else {
            out += u'(';
            out += r;
            out += u')';
        }
    }
    return out;
}

std::u16string HanjaToHangul(std::u16string_view text) {
    const auto& index = ReadingIndex();
    std::u16string out;
    out.reserve(text.size() + text.size() / 4);
    for (const char16_t c : text) {
        const auto it = index.find(c);
        if (it == index.end()) {
            out += c;
        } else if (it->second.size() == 1) {
            out += it->second;
        } else {
            out += u'(';
            out += it->second;
            out += u')';
        }
    }
    // puFilter runs on the whole output, so the syllable after the parentheses decides 불 or 부 even
    // when it comes from the next character.
    return puFilter(out);
}

} // namespace kirogi
