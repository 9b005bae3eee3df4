// Feeds arbitrary bytes to the rule word list reader, then uses what it read
// as the lists of the three preparation steps and runs them on the decoded
// text itself, with and without the pass-skipping shortcuts.
#include "engine/options.h"
#include "engine/rules.h"
#include "engine/word_lists.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace kirogi;

void check(bool ok) {
    if (!ok) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    WordLists lists;
    for (std::size_t k = 0; k < kListCount; ++k) {
        const auto id = static_cast<ListId>(k);
        std::vector<ListEntry> entries = ParseWordList(bytes, id);
        for (const ListEntry& e : entries) {
            check(e.size() >= ListMinFields(id));
            check(e[0] == u"1" || (id == ListId::KoyuSusi && e[0] == u"2"));
        }
        lists.set(id, std::move(entries));
    }

    const std::u16string text = DecodeListText(bytes);
    const EngineOptions opt;
    for (RuleProc step : {KRspecial, TempProtect, DelWakachi}) {
        std::u16string fast, plain;
        const bool changedFast = step({opt, lists, false}, text, fast);
        const bool changedPlain = step({opt, lists, true}, text, plain);
        check(fast == plain && changedFast == changedPlain && changedFast == (fast != text));
    }
    return 0;
}
