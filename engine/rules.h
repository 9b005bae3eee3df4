// The rule procedures of the 43-step pipeline. Each takes the text before the
// step and writes the text after it to sx; it returns true exactly when sx
// differs from s. Steps 1 to 14 work on syllables, steps 15 to 40 on the
// working notation.
#pragma once

#include "engine/options.h"
#include "engine/word_lists.h"

#include <string>
#include <string_view>

namespace kirogi {

// What a rule may consult besides its text.
struct RuleContext {
    const EngineOptions& opt;
    const WordLists& lists;
    // Run every replacement pass plainly, without the shortcuts that skip
    // passes which cannot match; the fast path must give the same results.
    bool reference = false;
};

class ReplacePlan;

// Adds the replacements that read the vowel `from` as `to` after a real
// consonant (every initial but the silent ㅇ), in the order of the initials.
void AddPlainVowelAfterConsonant(ReplacePlan& p, char16_t from, char16_t to);

using RuleProc = bool (*)(const RuleContext& cx, std::u16string_view s, std::u16string& sx);

// Text preparation (steps 1 to 3).
bool KRspecial(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool TempProtect(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool DelWakachi(const RuleContext& cx, std::u16string_view s, std::u16string& sx);

// Word-level rules (steps 4 to 14).
bool func_KoyuSusi(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_NInsert(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_MuonHFstSepa(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_NotRyuonNN(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_KoyuGosei(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_NouonSetsubiji(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_NouonKanjigo(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_NouonRFrequent(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_NouonRFuture(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_Wi3Var(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_Renon27InVo(const RuleContext& cx, std::u16string_view s, std::u16string& sx);

// Sound-change rules, first group (steps 15 to 27).
bool func_MuonHFst(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_Wi3VarPlus(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_KougaionTI(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_KougaionGTI(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_KougaionTH(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_KougaionRT(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_MuonHPat(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_MuonHDoublePat(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_Renon27(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_GekionHPat(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_GekionHDoublePat(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_NouonNMGokan(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_NouonRpRTGokan(const RuleContext& cx, std::u16string_view s, std::u16string& sx);

// Sound-change rules, second group (steps 28 to 40).
bool func_RyuonRN(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_RyuonRDouble(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_RyuonNR(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_PatRK(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_Renon7Word(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_Renon7(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_Ye2Var(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_NouonMain(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_BionRFst(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_BionRFst2Step(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_BionMain(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_GekionHFst(const RuleContext& cx, std::u16string_view s, std::u16string& sx);
bool func_PatNorm(const RuleContext& cx, std::u16string_view s, std::u16string& sx);

} // namespace kirogi
