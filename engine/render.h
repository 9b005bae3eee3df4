// Katakana and IPA of a reading Hangul, the voicing digits, and the marked-up
// texts of the step report.
#pragma once

#include "engine/options.h"

#include <string>
#include <string_view>

namespace kirogi {

// Renders the reading Hangul s1 (syllables). usei holds one digit per initial
// jamo and per non-jamo character of FuncNew(s1): "2" a ㄱ ㄷ ㅂ ㅈ in voiced
// context, "1" any other initial, "0" a character that is not Hangul.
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

// The reading Hangul with its voiced syllables wrapped in <span class="red">.
std::u16string getRefNumUsei(std::u16string_view s1, std::u16string_view Useistr);

// s1 with the runs of characters that differ from s0 wrapped in
// <span class="red">; unmarked when the lengths differ.
std::u16string getRefNumDef(std::u16string_view s0, std::u16string_view s1);

} // namespace kirogi
