// The rule word lists: user-editable text files in the table folder that tell
// the word-dependent rules which words they apply to.
#pragma once

#include <array>
#include <cstdint>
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

// One accepted line of a list: its fields F0, F1, F2, ... (at least the
// list's minimum number of fields, F0 "1", or "1" / "2" for KoyuSusi.txt).
using ListEntry = std::vector<std::u16string>;

// The lists of one table folder. refresh() makes the lists reflect the files
// as they are now; entries() then serves them to the rules of a conversion,
// in file order. A missing or unreadable file is an empty list.
class WordLists {
public:
    // Without a folder the lists stay as set() leaves them (for tests).
    WordLists() = default;
    explicit WordLists(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path path(ListId id) const { return folder_ / ListFileName(id); }

    // Re-reads the files whose size or modification time changed since they
    // were last read; with force, every file.
    void refresh(bool force = false);

    const std::vector<ListEntry>& entries(ListId id) const {
        return lists_[static_cast<std::size_t>(id)];
    }
    void set(ListId id, std::vector<ListEntry> entries) {
        lists_[static_cast<std::size_t>(id)] = std::move(entries);
    }

private:
    struct Stamp {
        bool exists = false;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type mtime{};
        bool operator==(const Stamp&) const = default;
    };

    std::filesystem::path folder_;
    std::array<std::vector<ListEntry>, kListCount> lists_;
    std::array<Stamp, kListCount> stamps_{};
    bool loaded_ = false;
};

} // namespace kirogi
