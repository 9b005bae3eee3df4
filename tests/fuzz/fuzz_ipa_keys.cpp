// Arbitrary key presses, arrows, button and cell clicks (indexes in and out
// of range) into the IPA panel's logic. After every step the list is whole:
// CandCnt symbols in the first slots and nothing after them, SeleIndex on
// one of them or -1 with no list, and whatever reaches the field is one
// symbol of some key.
#include "input/ipa_input_logic.h"
#include "tables/ipa_symbols.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool offered(std::u16string_view s) {
    if (s.size() != 1) return false;
    for (const kirogi::IpaKey& k : kirogi::IPACaps)
        if (k.symbols.find(s[0]) != std::u16string_view::npos) return true;
    return false;
}

void check(bool ok) {
    if (!ok) std::abort();
}

void checkState(const kirogi::IpaInputLogic& p) {
    const int n = p.CandCnt();
    check(n >= 0 && n <= kirogi::kIpaSlots);
    for (int i = 0; i < kirogi::kIpaSlots; ++i) {
        const std::u16string& slot = p.CandAr()[static_cast<std::size_t>(i)];
        check(i < n ? offered(slot) : slot.empty());
    }
    check(n == 0 ? p.SeleIndex() == -1 : p.SeleIndex() >= 0 && p.SeleIndex() < n);
}

// Keys worth hitting often: the panel keys, digits, Enter, Space, Backspace.
constexpr std::u16string_view kKeys = u"QWERTYUIOP@[ASDFGHJKL;:]ZXCVBNM,./0123456789\r \baqx";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kirogi::IpaInputLogic panel([](std::u16string_view s) { check(offered(s)); });
    panel.InitIPAVars();
    for (std::size_t i = 0; i + 2 < size; i += 3) {
        const std::uint8_t op = data[i], a = data[i + 1], b = data[i + 2];
        switch (op % 5) {
        case 0: {
            const kirogi::KeyResult r = panel.IPAKeyPress(static_cast<char16_t>(a | b << 8));
            check(r.kind != kirogi::KeyResult::Kind::Commit || offered(r.text));
            break;
        }
        case 1: {
            const kirogi::KeyResult r = panel.IPAKeyPress(kKeys[a % kKeys.size()]);
            check(r.kind != kirogi::KeyResult::Kind::Commit || offered(r.text));
            break;
        }
        case 2:
            check(panel.IPAKeyDown(a & 1) == panel.TriggerFlg());
            break;
        case 3:
            panel.IPABtnClick(static_cast<std::int8_t>(a));
            break;
        default:
            panel.CandImgBtnClick(static_cast<std::int8_t>(a));
            break;
        }
        checkState(panel);
    }
    return 0;
}
