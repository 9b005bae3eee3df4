#include "engine/word_lists.h"

namespace kirogi {

std::string_view ListFileName(ListId id) {
    static constexpr std::array<std::string_view, kListCount> kNames{
        "KRspecial.txt",      "TempProtect.txt",    "RieulGokan.txt",     "RemoveWakachi1.txt",
        "KoyuSusi.txt",       "NInsert.txt",        "HFstNeed.txt",       "HFstNeedHada.txt",
        "NotRyuonNN.txt",     "KoyuGosei.txt",      "NouonSetsubiji.txt", "NouonKanjigo.txt",
        "NouonRFuture.txt",   "NouonRFrequent.txt", "WiToI.txt",          "InsideVowel.txt",
        "JyosiGobi.txt",      "NouonNMGokan.txt",   "KTSCGobi.txt",       "NouonRpRTGokan.txt",
        "RKGokan.txt",        "VowelWord.txt",
    };
    return kNames[static_cast<std::size_t>(id)];
}

// The lists are not read yet: every rule runs with empty lists, which leaves
// only its fixed part in force.
void WordLists::refresh(bool) {}

} // namespace kirogi
