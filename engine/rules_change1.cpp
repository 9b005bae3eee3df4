#include "engine/rules.h"

namespace kirogi {

// Not written yet: each of these passes its text through unchanged.
bool func_MuonHFst(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_Wi3VarPlus(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_KougaionTI(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_KougaionGTI(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_KougaionTH(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_KougaionRT(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_MuonHPat(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_MuonHDoublePat(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_Renon27(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_GekionHPat(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_GekionHDoublePat(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_NouonNMGokan(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

bool func_NouonRpRTGokan(const RuleContext&, std::u16string_view s, std::u16string& sx) {
    sx = s;
    return false;
}

} // namespace kirogi
