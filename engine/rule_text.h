// The text a rule procedure edits.
#pragma once

#include "engine/hangul.h"
#include "engine/rules.h"

#include <string>
#include <string_view>

namespace kirogi {

// Field i of a list entry; empty when the entry is too short (entries put in
// by other means than the reader may lack fields).
inline std::u16string_view field(const ListEntry& e, std::size_t i) {
    return i < e.size() ? std::u16string_view(e[i]) : std::u16string_view();
}

// A rule's working copy of its text. Long tables of replacements go through
// a ReplacePlan, which finds the few that can match; replace() itself runs
// one pass of ReplaceStr.
class RuleText {
public:
    // The text's buffer comes from, and goes back to, a small pool kept per
    // thread: the steps of a conversion run one after another, so a step
    // reuses the buffers the steps before it let go of.
    RuleText(const RuleContext& cx, std::u16string_view s);
    ~RuleText();
    RuleText(const RuleText&) = delete;
    RuleText& operator=(const RuleText&) = delete;

    // Returns the number of occurrences replaced.
    std::size_t replace(std::u16string_view sub, std::u16string_view rep);
    // Whether plans must run every pass plainly (RuleContext::reference).
    bool reference() const { return reference_; }

    void padFront() { s_.insert(s_.begin(), u' '); }
    void padBack() { s_ += u' '; }
    void padBoth() { padFront(), padBack(); }
    // Remove the first / last character when it is a space.
    void stripFront();
    void stripBack();

    void toJamo() { assign(FuncNew(s_)); }
    void toSyllables() { assign(FuncOne(s_)); }

    const std::u16string& str() const { return s_; }
    // Replaces the whole text (after an edit by position).
    void assign(std::u16string s) { s_ = std::move(s); }

    // Hands the result to the rule's caller: true when it differs from in.
    bool finish(std::u16string_view in, std::u16string& sx);

private:
    bool reference_;
    std::u16string s_;
};

} // namespace kirogi
