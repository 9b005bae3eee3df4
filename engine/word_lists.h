// The rule word lists: user-editable text files in the table folder that tell
// the word-dependent rules which words they apply to.
#pragma once

#include "engine/folder_watch.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kirogi {

class ReplacePlan;

// The rule word lists, one row each: the list's name, its file in the table
// folder, the fewest fields (F0 included) a line needs to be used (2 for the
// lists of single words, 3 for the pattern / replacement lists), and whether
// an F0 of "2" switches a line on as a second kind of entry (KoyuSusi.txt)
// rather than off. Adding a list is adding a row.
#define KIROGI_WORD_LISTS(ROW)                                                                     \
    ROW(KRspecial, "KRspecial.txt", 3, false)                                                      \
    ROW(TempProtect, "TempProtect.txt", 3, false)                                                  \
    ROW(RieulGokan, "RieulGokan.txt", 3, false)                                                    \
    ROW(RemoveWakachi1, "RemoveWakachi1.txt", 3, false)                                            \
    ROW(KoyuSusi, "KoyuSusi.txt", 3, true)                                                         \
    ROW(NInsert, "NInsert.txt", 3, false)                                                          \
    ROW(HFstNeed, "HFstNeed.txt", 3, false)                                                        \
    ROW(HFstNeedHada, "HFstNeedHada.txt", 2, false)                                                \
    ROW(NotRyuonNN, "NotRyuonNN.txt", 3, false)                                                    \
    ROW(KoyuGosei, "KoyuGosei.txt", 3, false)                                                      \
    ROW(NouonSetsubiji, "NouonSetsubiji.txt", 3, false)                                            \
    ROW(NouonKanjigo, "NouonKanjigo.txt", 2, false)                                                \
    ROW(NouonRFuture, "NouonRFuture.txt", 3, false)                                                \
    ROW(NouonRFrequent, "NouonRFrequent.txt", 3, false)                                            \
    ROW(WiToI, "WiToI.txt", 3, false)                                                              \
    ROW(InsideVowel, "InsideVowel.txt", 3, false)                                                  \
    ROW(JyosiGobi, "JyosiGobi.txt", 2, false)                                                      \
    ROW(NouonNMGokan, "NouonNMGokan.txt", 3, false)                                                \
    ROW(KTSCGobi, "KTSCGobi.txt", 3, false)                                                        \
    ROW(NouonRpRTGokan, "NouonRpRTGokan.txt", 3, false)                                            \
    ROW(RKGokan, "RKGokan.txt", 3, false)                                                          \
    ROW(VowelWord, "VowelWord.txt", 2, false)

enum class ListId {
#define KIROGI_LIST_ID(name, file, minFields, secondKind) name,
    KIROGI_WORD_LISTS(KIROGI_LIST_ID)
#undef KIROGI_LIST_ID
};

struct WordListInfo {
    ListId id;
    std::string_view fileName; // "KRspecial.txt", ...
    std::size_t minFields;
    bool secondKind;
};

inline constexpr WordListInfo kWordLists[] = {
#define KIROGI_LIST_INFO(name, file, minFields, secondKind)                                        \
    {ListId::name, file, minFields, secondKind},
    KIROGI_WORD_LISTS(KIROGI_LIST_INFO)
#undef KIROGI_LIST_INFO
};
#undef KIROGI_WORD_LISTS
inline constexpr std::size_t kListCount = std::size(kWordLists);

constexpr const WordListInfo& ListInfo(ListId id) {
    return kWordLists[static_cast<std::size_t>(id)];
}
// File name of a list in the table folder.
constexpr std::string_view ListFileName(ListId id) {
    return ListInfo(id).fileName;
}
// The fewest fields (F0 included) a line of the list needs to be used.
constexpr std::size_t ListMinFields(ListId id) {
    return ListInfo(id).minFields;
}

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

    // The replacement plan a rule derives from the lists, kept under the list
    // it is chiefly built from (one plan per list at most); built by build()
    // the first time and again whenever any list has been read anew since.
    const ReplacePlan& plan(ListId key, const std::function<ReplacePlan()>& build) const;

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
    mutable std::array<CachedPlan, kListCount> plans_;
    std::vector<std::filesystem::path> paths_; // the lists' files, once the folder is known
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
