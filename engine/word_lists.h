// The rule word lists: user-editable text files in the table folder that tell
// the word-dependent rules which words they apply to.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kirogi {

enum class ListId {
    KRspecial,
    TempProtect,
    RieulGokan,
    RemoveWakachi1,
    KoyuSusi,
    NInsert,
    HFstNeed,
    HFstNeedHada,
    NotRyuonNN,
    KoyuGosei,
    NouonSetsubiji,
    NouonKanjigo,
    NouonRFuture,
    NouonRFrequent,
    WiToI,
    InsideVowel,
    JyosiGobi,
    NouonNMGokan,
    KTSCGobi,
    NouonRpRTGokan,
    RKGokan,
    VowelWord,
};
constexpr std::size_t kListCount = 22;

// File name of a list in the table folder ("KRspecial.txt", ...).
std::string_view ListFileName(ListId id);

// One accepted line of a list: its fields F0, F1, F2, ...
using ListEntry = std::vector<std::u16string>;

// The lists of one table folder. refresh() makes the lists reflect the files
// as they are now; entries() then serves them to the rules of a conversion.
class WordLists {
public:
    WordLists() = default;
    explicit WordLists(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path path(ListId id) const { return folder_ / ListFileName(id); }

    void refresh();
    const std::vector<ListEntry>& entries(ListId id) const {
        return lists_[static_cast<std::size_t>(id)];
    }

private:
    std::filesystem::path folder_;
    std::array<std::vector<ListEntry>, kListCount> lists_;
};

} // namespace kirogi
