// Feeds arbitrary bytes to the rule word list reader, as every one of the
// lists (their minimum field counts and switch values differ).
#include "engine/word_lists.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const auto id = static_cast<kirogi::ListId>(data[0] % kirogi::kListCount);
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    for (const kirogi::ListEntry& e : kirogi::ParseWordList(bytes, id))
        if (e.empty() || e[0].empty()) __builtin_trap(); // accepted entries carry a switch
    return 0;
}
