#include "engine/rules.h"

namespace kirogi {

// Not written yet: each of these passes its text through unchanged.
bool func_RyuonRN(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_RyuonRDouble(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_RyuonNR(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_PatRK(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_Renon7Word(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_Renon7(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_Ye2Var(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_NouonMain(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_BionRFst(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_BionRFst2Step(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_BionMain(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_GekionHFst(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_PatNorm(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

} // namespace kirogi
