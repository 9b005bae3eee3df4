// A fixed sequence of replacements, indexed so that a text is only searched
// for the patterns that can occur in it.
#pragma once

#include "engine/rule_text.h"

#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kirogi {

// The replacements a rule derives from its word lists: thousands of them, of
// which a given text can hold only a handful. apply() gives exactly the result
// of running every replacement in order with RuleText::replace, but looks up
// only those whose first two characters occur in the current text (a pattern
// cannot match a text that lacks part of it), and looks again after every
// replacement that changed the text.
class ReplacePlan {
public:
    // An empty pattern matches nothing and is left out.
    void add(std::u16string sub, std::u16string rep);
    std::size_t size() const { return pairs_.size(); }

    void apply(RuleText& t) const;

private:
    struct Pair {
        std::u16string sub;
        std::u16string rep;
        std::uint32_t last;   // key of the pattern's last two characters
        std::uint32_t middle; // and of two in its middle
    };

public:
    static std::uint32_t key(char16_t a, char16_t b) { return (std::uint32_t(a) << 16) | b; }

private:
    // Sets a bit in marks for every replacement from `from` on that can
    // match text; clears all others.
    void mark(const std::u16string& text, std::uint32_t from,
              std::vector<std::uint64_t>& marks) const;

    std::vector<Pair> pairs_;
    // Which slots of the key hash hold any pattern: most keys of a text are
    // ruled out here without a look-up.
    std::bitset<4096> keySlots_;
    // Replacement indexes (ascending) by the key of their pattern's first two
    // characters; a one-character pattern is keyed by its character and 0xFFFF.
    std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> byKey_;
};

// Which plan of the word lists' cache a rule uses.
enum class PlanSlot {
    KRspecial,
    TempProtect,
    DelWakachi,
    KoyuSusiHours,
    KoyuSusi,
    NInsert,
    MuonHFstSepa,
    NotRyuonNN,
    KoyuGosei,
    NouonSetsubiji,
    NouonKanjigo,
    NouonRFrequent,
    NouonRFuture,
    Wi3Var,
    Renon27InVoSpace,
    Renon27InVo,
    Renon27,
    NouonNMGokan,
    NouonRpRTGokan,
    PatRK,
    Renon7Word,
    Count
};

// Applies the plan a rule builds from its lists. The plan is built once per
// version of the lists and kept with them; with RuleContext::reference it is
// built afresh and applied pass by pass.
void RunPlan(const RuleContext& cx, RuleText& t, PlanSlot slot,
             const std::function<void(ReplacePlan&)>& build);

} // namespace kirogi
