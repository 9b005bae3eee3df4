#include "engine/rule_text.h"

#include "engine/replace.h"

namespace kirogi {

RuleText::RuleText(const RuleContext& cx, std::u16string_view s)
    : reference_(cx.reference), s_(s) {
    note(s_);
}

std::size_t RuleText::replace(std::u16string_view sub, std::u16string_view rep) {
    if (!reference_ && !mayContain(sub)) return 0;
    const std::size_t n = ReplaceStr(s_, sub, rep);
    if (n != 0 && !reference_) note(rep);
    return n;
}

void RuleText::stripFront() {
    if (!s_.empty() && s_.front() == u' ') s_.erase(0, 1);
}

void RuleText::stripBack() {
    if (!s_.empty() && s_.back() == u' ') s_.pop_back();
}

void RuleText::assign(std::u16string s) {
    s_ = std::move(s);
    note(s_);
}

void RuleText::insertFront(char16_t c) {
    s_.insert(s_.begin(), c);
    present_.set(slot(c));
}

bool RuleText::finish(std::u16string_view in, std::u16string& sx) {
    sx = std::move(s_);
    return sx != in;
}

} // namespace kirogi
