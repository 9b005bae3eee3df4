// The kanji page's conversions and the Hanja lookups on arbitrary UTF-16
// (lone surrogates, parentheses, pasted text): nothing crashes, every
// character without a table entry comes out in its place (so surrogates
// keep their order), and puFilter only ever shortens its text.
#include "tables/hanja.h"

#include "fuzz_units.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool IsSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

std::u16string Surrogates(std::u16string_view s) {
    std::u16string out;
    for (const char16_t c : s)
        if (IsSurrogate(c)) out += c;
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = FuzzUnits(data, size);

    const std::u16string hanja = kirogi::KanjiToHanja(text);
    const std::u16string hangul = kirogi::HanjaToHangul(hanja);
    if (hanja.size() < text.size() || kirogi::puFilter(text).size() > text.size()) std::abort();
    if (Surrogates(hanja) != Surrogates(text) || Surrogates(hangul) != Surrogates(text))
        std::abort();

    (void)kirogi::gethankan(text);
    (void)kirogi::IsHangul(text);
    const std::u16string_view forms = kirogi::getKanKan2(text);
    if (forms != text && (forms.empty() || forms.size() > 4)) std::abort();
    if (!text.empty()) {
        const std::u16string readings = kirogi::searchHan2(text[0]);
        if (!readings.empty() && !kirogi::IsHangul(readings.substr(0, 1))) std::abort();
        (void)kirogi::getHanKan2Plus(static_cast<int>(text[0]) - 100);
    }
    return 0;
}
