// The settings file reader on arbitrary bytes: it never crashes, and what it
// reads is stable: writing it and reading that back gives the same text.
#include "shell/settings.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    kirogi::Settings first;
    first.ReadRngText(bytes);
    (void)kirogi::RestoresGeometry(first, 1920, 1080);

    kirogi::Settings second;
    second.ReadRngText(first.RngText());
    kirogi::Settings third;
    third.ReadRngText(second.RngText());
    if (second.RngText() != third.RngText()) std::abort();
    return 0;
}
