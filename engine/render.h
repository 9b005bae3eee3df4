// Katakana and IPA of a reading Hangul, the voicing digits, and the voiced
// syllables step 41 shows.
#pragma once

#include "engine/options.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kirogi {

// Renders the reading Hangul s1 (syllables). usei holds one digit per initial
// jamo and per non-jamo character of FuncNew(s1): "2" a ㄱ ㄷ ㅂ ㅈ in voiced
// context, "1" any other initial, "0" a character that is not Hangul.
// Characters the tables cannot render pass into the transcriptions as they
// came: anything but modern jamo into both; into the kana also an initial
// jamo without a vowel after it (its aspiration mark still follows it) and a
// vowel jamo without an initial before it. Finals other than the seven
// representative ones render as nothing.
void GetIPAKana(const EngineOptions& opt, std::u16string_view s1, std::u16string& ipa,
                std::u16string& kana, std::u16string& usei);

// IPA of the initial jamo c1 (voiced context Usei_flg, palatal context Shi_flg).
std::u16string GetFstConsIPA(bool Usei_flg, bool Shi_flg, char16_t c1);

// Katakana of the initial jamo c1 followed by the character cc.
std::u16string GetFstConsKana(const EngineOptions& opt, bool Usei_flg, bool Shi_flg, char16_t c1,
                              char16_t cc);

std::u16string GetVowelIPA(char16_t c1);
std::u16string GetPatIPA(char16_t c1);
std::u16string GetPatKana(char16_t c1);

std::u16string IPASeikei(std::u16string_view s);
std::u16string KanaSeiKei(const EngineOptions& opt, std::u16string_view s);

// A run of marked characters of a text: [begin, end) in UTF-16 code units.
struct TextRange {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool operator==(const TextRange&) const = default;
};

// The reading Hangul s1 as step 41 shows it, with the quotes and brackets
// put back (VsRestore), and in `voiced` the ranges of its voiced syllables
// (digit "2" of Useistr), each run of them one range, ranges ascending.
// Characters without a digit of their own (stray jamo make the digit string
// shorter) count as not Hangul.
std::u16string VoicedText(std::u16string_view s1, std::u16string_view Useistr,
                          std::vector<TextRange>& voiced);

} // namespace kirogi
