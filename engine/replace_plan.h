// A fixed sequence of replacements, indexed so that a text is only searched
// for the patterns that occur in it.
#pragma once

#include "engine/rule_text.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kirogi {

// The replacements a rule derives from its word lists: thousands of them, of
// which a given text holds only a handful. apply() gives exactly the result
// of running every replacement in order with RuleText::replace. One pass of
// an Aho–Corasick automaton over the text finds every pattern that occurs in
// it; only those replacements run, in order, and after one of them changes
// the text the rest are looked for again in the new text.
class ReplacePlan {
public:
    // An empty pattern matches nothing and is left out.
    void add(std::u16string sub, std::u16string rep);
    // Builds the automaton over the patterns added so far; apply() needs it
    // unless the text is in reference mode.
    void index();
    std::size_t size() const { return pairs_.size(); }

    void apply(RuleText& t) const;

    // Appends to hits the index of every replacement from `from` on whose
    // pattern occurs in text, ascending and once each.
    void find(std::u16string_view text, std::uint32_t from, std::vector<std::uint32_t>& hits) const;

private:
    struct Pair {
        std::u16string sub;
        std::u16string rep;
    };
    std::uint32_t child(std::uint32_t node, char16_t c) const;
    void report(std::uint32_t node, std::uint32_t from, std::vector<std::uint32_t>& hits) const;

    std::vector<Pair> pairs_;
    // The trie of patterns, numbered breadth first from the root (node 0):
    // the children of a node are `count` nodes from `first` on, ordered by
    // the character in via_. The shallow nodes every look-up passes through
    // thus sit together at the front.
    struct Node {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        std::uint32_t fail = 0; // longest proper suffix that is a node
        // Nearest node on the suffix chain (the node itself included) where a
        // pattern ends; 0 if none.
        std::uint32_t out = 0;
    };
    std::vector<Node> nodes_;
    std::vector<char16_t> via_;
    // Replacement indexes by the node where their pattern ends: those of node
    // v are pats_[patsAt_[v]] to pats_[patsAt_[v + 1] - 1].
    std::vector<std::uint32_t> patsAt_;
    std::vector<std::uint32_t> pats_;

    // The automaton also as a table of steps: each character of the pattern
    // alphabet has a class (0 for all others), and step_[(state << rowShift_)
    // + class] is the next state. A step is then one look-up with no branch
    // to mispredict. Every state has its row where they fit in
    // kMaxStepCells; otherwise the shallowest states have theirs.
    void buildSteps();
    void findBySteps(std::u16string_view text, std::uint32_t from,
                     std::vector<std::uint32_t>& hits) const;
    // Without a table (a trie too large for its entries): the trie and its
    // suffix links.
    void findByLinks(std::u16string_view text, std::uint32_t from,
                     std::vector<std::uint32_t>& hits) const;
    static constexpr std::size_t kMaxStepCells = std::size_t(1) << 20;
    static constexpr std::size_t kMaxPartialStepCells = std::size_t(1) << 18;
    std::uint32_t stepRows_ = 0;           // states below this have a row
    std::vector<std::uint16_t> classPage_; // offset of each 256-character page in classes_
    std::vector<std::uint16_t> classes_;   // page 0 is all zeros, for absent pages
    std::uint32_t rowShift_ = 0;           // a row is 1 << rowShift_ entries
    // Each entry is the next state, with kStepEnds set where a pattern ends
    // at it or at a suffix of it.
    std::vector<std::uint16_t> step_;
    static constexpr std::uint32_t kStepEnds = 0x8000;
    static constexpr std::uint32_t kStepState = 0x7FFF;
};

// A rule's fixed table of replacements, built once for the process:
//   static const ReplacePlan table = FixedPlan([](ReplacePlan& p) { ... });
//   table.apply(t);
ReplacePlan FixedPlan(const std::function<void(ReplacePlan&)>& build);

// The whole of a rule that runs one fixed table over its text:
//   return TableRule(cx, s, sx, [](ReplacePlan& p) { ... });
// Every rule's builder is a lambda of a type of its own, so every rule gets a
// table of its own, built the first time the rule runs.
template <class Build>
bool TableRule(const RuleContext& cx, std::u16string_view s, std::u16string& sx, Build build) {
    static_assert(std::is_empty_v<Build>, "a table is built once: its builder captures nothing");
    static const ReplacePlan table = FixedPlan(build);
    RuleText t(cx, s);
    table.apply(t);
    return t.finish(s, sx);
}

// Applies the plan a rule builds from its lists. The plan is built once per
// version of the lists and kept with them, under the list it is chiefly built
// from; with RuleContext::reference it is built afresh and applied pass by
// pass.
void RunPlan(const RuleContext& cx, RuleText& t, ListId key,
             const std::function<void(ReplacePlan&)>& build);

// Where a rule pads its text with a space while its plan runs, so that a
// pattern that begins or ends with a space matches at the text's edges too.
enum class Pad { None, Front, Both };

// The whole of a rule that runs one plan built from its lists (RunPlan) over
// its text, padded as `pad` says while the plan runs.
bool ListRule(const RuleContext& cx, std::u16string_view s, std::u16string& sx, ListId key, Pad pad,
              const std::function<void(ReplacePlan&)>& build);

} // namespace kirogi
