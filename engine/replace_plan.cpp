/*
 * Builds and runs a table of replacements that behaves like running every pair in order. add()
 * collects pairs, index() turns their patterns into a breadth-first trie with suffix links and,
 * where it fits, a dense step table, and apply() scans the text once to learn which replacements
 * can fire, runs only those in order, and rescans after each change. find() uses the step table
 * when buildSteps made one, else the links. FixedPlan, RunPlan and ListRule wrap this for rules;
 * reference mode skips the index and runs every pair.
 */
#include "engine/replace_plan.h"

#include <algorithm>

namespace kirogi {

// Skipping empty patterns keeps every pattern at least one unit long, so index() gives each an end
// node other than the root.
void ReplacePlan::add(std::u16string sub, std::u16string rep) {
    if (sub.empty()) return;
    pairs_.push_back({std::move(sub), std::move(rep)});
}

// A node's number is its index in via_, and its children form a contiguous, character-sorted run
// there, so a binary search yields the child itself. The root is nobody's child, so 0 can mean
// none.
std::uint32_t ReplacePlan::child(std::uint32_t node, char16_t c) const {
    const Node& n = nodes_[node];
    const auto begin = via_.begin() + n.first, end = begin + n.count;
    const auto it = std::lower_bound(begin, end, c);
    return it != end && *it == c ? static_cast<std::uint32_t>(it - via_.begin()) : 0;
}

void ReplacePlan::index() {
    // With the patterns in lexicographic order, the distinct prefixes of
    // each length come out grouped by their parent and ordered by their last
    // character: numbering them length by length numbers the trie breadth
    // first with every node's children side by side.
    const std::size_t count = pairs_.size();
    std::vector<std::uint32_t> sorted(count);
    for (std::uint32_t k = 0; k < count; ++k)
        sorted[k] = k;
    std::stable_sort(sorted.begin(), sorted.end(), [&](std::uint32_t a, std::uint32_t b) {
        return pairs_[a].sub < pairs_[b].sub;
    });
    std::size_t longest = 0;
    for (const Pair& p : pairs_)
        longest = std::max(longest, p.sub.size());

    std::vector<std::uint32_t> parent(1, 0);
    via_.assign(1, 0);
    std::vector<std::uint32_t> at(count, 0); // node of each pattern's prefix so far
    std::vector<std::uint32_t> endNode(count, 0);
    // At depth d a new node starts whenever the parent prefix or the character differs from the
    // previous pattern in sorted order: for ab, ac, b, depth 0 gives a (1) and b (2), depth 1
    // gives b (3) and c (4), both under 1.
    for (std::size_t d = 0; d < longest; ++d) {
        std::uint32_t lastParent = 0, lastNode = 0;
        char16_t lastChar = 0;
        bool any = false;
        for (std::uint32_t k : sorted) {
            const std::u16string& sub = pairs_[k].sub;
            if (sub.size() <= d) continue;
            const char16_t c = sub[d];
            if (!any || at[k] != lastParent || c != lastChar) {
                lastParent = at[k];
                lastChar = c;
                lastNode = static_cast<std::uint32_t>(via_.size());
                via_.push_back(c);
                parent.push_back(lastParent);
                any = true;
            }
            at[k] = lastNode;
            if (sub.size() == d + 1) endNode[k] = lastNode;
        }
    }
    const auto n = static_cast<std::uint32_t>(via_.size());

    nodes_.assign(n, Node{});
    // Walking downwards leaves first at each node's lowest-numbered child while count tallies
    // them, which relies on siblings being numbered consecutively.
    for (std::uint32_t u = n; u-- > 1;) {
        nodes_[parent[u]].first = u;
        ++nodes_[parent[u]].count;
    }

    // Patterns by the node where they end, in replacement order.
    patsAt_.assign(n + 1, 0);
    // Counting sort: counts per end node, then a prefix sum into start offsets; filling by
    // ascending k keeps each node's list in replacement order.
    for (std::uint32_t v : endNode)
        ++patsAt_[v + 1];
    for (std::uint32_t v = 0; v < n; ++v)
        patsAt_[v + 1] += patsAt_[v];
    pats_.assign(count, 0);
    {
        std::vector<std::uint32_t> next(patsAt_.begin(), patsAt_.end() - 1);
        for (std::uint32_t k = 0; k < count; ++k)
            pats_[next[endNode[k]]++] = k;
    }

    // Suffix links, shallow nodes first (node order is breadth first).
    for (std::uint32_t u = 1; u < n; ++u) {
        std::uint32_t f = 0;
        // Depth-one nodes link to the root. Deeper ones try their character from the parent's
        // suffix and ever shorter suffixes down to the root; parents are numbered lower, so their
        // links are set.
        if (parent[u] != 0) {
            for (std::uint32_t s = nodes_[parent[u]].fail;; s = nodes_[s].fail) {
                if (const std::uint32_t w = child(s, via_[u])) {
                    f = w;
                    break;
                }
                if (s == 0) break;
            }
        }
        nodes_[u].fail = f;
        // Otherwise the suffix's out is inherited; the suffix is shallower, so its out is already
        // final.
        nodes_[u].out = patsAt_[u + 1] != patsAt_[u] ? u : nodes_[f].out;
    }

    buildSteps();
}

void ReplacePlan::buildSteps() {
    step_.clear();
    stepRows_ = 0;
    classPage_.clear();
    classes_.clear();
    const std::size_t n = nodes_.size();
    std::vector<char16_t> classChar(1, 0);
    std::vector<std::uint16_t> classOf(65536, 0);
    for (std::size_t u = 1; u < n; ++u) {
        if (classOf[via_[u]] == 0) {
            classOf[via_[u]] = static_cast<std::uint16_t>(classChar.size());
            classChar.push_back(via_[u]);
        }
        if (classChar.size() > 0xFFFF) return;
    }
    const std::size_t classes = classChar.size();
    // A state must fit in the 15 bits of kStepState, beside the kStepEnds flag; without a table
    // find() falls back to the links.
    if (n > kStepState) return;
    // Rows are a power of two wide, so that finding a row is a shift.
    std::uint32_t shift = 0;
    while ((std::size_t(1) << shift) < classes)
        ++shift;
    const std::size_t width = std::size_t(1) << shift;
    // Rows for every state where they fit, else for the shallowest states,
    // where a scan spends nearly all its steps.
    const std::size_t rows =
        n * width <= kMaxStepCells ? n : std::min(n, kMaxPartialStepCells / width);
    // Example: 40 classes give rows of 64; 10000 states need 640000 cells and all get rows, while
    // 30000 states exceed kMaxStepCells and only the first 4096 (2^18 / 64) get one.
    if (rows == 0) return;
    stepRows_ = static_cast<std::uint32_t>(rows);
    rowShift_ = shift;
    // Two-level class lookup: classPage_ maps a character's high byte to a 256-entry page of
    // classes_; unused high bytes point at the all-zero page at offset 0.
    classes_.assign(256, 0);
    classPage_.assign(256, 0);
    for (std::size_t k = 1; k < classes; ++k) {
        const char16_t c = classChar[k];
        std::uint16_t& page = classPage_[c >> 8];
        if (page == 0) {
            page = static_cast<std::uint16_t>(classes_.size());
            classes_.resize(classes_.size() + 256, 0);
        }
        classes_[page + (c & 0xFF)] = static_cast<std::uint16_t>(k);
    }
    // A state's row is its suffix's row with its own children put in;
    // breadth-first order has every suffix's row ready before it is needed.
    step_.assign(rows * width, 0);
    for (std::size_t u = 0; u < rows; ++u) {
        std::uint16_t* row = step_.data() + u * width;
        // The suffix is shallower, so numbered lower and already filled; its row supplies every
        // fall-back transition, and the node's own children then override their classes.
        if (u != 0) std::copy_n(step_.data() + std::size_t(nodes_[u].fail) * width, classes, row);
        for (std::uint32_t v = nodes_[u].first; v < nodes_[u].first + nodes_[u].count; ++v)
            row[classOf[via_[v]]] =
                static_cast<std::uint16_t>(v | (nodes_[v].out != 0 ? kStepEnds : 0));
        row[0] = 0;
    }
}

void ReplacePlan::report(std::uint32_t node, std::uint32_t from,
                         std::vector<std::uint32_t>& hits) const {
    // After the patterns ending at u, jumps to the nearest shorter suffix where another ends. The
    // same pattern can be reported at many positions, so find() removes repeats.
    for (std::uint32_t u = node; u != 0; u = nodes_[nodes_[u].fail].out)
        for (std::uint32_t k = patsAt_[u]; k < patsAt_[u + 1]; ++k)
            if (pats_[k] >= from) hits.push_back(pats_[k]);
}

void ReplacePlan::findBySteps(std::u16string_view text, std::uint32_t from,
                              std::vector<std::uint32_t>& hits) const {
    const std::uint16_t* step = step_.data();
    const std::uint16_t* classes = classes_.data();
    const std::uint16_t* classPage = classPage_.data();
    const std::uint32_t shift = rowShift_;
    const std::uint32_t rows = stepRows_;
    std::uint32_t s = 0;
    for (char16_t c : text) {
        const std::uint32_t cls = classes[classPage[c >> 8] + (c & 0xFF)];
        // A state deeper than the rows: its own children first, then down
        // its suffix links until the rows take over.
        while (s >= rows) {
            // Class 0 means no pattern uses c, so no child can exist. A child of a row-less state
            // is numbered higher still, so after a break s stays row-less and the table step below
            // is skipped.
            const std::uint32_t next = cls != 0 ? child(s, c) : 0;
            if (next != 0) {
                s = next;
                break;
            }
            s = nodes_[s].fail;
        }
        if (s >= rows) {
            if (nodes_[s].out != 0) report(nodes_[s].out, from, hits);
            continue;
        }
        const std::uint32_t next = step[(s << shift) + cls];
        s = next & kStepState;
        if (next & kStepEnds) report(nodes_[s].out, from, hits);
    }
}

void ReplacePlan::findByLinks(std::u16string_view text, std::uint32_t from,
                              std::vector<std::uint32_t>& hits) const {
    std::uint32_t s = 0;
    for (char16_t c : text) {
        for (;;) {
            if (const std::uint32_t next = child(s, c)) {
                s = next;
                break;
            }
            if (s == 0) break;
            s = nodes_[s].fail;
        }
        if (nodes_[s].out != 0) report(nodes_[s].out, from, hits);
    }
}

void ReplacePlan::find(std::u16string_view text, std::uint32_t from,
                       std::vector<std::uint32_t>& hits) const {
    // Only the entries this call appended are sorted and deduplicated; earlier contents of hits
    // are left alone.
    const std::size_t before = hits.size();
    if (!step_.empty())
        findBySteps(text, from, hits);
    else
        findByLinks(text, from, hits);
    std::sort(hits.begin() + static_cast<std::ptrdiff_t>(before), hits.end());
    hits.erase(std::unique(hits.begin() + static_cast<std::ptrdiff_t>(before), hits.end()),
               hits.end());
}

void ReplacePlan::apply(RuleText& t) const {
    if (t.reference()) {
        for (const Pair& p : pairs_)
            t.replace(p.sub, p.rep);
        return;
    }
    if (pairs_.empty()) return;
    thread_local std::vector<std::uint32_t> hits;
    hits.clear();
    find(t.str(), 0, hits);
    // Ascending hit order is replacement order, and pairs whose pattern is absent would change
    // nothing. A change makes the remaining hits stale, so the search restarts at i + 1 on the new
    // text; h set to the largest size_t wraps to 0 on the loop's increment.
    for (std::size_t h = 0; h < hits.size(); ++h) {
        const std::uint32_t i = hits[h];
        const Pair& p = pairs_[i];
        if (t.replace(p.sub, p.rep) != 0 && p.sub != p.rep) {
            // The text changed: later patterns may now occur in it, or no
            // longer occur.
            hits.clear();
            find(t.str(), i + 1, hits);
            h = static_cast<std::size_t>(-1);
        }
    }
}

ReplacePlan FixedPlan(const std::function<void(ReplacePlan&)>& build) {
    ReplacePlan p;
    build(p);
    p.index();
    return p;
}

void RunPlan(const RuleContext& cx, RuleText& t, ListId key,
             const std::function<void(ReplacePlan&)>& build) {
    // A fresh, unindexed plan suffices here, since apply() then runs each pair with
    // RuleText::replace.
    if (cx.reference) {
        ReplacePlan plan;
        build(plan);
        plan.apply(t);
        return;
    }
    const ReplacePlan& plan = cx.lists.plan(key, [&] { return FixedPlan(build); });
    plan.apply(t);
}

bool ListRule(const RuleContext& cx, std::u16string_view s, std::u16string& sx, ListId key, Pad pad,
              const std::function<void(ReplacePlan&)>& build) {
    RuleText t(cx, s);
    if (pad != Pad::None) t.padFront();
    if (pad == Pad::Both) t.padBack();
    RunPlan(cx, t, key, build);
    if (pad != Pad::None) t.stripFront();
    if (pad == Pad::Both) t.stripBack();
    return t.finish(s, sx);
}

} // namespace kirogi
