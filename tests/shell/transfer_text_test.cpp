/*
 * Checks the text conversions used when text is sent out: numeric character references in hex and
 * decimal, line breaks turned into LF, the choice of form from a mode and two source flags, the
 * HTML and RTF renderings that carry a RichFont, and MakeTransferClip, which bundles them into
 * plain, html and rtf fields. Every test compares exact output strings, so any change in escaping,
 * digit width or spacing fails here. The clip test ties the pieces together by expecting each clip
 * field to equal what the standalone function gives for the same input.
 */
#include "shell/transfer_text.h"

#include "engine/text_codec.h"

#include <gtest/gtest.h>

namespace kirogi {
namespace {

// One input with its expected hex and decimal reference forms; what labels the case in failure
// messages.
struct ReferenceCase {
    const char* what;
    std::u16string text;
    std::u16string hex;
    std::u16string dec;
};

// The cases show the rule: printable ASCII from space to tilde passes through, and every other
// UTF-16 code unit becomes a reference. Hex is padded to at least four uppercase digits (ə U+0259
// gives &#x0259;), decimal is not padded (DEL gives &#127;), and a character outside the BMP gives
// one reference per surrogate.
TEST(TransferText, NumericReferences) {
    const ReferenceCase cases[] = {
        {"Hangul and a letter", u"가a", u"&#xAC00;a", u"&#44032;a"},
        {"tilde and space stay", u"~ x", u"~ x", u"~ x"},
        {"DEL is the first code above ~", u"\u007F", u"&#x007F;", u"&#127;"},
        {"unit separator below space", u"\u001F", u"&#x001F;", u"&#31;"},
        {"IPA letter gets four digits", u"ə", u"&#x0259;", u"&#601;"},
        {"tab", u"\t", u"&#x0009;", u"&#9;"},
        {"line break is CR and LF", u"가\r\n나", u"&#xAC00;&#x000D;&#x000A;&#xB098;",
         u"&#44032;&#13;&#10;&#45208;"},
        {"outside the BMP: one per surrogate", u"\U0001F600", u"&#xD83D;&#xDE00;",
         u"&#55357;&#56832;"},
        {"highest code unit", u"\uFFFF", u"&#xFFFF;", u"&#65535;"},
        {"markup characters are printable ASCII", u"<&;#>", u"<&;#>", u"<&;#>"},
        {"empty", u"", u"", u""},
    };
    for (const ReferenceCase& c : cases) {
        // Compared as UTF-8 so that a failure prints readable strings.
        EXPECT_EQ(U8(Conv16Uni(c.text)), U8(c.hex)) << c.what;
        EXPECT_EQ(U8(Conv10Uni(c.text)), U8(c.dec)) << c.what;
    }
}

TEST(TransferText, LineBreaksLeaveAsLf) {
    // CR LF, a lone CR and a lone LF each become one LF; the doubled CR LF at the end stays two
    // breaks.
    EXPECT_EQ(LfLineBreaks(u"a\r\nb\rc\nd\r\n\r\n"), u"a\nb\nc\nd\n\n");
}

// Traced through the cases: mode 0 gives Rich unless both the IPA selection and kana flags are
// set, which gives Plain; 1 gives Hex, 2 Dec, 3 Plain, and 4 or a negative mode None.
TEST(TransferText, FormByModeAndSource) {
    struct Case {
        int mode;
        bool ipaSelect;
        bool kana;
        TransferForm form;
    };
    const Case cases[] = {
        {0, false, false, TransferForm::Rich},  {0, true, false, TransferForm::Rich},
        {0, false, true, TransferForm::Rich},   {0, true, true, TransferForm::Plain},
        {1, true, true, TransferForm::Hex},     {2, false, false, TransferForm::Dec},
        {3, true, false, TransferForm::Plain},  {4, false, false, TransferForm::None},
        {-1, false, false, TransferForm::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseTransferForm(c.mode, c.ipaSelect, c.kana), c.form)
            << "mode " << c.mode << " ipa " << c.ipaSelect << " kana " << c.kana;
}

// The text goes into one span carrying family, point size and weight; <, >, & and " are escaped
// and CR LF becomes <br>.
TEST(TransferText, HtmlCarriesTheFontAndEscapesTheText) {
    const RichFont bold{u"Malgun Gothic", 18, true, 129};
    EXPECT_EQ(U8(TransferHtml(u"<b>가 & \"나\"</b>\r\n다", bold)),
              "<html><head><meta charset=\"utf-8\"></head><body>"
              "<span style=\"font-family:&#39;Malgun Gothic&#39;; font-size:18pt; "
              "font-weight:bold;\">&lt;b&gt;가 &amp; &quot;나&quot;&lt;/b&gt;<br>다</span>"
              "</body></html>");
    // A quote in the family can end neither the CSS string nor the attribute.
    const RichFont odd{u"A'B\"C", 11, false, 0};
    // The family sits in a single-quoted CSS string inside a double-quoted attribute, so ' is
    // backslash-escaped for CSS and then written as &#39;, and " becomes &quot;.
    EXPECT_EQ(U8(TransferHtml(u"x", odd)),
              "<html><head><meta charset=\"utf-8\"></head><body>"
              "<span style=\"font-family:&#39;A\\&#39;B&quot;C&#39;; font-size:11pt; "
              "font-weight:normal;\">x</span></body></html>");
}

TEST(TransferText, RtfCarriesTheFontInAsciiWithoutATrailingParagraph) {
    const RichFont bold{u"Malgun Gothic", 18, true, 129};
    EXPECT_EQ(TransferRtf(u"한a{b}\\\t\r\n말\U0001F600\u0001", bold),
              "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset129 Malgun Gothic;}}"
              "\\uc1\\pard\\plain\\f0\\fs36\\b \\u-10916?a\\{b\\}\\\\\\tab \\par "
              "\\u-17968?\\u-10179?\\u-8704?\\u-3?}");
    // The semicolon would end the font table entry, so it is dropped ("Segoe UI;x" becomes "Segoe
    // UIx"); 11 gives \fs22, no bold gives no \b, and ə (601) stays positive. The final LF gives
    // one \par and nothing follows it.
    const RichFont plain{u"Segoe UI;x", 11, false, 0};
    EXPECT_EQ(TransferRtf(u"ə\n", plain),
              "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Segoe UIx;}}"
              "\\uc1\\pard\\plain\\f0\\fs22 \\u601?\\par }");
}

TEST(TransferText, ClipboardContentsByForm) {
    const RichFont font{u"Malgun Gothic", 18, false, 129};
    const std::u16string text = u"한국\r\n말";

    // Rich fills all three fields; only the plain field has its breaks turned into LF.
    const TransferClip rich = MakeTransferClip(text, TransferForm::Rich, font);
    EXPECT_EQ(rich.plain, u"한국\n말");
    EXPECT_EQ(rich.html, TransferHtml(text, font));
    EXPECT_EQ(rich.rtf, TransferRtf(text, font));

    const TransferClip hex = MakeTransferClip(text, TransferForm::Hex, font);
    // References are made from the text as given, so the CR LF shows up as &#x000D;&#x000A; rather
    // than being reduced to LF first.
    EXPECT_EQ(hex.plain, u"&#xD55C;&#xAD6D;&#x000D;&#x000A;&#xB9D0;");
    EXPECT_TRUE(hex.html.empty() && hex.rtf.empty());
    EXPECT_EQ(MakeTransferClip(text, TransferForm::Dec, font).plain,
              u"&#54620;&#44397;&#13;&#10;&#47568;");

    // Plain gives the LF text alone, with no HTML or RTF.
    const TransferClip plain = MakeTransferClip(text, TransferForm::Plain, font);
    EXPECT_EQ(plain.plain, u"한국\n말");
    EXPECT_TRUE(plain.html.empty() && plain.rtf.empty());
}

} // namespace
} // namespace kirogi
