/*
 * Maps a 1-based (f1, v1) pair to its row in the flat row-major candidate table; the result is
 * empty when either value is out of range.
 */
#include "tables/han_candidates.h"

namespace kirogi {

std::u16string_view getHanStr(int f1, int v1) {
    if (f1 < 1 || f1 > kFstCount || v1 < 1 || v1 > kSndCount) return {};
    return kHanCandidateRows[static_cast<std::size_t>((f1 - 1) * kSndCount + (v1 - 1))];
}

} // namespace kirogi
