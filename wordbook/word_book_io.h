// Reading and writing a word book file, and telling whether another program
// changed it since Kirogi last read or wrote it.
#pragma once

#include "wordbook/word_book_file.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace kirogi {

// What a book file was when Kirogi last read or wrote it.
struct TFileStamp {
    std::uintmax_t Inode = 0;
    std::uintmax_t Size = 0;
    std::int64_t ModifiedNs = 0;
    std::size_t Hash = 0; // of the bytes

    friend bool operator==(const TFileStamp&, const TFileStamp&) = default;
};

// The stamp of `file` holding `bytes`; nullopt when the file cannot be
// looked at.
std::optional<TFileStamp> StampFile(const std::filesystem::path& file, std::string_view bytes);

struct TLoadedWordBook {
    std::error_code Error; // the file could not be read
    bool TooShort = false; // read, but fewer than 3 lines: no book
    TWordBook Book;
    TFileStamp Stamp;

    bool Ok() const { return !Error && !TooShort; }
};

TLoadedWordBook LoadWordBookFile(const std::filesystem::path& file);

enum class TFileCheck { Unchanged, Missing, ChangedOutside };

// Unchanged when inode, size and time are those of `stamp`, or when they
// differ but the bytes are the same; Missing when there is no file.
TFileCheck CheckWordBookFile(const std::filesystem::path& file, const TFileStamp& stamp);

// Writes the book over `file` atomically and, on success, stamps it. On
// failure the old file and `stamp` stay as they were.
std::error_code SaveWordBookFile(const std::filesystem::path& file, const TWordBook& book,
                                 TFileStamp& stamp);

} // namespace kirogi
