// Hangul syllables and the decomposed working notation the sound rules run on.
//
// Every string is UTF-16 and one character is one code unit. A precomposed
// syllable U+AC00..U+D7A3 is initial * 588 + vowel * 28 + final (0 = none).
// The working notation replaces every syllable by its conjoining jamo
// (U+1100.., U+1161.., U+11A8..) and keeps every other character.
#pragma once

#include <string>
#include <string_view>

namespace kirogi {

using std::u16string;
using std::u16string_view;

constexpr char16_t kSyllableFirst = 0xAC00;
constexpr char16_t kSyllableLast = 0xD7A3;
constexpr char16_t kInitialFirst = 0x1100;        // ㄱ
constexpr char16_t kInitialLast = 0x1112;         // ㅎ
constexpr char16_t kVowelFirst = 0x1161;          // ㅏ
constexpr char16_t kVowelLast = 0x1175;           // ㅣ
constexpr char16_t kFinalFirst = 0x11A8;          // ㄱ
constexpr char16_t kFinalLast = 0x11C2;           // ㅎ
constexpr char16_t kCompatFirst = 0x3131;         // ㄱ
constexpr char16_t kCompatConsonantLast = 0x314E; // ㅎ
constexpr char16_t kCompatLast = 0x3163;          // ㅣ

constexpr bool isSyllable(char16_t c) {
    return c >= kSyllableFirst && c <= kSyllableLast;
}
constexpr bool isInitialJamo(char16_t c) {
    return c >= kInitialFirst && c <= kInitialLast;
}
constexpr bool isVowelJamo(char16_t c) {
    return c >= kVowelFirst && c <= kVowelLast;
}
constexpr bool isFinalJamo(char16_t c) {
    return c >= kFinalFirst && c <= kFinalLast;
}
constexpr bool isJamo(char16_t c) {
    return isInitialJamo(c) || isVowelJamo(c) || isFinalJamo(c);
}

// The plain consonants that have a tense partner, with that partner
// (compatibility letters), in the order ㄱ ㄷ ㅂ ㅅ ㅈ.
struct TensePair {
    char16_t plain, tense;
};
inline constexpr TensePair kTensePairs[] = {
    {u'ㄱ', u'ㄲ'}, {u'ㄷ', u'ㄸ'}, {u'ㅂ', u'ㅃ'}, {u'ㅅ', u'ㅆ'}, {u'ㅈ', u'ㅉ'}};

// The tense partner of a plain consonant letter; U+0000 for any other.
constexpr char16_t tenseOf(char16_t plain) {
    for (const TensePair& k : kTensePairs)
        if (k.plain == plain) return k.tense;
    return 0;
}

// Syllable of initial index a (0..18), vowel index b (0..20), final index c
// (0..27, 0 = none), as a one-character string.
u16string GetHangul(int a, int b, int c);

// Composes one jamo group (initial + vowel, or initial + vowel + final). A
// group of any other shape or length is returned unchanged.
u16string DecHangul(u16string_view s);

// The two or three jamo of syllable c.
u16string GetKumiHan(char16_t c);

// Working notation of s: every syllable decomposed, everything else copied.
u16string FuncNew(u16string_view s);

// FuncNew for rule patterns: additionally every compatibility consonant letter
// becomes its final jamo (ㄸ ㅃ ㅉ, which have none, become U+0000).
u16string FuncNewPat(u16string_view s);

// Composes a working-notation string back into syllables.
u16string FuncOne(u16string_view s);

// Jamo of a compatibility letter: initial, vowel and final. A letter without
// such a jamo gives U+0000; an argument that is not one character long gives
// itself (getFst, getSnd) or the empty string (getPat).
u16string getFst(u16string_view letter);
u16string getSnd(u16string_view letter);
u16string getPat(u16string_view letter);

// Jamo by 1-based table index. Out of range: empty (getFstFromIndex,
// getSndFromIndex) or U+0000 (getPatFromIndex).
u16string getFstFromIndex(int n);
u16string getSndFromIndex(int n);
u16string getPatFromIndex(int n);

// The same lookups on one character, for rule code that builds patterns.
char16_t getFst(char16_t letter);
char16_t getSnd(char16_t letter);
char16_t getPat(char16_t letter);

// Quotation marks and brackets are swapped for padded look-alikes before the
// rules run, so they act as word edges and never take part in a rule.
u16string VsFilter(u16string_view s);
u16string VsRestore(u16string_view s);

// "Φ" (no-liaison marker) shown as a space, for readable trace texts.
u16string DispPhiFilter(u16string_view s);

} // namespace kirogi
