#include "engine/replace.h"

#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kirogi {

namespace {

// The first unit c in [p, end), or end.
const char16_t* findUnit(const char16_t* p, const char16_t* end, char16_t c) {
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi16(static_cast<short>(c));
    for (; end - p >= 8; p += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int mask = _mm_movemask_epi8(_mm_cmpeq_epi16(block, wanted));
        if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask)) / 2;
    }
#endif
    for (; p != end; ++p)
        if (*p == c) return p;
    return end;
}

// Where sub next occurs in s from `from` on, or npos. Searches for its
// first unit eight at a time, which is what most searches spend their time on.
std::size_t findText(std::u16string_view s, std::u16string_view sub, std::size_t from) {
    if (sub.size() > s.size()) return std::u16string_view::npos;
    const char16_t* const begin = s.data();
    const char16_t* const last = begin + (s.size() - sub.size()) + 1; // past the last start
    for (const char16_t* p = begin + from; p < last; ++p) {
        p = findUnit(p, last, sub[0]);
        if (p == last) break;
        if (std::memcmp(p + 1, sub.data() + 1, (sub.size() - 1) * sizeof(char16_t)) == 0)
            return static_cast<std::size_t>(p - begin);
    }
    return std::u16string_view::npos;
}

} // namespace

std::size_t ReplaceStr(std::u16string& s, std::u16string_view sub, std::u16string_view rep) {
    if (sub.empty() || s.size() < sub.size()) return 0;
    std::size_t hit = findText(s, sub, 0);
    if (hit == std::u16string_view::npos) return 0;
    std::size_t count = 0;
    if (rep.size() == sub.size()) {
        // Same length: overwrite in place. Every later search starts after
        // the text just written, so it is never searched again.
        while (hit != std::u16string::npos) {
            std::copy(rep.begin(), rep.end(), s.begin() + static_cast<std::ptrdiff_t>(hit));
            ++count;
            hit = findText(s, sub, hit + sub.size());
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
        hit = findText(text, sub, from);
    }
    out.append(text.substr(from));
    s.swap(out);
    return count;
}

void RemoveChar(std::u16string& s, char16_t c) {
    s.erase(std::remove(s.begin(), s.end(), c), s.end());
}

} // namespace kirogi
