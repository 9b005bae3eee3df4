#include "engine/replace_plan.h"

#include <algorithm>
#include <bit>
#include <bitset>

namespace kirogi {

namespace {

// Keys seen in a text, hashed into a small bit set (a collision only lets a
// pattern through to the real search).
constexpr std::size_t kSeenBits = 4096;
std::size_t seenSlot(std::uint32_t k) {
    return (k * 2654435761u) >> 20;
}

// The keys of a text: every character and every pair of neighbours, once
// each, sorted, and their bit set. The rules of one conversion ask for the
// keys of the same text many times over, so the last answer is kept.
struct TextKeys {
    std::u16string text;
    std::vector<std::uint32_t> keys;
    std::bitset<kSeenBits> seen;
};

const TextKeys& keysOf(const std::u16string& text) {
    thread_local TextKeys last;
    thread_local bool valid = false;
    if (valid && last.text == text) return last;
    last.text = text;
    last.keys.clear();
    last.seen.reset();
    auto note = [&](std::uint32_t k) {
        last.keys.push_back(k);
        last.seen.set(seenSlot(k));
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        note(ReplacePlan::key(text[i], 0xFFFF));
        if (i + 1 < text.size()) note(ReplacePlan::key(text[i], text[i + 1]));
    }
    std::sort(last.keys.begin(), last.keys.end());
    last.keys.erase(std::unique(last.keys.begin(), last.keys.end()), last.keys.end());
    valid = true;
    return last;
}

} // namespace

void ReplacePlan::add(std::u16string sub, std::u16string rep) {
    if (sub.empty()) return;
    const std::size_t n = sub.size();
    const std::uint32_t first = n == 1 ? key(sub[0], 0xFFFF) : key(sub[0], sub[1]);
    const std::uint32_t last = n == 1 ? first : key(sub[n - 2], sub[n - 1]);
    const std::uint32_t middle = n < 3 ? last : key(sub[n / 2 - 1], sub[n / 2]);
    byKey_[first].push_back(static_cast<std::uint32_t>(pairs_.size()));
    keySlots_.set(seenSlot(first));
    pairs_.push_back({std::move(sub), std::move(rep), last, middle});
}

void ReplacePlan::mark(const std::u16string& text, std::uint32_t from,
                       std::vector<std::uint64_t>& marks) const {
    marks.assign((pairs_.size() + 63) / 64, 0);
    const TextKeys& tk = keysOf(text);
    // A pattern is a candidate when its first, middle and last two
    // characters all occur in the text.
    for (std::uint32_t k : tk.keys) {
        if (!keySlots_.test(seenSlot(k))) continue;
        const auto it = byKey_.find(k);
        if (it == byKey_.end()) continue;
        const auto& v = it->second;
        for (auto i = std::lower_bound(v.begin(), v.end(), from); i != v.end(); ++i) {
            const Pair& p = pairs_[*i];
            if (tk.seen.test(seenSlot(p.last)) && tk.seen.test(seenSlot(p.middle)))
                marks[*i / 64] |= std::uint64_t(1) << (*i % 64);
        }
    }
}

void ReplacePlan::apply(RuleText& t) const {
    if (t.reference()) {
        for (const Pair& p : pairs_)
            t.replace(p.sub, p.rep);
        return;
    }
    std::vector<std::uint64_t> marks;
    mark(t.str(), 0, marks);
    for (std::size_t w = 0; w < marks.size(); ++w) {
        while (marks[w] != 0) {
            const auto i = static_cast<std::uint32_t>(w * 64 + std::countr_zero(marks[w]));
            marks[w] &= marks[w] - 1;
            if (t.replace(pairs_[i].sub, pairs_[i].rep) != 0 && pairs_[i].sub != pairs_[i].rep) {
                // The text changed: patterns further on may now occur in it.
                mark(t.str(), i + 1, marks);
            }
        }
    }
}

const ReplacePlan& WordLists::plan(std::size_t slot,
                                   const std::function<ReplacePlan()>& build) const {
    if (plans_.size() <= slot) plans_.resize(slot + 1);
    CachedPlan& c = plans_[slot];
    if (!c.plan || c.generation != generation_) {
        c.plan = std::make_shared<const ReplacePlan>(build());
        c.generation = generation_;
    }
    return *c.plan;
}

void RunPlan(const RuleContext& cx, RuleText& t, PlanSlot slot,
             const std::function<void(ReplacePlan&)>& build) {
    if (cx.reference) {
        ReplacePlan plan;
        build(plan);
        plan.apply(t);
        return;
    }
    const ReplacePlan& plan = cx.lists.plan(static_cast<std::size_t>(slot), [&] {
        ReplacePlan p;
        build(p);
        return p;
    });
    plan.apply(t);
}

} // namespace kirogi
