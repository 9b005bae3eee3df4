// The transfer's clipboard forms and target titles on arbitrary UTF-16 text
// (other programs' window titles, whatever the user typed or pasted): the
// references decode back to the text, RTF stays ASCII with balanced groups,
// no CR leaves as plain text, and a cut title is the title's start, never
// ending inside a pair.
#include "shell/transfer_target.h"
#include "shell/transfer_text.h"

#include "fuzz_units.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// "&#xHHHH;" and "&#N;" back to code units; printable ASCII as it is.
std::u16string decode(const std::u16string& refs, bool hex) {
    std::u16string out;
    for (std::size_t i = 0; i < refs.size();) {
        if (refs.compare(i, 2, u"&#") != 0) {
            out += refs[i++];
            continue;
        }
        i += hex ? 3 : 2;
        unsigned long value = 0;
        while (i < refs.size() && refs[i] != u';')
            value =
                value * (hex ? 16 : 10) + std::stoul(std::string(1, char(refs[i++])), nullptr, 16);
        ++i;
        out += static_cast<char16_t>(value);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = FuzzUnits(data, size);

    // A text holding "&#" itself cannot be told apart from a reference.
    if (text.find(u"&#") == std::u16string::npos) {
        if (decode(kirogi::Conv16Uni(text), true) != text) std::abort();
        if (decode(kirogi::Conv10Uni(text), false) != text) std::abort();
    }
    if (kirogi::LfLineBreaks(text).find(u'\r') != std::u16string::npos) std::abort();

    const kirogi::RichFont font{text.substr(0, 40), 18, true, 129};
    const std::string rtf = kirogi::TransferRtf(text, font);
    int depth = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const unsigned char c = rtf[i];
        if (c < 0x20 && c != '\n') std::abort();
        if (c > 0x7E) std::abort();
        if (c == '\\')
            ++i; // an escaped character
        else if (c == '{')
            ++depth;
        else if (c == '}' && --depth < 0)
            std::abort();
    }
    if (depth != 0) std::abort();
    (void)kirogi::TransferHtml(text, font);

    kirogi::RecordingForeignWindows windows;
    windows.foreground = kirogi::ForeignWindow{1, text};
    kirogi::TransferTarget target;
    target.Track(windows);
    // A long title loses its end, one unit more when the cut would fall
    // inside a pair; a lone surrogate of the title itself may stay.
    const std::u16string& title = target.ForWin.title;
    if (text.size() <= kirogi::kTargetTitleLength) {
        if (title != text) std::abort();
    } else {
        if (title.size() != kirogi::kTargetTitleLength &&
            title.size() != kirogi::kTargetTitleLength - 1)
            std::abort();
        if (text.compare(0, title.size(), title) != 0) std::abort();
        const char16_t last = title.back(), next = text[title.size()];
        if (last >= 0xD800 && last <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) std::abort();
    }
    return 0;
}
