#include "engine/replace.h"

#include <algorithm>

namespace kirogi {

std::size_t ReplaceStr(std::u16string& s, std::u16string_view sub, std::u16string_view rep) {
    if (sub.empty() || s.size() < sub.size()) return 0;
    std::size_t hit = std::u16string_view(s).find(sub);
    if (hit == std::u16string_view::npos) return 0;
    std::size_t count = 0;
    if (rep.size() == sub.size()) {
        // Same length: overwrite in place. Every later search starts after
        // the text just written, so it is never searched again.
        while (hit != std::u16string::npos) {
            std::copy(rep.begin(), rep.end(), s.begin() + static_cast<std::ptrdiff_t>(hit));
            ++count;
            hit = std::u16string_view(s).find(sub, hit + sub.size());
        }
        return count;
    }
    // Otherwise the result is built in a buffer kept from call to call,
    // which then trades places with s: no allocation once it has grown.
    thread_local std::u16string out;
    out.clear();
    const std::u16string_view text(s);
    std::size_t from = 0;
    while (hit != std::u16string_view::npos) {
        out.append(text.substr(from, hit - from));
        out.append(rep);
        from = hit + sub.size();
        ++count;
        hit = text.find(sub, from);
    }
    out.append(text.substr(from));
    s.swap(out);
    return count;
}

void RemoveChar(std::u16string& s, char16_t c) {
    s.erase(std::remove(s.begin(), s.end(), c), s.end());
}

} // namespace kirogi
