// The text a rule procedure edits, with the shortcuts rules are written in.
#pragma once

#include "engine/hangul.h"
#include "engine/rules.h"

#include <bitset>
#include <string>
#include <string_view>

namespace kirogi {

// Jamo of the working notation by compatibility letter: L(u'ㄱ') is the
// initial ㄱ, V(u'ㅏ') the vowel ㅏ, T(u'ㄱ') the final ㄱ.
inline char16_t L(char16_t letter) {
    return fstOf(letter);
}
inline char16_t V(char16_t letter) {
    return sndOf(letter);
}
inline char16_t T(char16_t letter) {
    return patOf(letter);
}

// Field i of a list entry; empty when the entry is too short (entries put in
// by other means than the reader may lack fields).
inline std::u16string_view field(const ListEntry& e, std::size_t i) {
    return i < e.size() ? std::u16string_view(e[i]) : std::u16string_view();
}

// A rule's working copy of its text. replace() has exactly the effect of
// ReplaceStr, but first asks a record of the characters the text may hold:
// a pattern with a character that cannot be present cannot match, and its
// pass is skipped. The record only ever grows (inserted text is added), so a
// skip is never wrong. With RuleContext::reference set every pass runs.
class RuleText {
public:
    RuleText(const RuleContext& cx, std::u16string_view s);

    // Returns the number of occurrences replaced.
    std::size_t replace(std::u16string_view sub, std::u16string_view rep);
    bool reference() const { return reference_; }

    void padFront() { insertFront(u' '); }
    void padBack() {
        s_ += u' ';
        present_.set(slot(u' '));
    }
    void padBoth() { padFront(), padBack(); }
    // Remove the first / last character when it is a space.
    void stripFront();
    void stripBack();

    void toJamo() { assign(FuncNew(s_)); }
    void toSyllables() { assign(FuncOne(s_)); }

    const std::u16string& str() const { return s_; }
    // Replaces the whole text (after an edit by position).
    void assign(std::u16string s);

    // Hands the result to the rule's caller: true when it differs from in.
    bool finish(std::u16string_view in, std::u16string& sx);

private:
    // A 1024-bit summary of the characters present: small enough to clear for
    // every rule, and jamo, syllables and ASCII spread well over it.
    static constexpr std::size_t kBits = 1024;
    static std::size_t slot(char16_t c) { return (c ^ (c >> 10)) & (kBits - 1); }
    void note(std::u16string_view s) {
        for (char16_t c : s)
            present_.set(slot(c));
    }
    bool mayContain(std::u16string_view s) const {
        for (char16_t c : s)
            if (!present_.test(slot(c))) return false;
        return true;
    }
    void insertFront(char16_t c);

    bool reference_;
    std::u16string s_;
    std::bitset<kBits> present_;
};

} // namespace kirogi
