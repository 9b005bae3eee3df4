// The forms in which the transfer puts text on the clipboard: numeric
// character references (hexadecimal or decimal), plain text, and rich text
// as HTML and RTF that carry the font of the whole text.
//
// Texts come in as the program sees them, with CR LF line breaks. The
// references encode each line break as its two code units; plain and rich
// text leave the program with LF, as a Linux clipboard expects.
#pragma once

#include <string>
#include <string_view>

namespace kirogi {

// One UTF-16 code unit as a number: at least four upper-case hexadecimal
// digits, or decimal without leading zeros.
void AppendHexCodeUnit(std::u16string& out, char16_t unit);
void AppendDecCodeUnit(std::u16string& out, char16_t unit);

// Every code unit below U+0020 or above U+007E as "&#xHHHH;" (Conv16Uni) or
// "&#N;" (Conv10Uni); printable ASCII is copied. A character outside the
// Basic Multilingual Plane gives one reference per surrogate.
std::u16string Conv16Uni(std::u16string_view text);
std::u16string Conv10Uni(std::u16string_view text);

// Every line break (CR LF, a lone CR or a lone LF) as LF.
std::u16string LfLineBreaks(std::u16string_view text);

// The clipboard form of a transfer.
enum class TransferForm {
    Rich,  // HTML and RTF with the font, and the plain text
    Hex,   // Conv16Uni as plain text
    Dec,   // Conv10Uni as plain text
    Plain, // the text itself
    None,  // a transfer mode the program does not know
};

// The form for transfer mode TransIndex (0 rich text, 1 hexadecimal
// references, 2 decimal references, 3 plain text) from the Korean text area
// (IPASelectFlg false) or the pronunciation line. Katakana never goes as
// rich text.
TransferForm ChooseTransferForm(int TransIndex, bool IPASelectFlg, bool KanaFlg);

// The font of rich text. charset is the Windows character set number that
// RTF readers expect (129 Hangul, 128 Japanese, 0 Western).
struct RichFont {
    std::u16string family;
    int pointSize = 12;
    bool bold = false;
    int charset = 0;
};

// text as an HTML document: one span with the font's family, size and
// weight around the escaped text, line breaks as <br>.
std::u16string TransferHtml(std::u16string_view text, const RichFont& font);

// text as an RTF document in the font: ASCII only (other characters as \u
// escapes), line breaks as \par, no paragraph mark after the last line.
std::string TransferRtf(std::u16string_view text, const RichFont& font);

// What a transfer puts on the clipboard: the plain text always, HTML and RTF
// for rich text only.
struct TransferClip {
    std::u16string plain;
    std::u16string html;
    std::string rtf;
};

// The clipboard contents for text in form (not None).
TransferClip MakeTransferClip(std::u16string_view text, TransferForm form, const RichFont& font);

} // namespace kirogi
