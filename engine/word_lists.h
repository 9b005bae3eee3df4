// The rule word lists: user-editable text files in the table folder that tell
// the word-dependent rules which words they apply to.
#pragma once

#include "engine/folder_watch.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kirogi {

class ReplacePlan;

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

// The fewest fields (F0 included) a line of the list needs to be used: 2 for
// the lists of single words, 3 for the pattern / replacement lists.
std::size_t ListMinFields(ListId id);

// One accepted line of a list: its fields F0, F1, F2, ... (at least the
// list's minimum number of fields, F0 "1", or "1" / "2" for KoyuSusi.txt).
using ListEntry = std::vector<std::u16string>;

// The text of a list file: UTF-16 little-endian, or whatever a byte-order
// mark at its start announces (UTF-16 LE or BE, UTF-8). An odd last byte is
// dropped; unpaired surrogates are kept as they are.
std::u16string DecodeListText(std::string_view bytes);


// The entries of a list file's bytes, in file order: every line that has at
// least ListMinFields(id) fields and whose F0 switches it on. Never fails;
// any input gives some (possibly empty) list.
std::vector<ListEntry> ParseWordList(std::string_view bytes, ListId id);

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
    // were last read; with force, every file. A file that could not be read
    // is an empty list and is tried again at the next refresh. Without a
    // folder nothing happens.
    void refresh(bool force = false);

    const std::vector<ListEntry>& entries(ListId id) const {
        return lists_[static_cast<std::size_t>(id)];
    }
    // Replaces a list's entries. With a folder, the next refresh() reads the
    // list's file again.
    void set(ListId id, std::vector<ListEntry> entries) {
        const auto i = static_cast<std::size_t>(id);
        lists_[i] = std::move(entries);
        read_[i] = false;
        ++generation_;
    }

    // The replacement plan a rule derives from the lists, built by build() the
    // first time and again whenever any list has been read anew since.
    const ReplacePlan& plan(std::size_t slot, const std::function<ReplacePlan()>& build) const;

private:
    struct Stamp {
        bool exists = false;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type mtime{};
        bool operator==(const Stamp&) const = default;
    };

    // The file's stamp; regular tells whether it is a regular file, and
    // watchable whether the folder's watch hears of every change to it (not
    // so for a link to a file elsewhere, or a file with other names).
    static Stamp stampOf(const std::filesystem::path& p, bool& regular, bool& watchable);

    std::filesystem::path folder_;
    std::uint64_t generation_ = 0; // counts the times any list changed
    struct CachedPlan {
        std::uint64_t generation = 0;
        std::shared_ptr<const ReplacePlan> plan;
    };
    mutable std::vector<CachedPlan> plans_;
    std::vector<std::filesystem::path> paths_; // the 22 files, once the folder is known
    std::array<std::vector<ListEntry>, kListCount> lists_;
    // The stamp of each file as it was when its entries were read, valid
    // where read_ is set.
    std::array<Stamp, kListCount> stamps_{};
    std::array<bool, kListCount> read_{};
    // Says which files changed since the last refresh; while it runs, a
    // refresh looks only at those (and at files not read yet).
    FolderWatch watch_;
    std::vector<std::string> changed_;
};

} // namespace kirogi
