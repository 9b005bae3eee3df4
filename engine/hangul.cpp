#include "engine/hangul.h"

#include <algorithm>

#include "engine/replace.h"

#include <array>

namespace kirogi {
namespace {

// For each compatibility consonant letter U+3131..U+314E: its initial and
// final index (1-based, 0 when the letter has no such jamo).
struct ConsonantIndex {
    unsigned char initial;
    unsigned char final;
};
constexpr std::array<ConsonantIndex, 30> kConsonants{{
    {1, 1},   // ㄱ
    {2, 2},   // ㄲ
    {0, 3},   // ㄳ
    {3, 4},   // ㄴ
    {0, 5},   // ㄵ
    {0, 6},   // ㄶ
    {4, 7},   // ㄷ
    {5, 0},   // ㄸ
    {6, 8},   // ㄹ
    {0, 9},   // ㄺ
    {0, 10},  // ㄻ
    {0, 11},  // ㄼ
    {0, 12},  // ㄽ
    {0, 13},  // ㄾ
    {0, 14},  // ㄿ
    {0, 15},  // ㅀ
    {7, 16},  // ㅁ
    {8, 17},  // ㅂ
    {9, 0},   // ㅃ
    {0, 18},  // ㅄ
    {10, 19}, // ㅅ
    {11, 20}, // ㅆ
    {12, 21}, // ㅇ
    {13, 22}, // ㅈ
    {14, 0},  // ㅉ
    {15, 23}, // ㅊ
    {16, 24}, // ㅋ
    {17, 25}, // ㅌ
    {18, 26}, // ㅍ
    {19, 27}, // ㅎ
}};

constexpr bool isCompatConsonant(char16_t c) {
    return c >= kCompatFirst && c <= kCompatConsonantLast;
}

// The protective look-alikes of quotation marks and brackets.
struct VsPair {
    std::u16string_view from;
    std::u16string_view to;
};
constexpr std::array<VsPair, 10> kVsPairs{{
    {u"'", u" \u01C1 "},
    {u"\"", u" \u01C0 "},
    {u"\u201C", u"\u2036 "},
    {u"\u201D", u" \u2033"},
    {u"\u2018", u"\u2035 "},
    {u"\u2019", u" \u2032"},
    {u"(", u"\u02C8 "},
    {u")", u" \u02CC"},
    {u"[", u"\u2045 "},
    {u"]", u" \u2046"},
}};

// Writes the two or three jamo of the syllable c at p; returns their end.
char16_t* writeKumiHan(char16_t* p, char16_t c) {
    const int y = c - kSyllableFirst;
    const int t = y % 28;
    *p++ = static_cast<char16_t>(kInitialFirst + y / 588);
    *p++ = static_cast<char16_t>(kVowelFirst + (y % 588) / 28);
    if (t != 0) *p++ = static_cast<char16_t>(kFinalFirst - 1 + t);
    return p;
}

void appendKumiHan(u16string& out, char16_t c) {
    char16_t jamo[3];
    out.append(jamo, static_cast<std::size_t>(writeKumiHan(jamo, c) - jamo));
}

// Appends the syllable of one jamo group (initial + vowel, or initial + vowel
// + final). Conjoining jamo typed directly can form groups that are no
// syllable: those are kept as they are rather than turned into a wrong code
// point.
// Writes it at p, never more characters than the group has; returns the end.
char16_t* writeGroup(char16_t* p, u16string_view g) {
    const bool head = g.size() >= 2 && isInitialJamo(g[0]) && isVowelJamo(g[1]);
    const int base =
        head ? kSyllableFirst + (g[0] - kInitialFirst) * 588 + (g[1] - kVowelFirst) * 28 : 0;
    if (head && g.size() == 2) {
        *p++ = static_cast<char16_t>(base);
    } else if (head && g.size() == 3 && isFinalJamo(g[2])) {
        *p++ = static_cast<char16_t>(base + g[2] - (kFinalFirst - 1));
    } else {
        for (char16_t c : g)
            *p++ = c;
    }
    return p;
}

} // namespace

u16string GetHangul(int a, int b, int c) {
    return u16string(1, static_cast<char16_t>(kSyllableFirst + a * 588 + b * 28 + c));
}

u16string DecHangul(u16string_view s) {
    u16string out(s.size(), u'\0');
    out.resize(static_cast<std::size_t>(writeGroup(out.data(), s) - out.data()));
    return out;
}

u16string GetKumiHan(char16_t c) {
    u16string out;
    if (isSyllable(c)) appendKumiHan(out, c);
    return out;
}

u16string FuncNew(u16string_view s) {
    // Written through a pointer into a buffer of the largest size it can
    // need: this runs several times in every conversion.
    u16string out(s.size() * 3, u'\0');
    char16_t* p = out.data();
    for (char16_t c : s) {
        if (isSyllable(c))
            p = writeKumiHan(p, c);
        else
            *p++ = c;
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
    return out;
}

u16string FuncNewPat(u16string_view s) {
    u16string out;
    out.reserve(s.size() * 3);
    for (char16_t c : s) {
        if (isSyllable(c))
            appendKumiHan(out, c);
        else if (isCompatConsonant(c))
            out += getPat(c);
        else
            out += c;
    }
    return out;
}

u16string FuncOne(u16string_view s) {
    // Each initial jamo opens a group that takes the vowel and final jamo
    // after it (a vowel or final with no initial before it does the same);
    // any other character closes the group.
    u16string out(s.size(), u'\0');
    char16_t* p = out.data();
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        const char16_t x = s[i];
        if (!isJamo(x)) {
            *p++ = x;
            ++i;
            continue;
        }
        // The group runs up to the next initial or non-jamo character.
        std::size_t end = i + 1;
        while (end < n && (isVowelJamo(s[end]) || isFinalJamo(s[end])))
            ++end;
        p = writeGroup(p, s.substr(i, end - i));
        i = end;
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
    return out;
}

char16_t getFst(char16_t letter) {
    if (!isCompatConsonant(letter)) return 0;
    const int n = kConsonants[letter - kCompatFirst].initial;
    return n ? static_cast<char16_t>(kInitialFirst + n - 1) : 0;
}

char16_t getSnd(char16_t letter) {
    if (letter > kCompatConsonantLast && letter <= kCompatLast)
        return static_cast<char16_t>(kVowelFirst + (letter - kCompatConsonantLast - 1));
    return 0;
}

char16_t getPat(char16_t letter) {
    if (!isCompatConsonant(letter)) return 0;
    const int n = kConsonants[letter - kCompatFirst].final;
    return n ? static_cast<char16_t>(kFinalFirst + n - 1) : 0;
}

u16string getFst(u16string_view letter) {
    if (letter.size() != 1) return u16string(letter);
    return u16string(1, getFst(letter[0]));
}

u16string getSnd(u16string_view letter) {
    if (letter.size() != 1) return u16string(letter);
    return u16string(1, getSnd(letter[0]));
}

u16string getPat(u16string_view letter) {
    if (letter.size() != 1) return u16string();
    return u16string(1, getPat(letter[0]));
}

u16string getFstFromIndex(int n) {
    if (n < 1 || n > 19) return u16string();
    return u16string(1, static_cast<char16_t>(kInitialFirst + n - 1));
}

u16string getSndFromIndex(int n) {
    if (n < 1 || n > 21) return u16string();
    return u16string(1, static_cast<char16_t>(kVowelFirst + n - 1));
}

u16string getPatFromIndex(int n) {
    if (n < 1 || n > 27) return u16string(1, char16_t(0));
    return u16string(1, static_cast<char16_t>(kFinalFirst + n - 1));
}

u16string VsFilter(u16string_view s) {
    u16string out(s);
    for (const auto& p : kVsPairs)
        ReplaceStr(out, p.from, p.to);
    return out;
}

u16string VsRestore(u16string_view s) {
    // Every look-alike holds one of these symbols; most texts hold none.
    const auto symbol = [](char16_t c) {
        return c == u'\u01C0' || c == u'\u01C1' || c == u'\u02C8' || c == u'\u02CC' ||
               (c >= u'\u2032' && c <= u'\u2036' && c != u'\u2034') || c == u'\u2045' ||
               c == u'\u2046';
    };
    if (std::none_of(s.begin(), s.end(), symbol)) return u16string(s);
    u16string out(s);
    for (const auto& p : kVsPairs)
        ReplaceStr(out, p.to, p.from);
    return out;
}

u16string DispPhiFilter(u16string_view s) {
    u16string out(s);
    for (char16_t& c : out)
        if (c == u'\u03A6') c = u' ';
    return out;
}

} // namespace kirogi
