#include "engine/rules.h"

namespace kirogi {

// Not written yet: each of these passes its text through unchanged.
bool func_KoyuSusi(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_NInsert(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_MuonHFstSepa(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_NotRyuonNN(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_KoyuGosei(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_NouonSetsubiji(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_NouonKanjigo(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_NouonRFrequent(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_NouonRFuture(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_Wi3Var(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_Renon27InVo(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

} // namespace kirogi
