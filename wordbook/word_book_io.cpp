/*
 * Loads and saves word book files and detects changes made to them outside the program. A
 * TFileStamp holds inode, size and modification time from stat, plus a hash of the file's bytes.
 * Loading and saving set the stamp, and CheckWordBookFile compares the file on disk against it.
 */
#include "wordbook/word_book_io.h"

#include "shell/atomic_file.h"

#include <sys/stat.h>

#include <functional>
#include <string>

namespace kirogi {

namespace {

// Inode, size and time without the hash.
std::optional<TFileStamp> StatFile(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return std::nullopt;
    TFileStamp stamp;
    stamp.Inode = st.st_ino;
    stamp.Size = static_cast<std::uintmax_t>(st.st_size);
    stamp.ModifiedNs = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return stamp;
}

} // namespace

std::optional<TFileStamp> StampFile(const std::filesystem::path& file, std::string_view bytes) {
    std::optional<TFileStamp> stamp = StatFile(file);
    if (stamp) stamp->Hash = std::hash<std::string_view>{}(bytes);
    return stamp;
}

TLoadedWordBook LoadWordBookFile(const std::filesystem::path& file) {
    TLoadedWordBook loaded;
    std::string bytes;
    loaded.Error = ReadFileBytes(file, bytes);
    if (loaded.Error) return loaded;
    std::optional<TWordBook> book = DecodeWordBook(bytes);
    if (!book) {
        loaded.TooShort = true;
        return loaded;
    }
    loaded.Book = std::move(*book);
    if (const std::optional<TFileStamp> stamp = StampFile(file, bytes)) loaded.Stamp = *stamp;
    return loaded;
}

TFileCheck CheckWordBookFile(const std::filesystem::path& file, const TFileStamp& stamp) {
    const std::optional<TFileStamp> now = StatFile(file);
    if (!now) return TFileCheck::Missing;
    // If inode, size and time all match, the file is unchanged and is not read. A different size
    // or a failed read counts as a change. When only inode or time differ, equal content hashes
    // still count as unchanged, as after a touch.
    if (now->Inode == stamp.Inode && now->Size == stamp.Size && now->ModifiedNs == stamp.ModifiedNs)
        return TFileCheck::Unchanged;
    std::string bytes;
    if (now->Size != stamp.Size || ReadFileBytes(file, bytes)) return TFileCheck::ChangedOutside;
    return std::hash<std::string_view>{}(bytes) == stamp.Hash ? TFileCheck::Unchanged
                                                              : TFileCheck::ChangedOutside;
}

std::error_code SaveWordBookFile(const std::filesystem::path& file, const TWordBook& book,
                                 TFileStamp& stamp) {
    const std::string bytes = EncodeWordBook(book);
    if (const std::error_code ec = WriteFileAtomic(file, bytes)) return ec;
    // The stamp comes from the bytes just written, so the next check sees this save as unchanged.
    // If the write or the stat fails, the old stamp stays.
    if (const std::optional<TFileStamp> now = StampFile(file, bytes)) stamp = *now;
    return {};
}

} // namespace kirogi
