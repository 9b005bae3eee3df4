/*
 * Turns a UTF-16 text into clipboard contents: ChooseTransferForm maps a transfer mode to a
 * TransferForm, and MakeTransferClip fills a TransferClip for that form from the reference
 * encoders, the LF normaliser, or the HTML and RTF builders. Both reference encoders share one
 * loop that copies printable ASCII and hands every other code unit to a digit writer. The RTF
 * builder escapes unit by unit into an ASCII string. No state is kept between calls.
 */
#include "shell/transfer_text.h"

#include "engine/step_report.h"
#include "engine/text_codec.h"

#include <cstdint>

namespace kirogi {
namespace {

bool printableAscii(char16_t c) {
    return c >= 0x20 && c <= 0x7E;
}

template <class AppendUnit>
std::u16string references(std::u16string_view text, std::u16string_view open,
                          AppendUnit appendUnit) {
    std::u16string out;
    // The longest output per unit is eight: "&#x" plus four hex digits plus ';', or "&#" plus five
    // decimal digits plus ';'.
    out.reserve(text.size() * 8);
    for (char16_t c : text) {
        if (printableAscii(c)) {
            out += c;
            continue;
        }
        // For U+00E9 this gives "&#x00E9;" with the hex writer or "&#233;" with the decimal one.
        out += open;
        appendUnit(out, c);
        out += u';';
    }
    return out;
}

// The font's family as a CSS string: quoted, with quotes and backslashes
// escaped.
std::u16string cssString(std::u16string_view s) {
    std::u16string out = u"'";
    for (char16_t c : s) {
        // A family a'b becomes 'a\'b', so the quote cannot close the CSS string early.
        if (c == u'\'' || c == u'\\') out += u'\\';
        out += c;
    }
    out += u'\'';
    return out;
}

// One code unit of RTF text: the ASCII that has no meaning to RTF as itself,
// the rest as a \u escape (a signed 16-bit number) with ? for readers that
// cannot show it.
void appendRtfUnit(std::string& out, char16_t c) {
    if (c == u'\\' || c == u'{' || c == u'}') {
        out += '\\';
        out += static_cast<char>(c);
    } else if (c == u'\t') {
        out += "\\tab ";
    } else if (printableAscii(c)) {
        out += static_cast<char>(c);
    } else {
        // Other control characters mean nothing in rich text.
        const char16_t shown = c < 0x20 || c == 0x7F ? char16_t{0xFFFD} : c;
        out += "\\u" + std::to_string(static_cast<int>(static_cast<std::int16_t>(shown))) + "?";
    }
}

} // namespace

void AppendHexCodeUnit(std::u16string& out, char16_t unit) {
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    // Always four digits, from the top nibble down: 0x00E9 gives 0, 0, E, 9 for shifts 12, 8, 4,
    // 0.
    for (int shift = 12; shift >= 0; shift -= 4)
        out += digits[(unit >> shift) & 0xF];
}

void AppendDecCodeUnit(std::u16string& out, char16_t unit) {
    // Digits are stored least significant first and appended in reverse: 233 is stored as 3, 3, 2
    // and written as 233. The do-while makes zero give "0".
    char16_t digits[5]; // 65535 at the most
    std::size_t n = 0;
    unsigned value = unit;
    do {
        digits[n++] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n > 0)
        out += digits[--n];
}

std::u16string Conv16Uni(std::u16string_view text) {
    return references(text, u"&#x", AppendHexCodeUnit);
}

std::u16string Conv10Uni(std::u16string_view text) {
    return references(text, u"&#", AppendDecCodeUnit);
}

std::u16string LfLineBreaks(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r') {
            out += text[i];
            continue;
        }
        out += u'\n';
        // CR LF counts as one break, so "a\r\nb" gives "a\nb" and not two LFs. A lone LF takes the
        // copy branch unchanged.
        if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    }
    return out;
}

TransferForm ChooseTransferForm(int TransIndex, bool IPASelectFlg, bool KanaFlg) {
    switch (TransIndex) {
    case 0:
        // Pronunciation-line text with the kana flag set goes as plain text. Every other mode-0
        // transfer goes as rich text.
        return IPASelectFlg && KanaFlg ? TransferForm::Plain : TransferForm::Rich;
    case 1:
        return TransferForm::Hex;
    case 2:
        return TransferForm::Dec;
    case 3:
        return TransferForm::Plain;
    default:
        // MakeTransferClip leaves every part of the clip empty for None.
        return TransferForm::None;
    }
}

std::u16string TransferHtml(std::u16string_view text, const RichFont& font) {
    // For family X, 12 pt and not bold, this gives "font-family:'X'; font-size:12pt;
    // font-weight:normal;". It then goes through HtmlText like the text, because it sits inside a
    // double-quoted attribute.
    const std::u16string style = u"font-family:" + cssString(font.family) + u"; font-size:" +
                                 U16(std::to_string(font.pointSize)) + u"pt; font-weight:" +
                                 (font.bold ? u"bold;" : u"normal;");
    return u"<html><head><meta charset=\"utf-8\"></head><body><span style=\"" + HtmlText(style) +
           u"\">" + HtmlText(text) + u"</span></body></html>";
}

std::string TransferRtf(std::u16string_view text, const RichFont& font) {
    // \deff0 and the single font entry \f0 put the whole document in this one font; \fcharset
    // carries font.charset, for example 129.
    std::string out =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset" + std::to_string(font.charset) + " ";
    for (char16_t c : font.family)
        if (c != u';') appendRtfUnit(out, c); // a semicolon would end the name
    out += ";}}\\uc1\\pard\\plain\\f0\\fs" + std::to_string(font.pointSize * 2);
    out += font.bold ? "\\b " : " ";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r' || c == u'\n') {
            // CR LF, a lone CR and a lone LF each become one \par, as in LfLineBreaks. The closing
            // brace follows the last line with no \par before it.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            out += "\\par ";
        } else {
            appendRtfUnit(out, c);
        }
    }
    out += "}";
    return out;
}

TransferClip MakeTransferClip(std::u16string_view text, TransferForm form, const RichFont& font) {
    TransferClip clip;
    switch (form) {
    case TransferForm::Rich:
        // Rich text also fills plain, so a reader that takes only text gets the LF form. Hex and
        // Dec encode the CR LF as references instead.
        clip.plain = LfLineBreaks(text);
        clip.html = TransferHtml(text, font);
        clip.rtf = TransferRtf(text, font);
        break;
    case TransferForm::Hex:
        clip.plain = Conv16Uni(text);
        break;
    case TransferForm::Dec:
        clip.plain = Conv10Uni(text);
        break;
    case TransferForm::Plain:
        clip.plain = LfLineBreaks(text);
        break;
    case TransferForm::None:
        break;
    }
    return clip;
}

} // namespace kirogi
