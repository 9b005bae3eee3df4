#include "engine/rules.h"

namespace kirogi {

// Not written yet: each of these passes its text through unchanged.
bool KRspecial(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool TempProtect(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool DelWakachi(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

} // namespace kirogi
