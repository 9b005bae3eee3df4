/*
 * Builds the chart cell arrays from literal strings, one code unit per cell with NUL for a blank,
 * and colours letter-chart cells by index range.
 */
#include "tables/hangul_chart.h"

#include <string_view>

namespace kirogi {
namespace {

template <std::size_t N> std::array<std::u16string, N> cells(std::u16string_view chars) {
    // One character per cell; U+0000 marks a blank.
    std::array<std::u16string, N> a;
    // A shorter string leaves the remaining cells empty. Characters beyond N are ignored.
    for (std::size_t i = 0; i < N && i < chars.size(); ++i)
        if (chars[i] != u'\0') a[i].assign(1, chars[i]);
    return a;
}

} // namespace

std::array<std::u16string, kAACells> SetAAhako() {
    using namespace std::string_view_literals;
    // The sv suffix keeps the embedded NULs in the view. A plain literal would end at the first \0
    // and drop the vowels and finals.
    return cells<kAACells>(u"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ\0\0\0"
                           u"ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ\0"
                           u"ㄳㄵㄶㄺㄻㄼㄽㄾㄿㅀㅄ"sv);
}

std::array<std::u16string, kBBCells> SetBBhako1() {
    return cells<kBBCells>(u"!\"#$%&'789()\u2026@456;:+-123*/=?0,.\u201C\u201D\u2018\u2019\u20A9");
}

std::array<std::u16string, kBBCells> SetBBhako2() {
    return cells<kBBCells>(u"\u20AC\u0E3F\u00A3\u25C6\u25C7\u2103|\u00AB\u00BB\u2191\u2605\u2606"
                           u"\u2665\u2661~\u2190\u2192\u2669\u266A\u266B\u266C\u30FB^\u2193"
                           u"\u25CF\u25CB\u25B2\u25B3_\u321C\u327F\u25A0\u25A1\u25BC\u25BD\u00A5");
}

std::uint32_t AACellColor(int i) {
    if (i >= 0 && i <= 18) return 0xE0FFFF;  // initials
    if (i >= 22 && i <= 42) return 0xFFE4E1; // vowels
    if (i >= 44 && i <= 54) return 0xFFFAF0; // compound finals
    // Cells 19-21 and 43 get silver, and so does any index outside 0-54.
    return 0xC0C0C0;                         // blanks
}

} // namespace kirogi
