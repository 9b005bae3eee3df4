/*
 * Manages a rule's working text: its buffer is borrowed from a per-thread pool on construction and
 * returned on destruction, and every replace goes through ReplaceStr.
 */
#include "engine/rule_text.h"

#include "engine/replace.h"

#include <vector>

namespace kirogi {

namespace {

std::vector<std::u16string>& pool() {
    thread_local std::vector<std::u16string> buffers;
    return buffers;
}

} // namespace

RuleText::RuleText(const RuleContext& cx, std::u16string_view s) : reference_(cx.reference) {
    std::vector<std::u16string>& buffers = pool();
    if (!buffers.empty()) {
        s_.swap(buffers.back());
        buffers.pop_back();
    }
    s_.assign(s);
}

RuleText::~RuleText() {
    std::vector<std::u16string>& buffers = pool();
    // At most eight buffers of at most 65536 units are pooled; any other buffer is freed along
    // with s_.
    if (buffers.size() < 8 && s_.capacity() <= 65536) {
        s_.clear();
        buffers.push_back(std::move(s_));
    }
}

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
    // After the swap s_ holds sx's old string, which the destructor then clears and pools.
    sx.swap(s_);
    return !SameText(sx, in);
}

} // namespace kirogi
