#include "engine/replace.h"

#include <algorithm>

namespace kirogi {

std::size_t ReplaceStr(std::u16string& s, std::u16string_view sub, std::u16string_view rep) {
    if (sub.empty() || s.size() < sub.size()) return 0;
    std::u16string_view text(s);
    std::size_t hit = text.find(sub);
    if (hit == std::u16string_view::npos) return 0;
    std::size_t count = 0;
    std::u16string out;
    out.reserve(s.size() + (rep.size() > sub.size() ? rep.size() * 4 : 0));
    std::size_t from = 0;
    while (hit != std::u16string_view::npos) {
        out.append(text.substr(from, hit - from));
        out.append(rep);
        from = hit + sub.size();
        ++count;
        hit = text.find(sub, from);
    }
    out.append(text.substr(from));
    s = std::move(out);
    return count;
}

void RemoveChar(std::u16string& s, char16_t c) {
    s.erase(std::remove(s.begin(), s.end(), c), s.end());
}

} // namespace kirogi
