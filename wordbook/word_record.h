// One word of a word book.
#pragma once

#include <string>

namespace kirogi {

struct TWordRecord {
    std::u16string Korean;   // the Korean word or phrase
    std::u16string Extra;    // its pronunciation (IPA or reading Hangul)
    std::u16string Kana;     // its katakana
    std::u16string Japanese; // meaning
    std::u16string Notes;
    std::u16string Reserved;

    friend bool operator==(const TWordRecord&, const TWordRecord&) = default;
};

} // namespace kirogi
