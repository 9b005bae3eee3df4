/*
 * Builds the tools' result lines from the whole text, taken as UTF-16 code units, each line led by
 * the name of the text's source.
 */
#include "shell/text_tools.h"

#include "engine/text_codec.h"
#include "shell/transfer_text.h"

namespace kirogi {
namespace {

std::u16string_view sourceName(ToolSource source) {
    switch (source) {
    case ToolSource::Korean:
        return u"韓国語";
    case ToolSource::Kana:
        return u"発音カナ";
    case ToolSource::Pronunciation:
        // Pronunciation leaves the switch, so it and any other value get the last prefix.
        break;
    }
    return u"発音記号";
}

} // namespace

ToolSource ToolSourceOf(bool IPASelectFlg, bool KanaFlg) {
    // Without IPASelectFlg the Korean text is used, whatever KanaFlg says.
    if (!IPASelectFlg) return ToolSource::Korean;
    return KanaFlg ? ToolSource::Kana : ToolSource::Pronunciation;
}

std::u16string CodeCheckerText(std::u16string_view text, bool hex, ToolSource source) {
    if (text.empty()) return {};
    std::u16string out(sourceName(source));
    out += u" コード： ";
    // "/" and at most five digits for every unit: one allocation.
    out.reserve(out.size() + text.size() * 6);
    for (char16_t c : text) {
        out += u'/';
        if (hex)
            AppendHexCodeUnit(out, c);
        else
            AppendDecCodeUnit(out, c);
    }
    return out;
}

std::u16string CharCountText(std::u16string_view text, ToolSource source) {
    // Counts code units, not characters: "안녕" gives 2, and each CR LF adds 2.
    return std::u16string(sourceName(source)) + u" 文字数：　" + U16(std::to_string(text.size())) +
           u"個";
}

} // namespace kirogi
