#include "engine/rule_text.h"

#include "engine/replace.h"

namespace kirogi {

std::size_t RuleText::replace(std::u16string_view sub, std::u16string_view rep) {
    return ReplaceStr(s_, sub, rep);
}

void RuleText::stripFront() {
    if (!s_.empty() && s_.front() == u' ') s_.erase(0, 1);
}

void RuleText::stripBack() {
    if (!s_.empty() && s_.back() == u' ') s_.pop_back();
}

bool RuleText::finish(std::u16string_view in, std::u16string& sx) {
    sx.swap(s_);
    return !SameText(sx, in);
}

} // namespace kirogi
