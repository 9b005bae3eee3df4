/*
 * Tests saving, loading and checking word book files, each test in its own temporary folder. A
 * save fills a stamp, which later checks compare against the file to tell whether it is unchanged,
 * changed by another program or missing. Loading returns the book together with its stamp, or
 * flags for an error or a too-short file. Save and read return a falsy value on success, which is
 * how the assertions use them.
 */
#include "wordbook/word_book_io.h"

#include "shell/atomic_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace kirogi {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class WordBookFile : public ::testing::Test {
protected:
    WordBookFile() {
        char pattern[] = "/tmp/kirogi-wb-XXXXXX";
        // mkdtemp replaces the X's with a unique name and creates the folder.
        folder = ::mkdtemp(pattern);
        file = folder / "book.utx";
    }
    ~WordBookFile() override {
        std::error_code ec;
        // The error_code form keeps the destructor from throwing if removal fails.
        fs::remove_all(folder, ec);
    }
    static void Put(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Another program writes the file a little later than Kirogi did, so
    // its time differs even on a file system with coarse times.
    static void PutLater(const fs::path& path, const std::string& bytes) {
        const fs::file_time_type before = fs::last_write_time(path);
        Put(path, bytes);
        // The new time is the old one plus 2 seconds, not now, so the step is always exactly that.
        fs::last_write_time(path, before + std::chrono::seconds(2));
    }
    static std::string Get(const fs::path& path) {
        std::string bytes;
        // ReadFileBytes is falsy on success, so a failed read fails the test here.
        EXPECT_FALSE(ReadFileBytes(path, bytes));
        return bytes;
    }

    fs::path folder;
    fs::path file;
    const TWordBook book{u"題", u"G", u"語彙力増強", {{u"가", u"ka", u"カ", u"か", u"", u""}}};
};

TEST_F(WordBookFile, SavedBookLoadsBackAndIsUnchanged) {
    TFileStamp stamp;
    ASSERT_FALSE(SaveWordBookFile(file, book, stamp));
    EXPECT_EQ(Get(file), EncodeWordBook(book));
    EXPECT_EQ(CheckWordBookFile(file, stamp), TFileCheck::Unchanged);

    const TLoadedWordBook loaded = LoadWordBookFile(file);
    ASSERT_TRUE(loaded.Ok());
    EXPECT_EQ(loaded.Book, book);
    EXPECT_EQ(loaded.Stamp, stamp);
}

TEST_F(WordBookFile, ChangesByAnotherProgramAreSeen) {
    TFileStamp stamp;
    ASSERT_FALSE(SaveWordBookFile(file, book, stamp));
    const std::string saved = Get(file);

    // Same bytes written anew (new inode and time): not a change.
    fs::remove(file);
    Put(file, saved);
    // The check goes by content, not by inode or time alone.
    EXPECT_EQ(CheckWordBookFile(file, stamp), TFileCheck::Unchanged);

    // Same size, other bytes.
    std::string other = saved;
    // Index 2 is the first byte after the two-byte mark, so the size stays the same.
    other[2] = 'X';
    PutLater(file, other);
    EXPECT_EQ(CheckWordBookFile(file, stamp), TFileCheck::ChangedOutside);

    // Other size.
    PutLater(file, saved + "\r");
    EXPECT_EQ(CheckWordBookFile(file, stamp), TFileCheck::ChangedOutside);

    fs::remove(file);
    EXPECT_EQ(CheckWordBookFile(file, stamp), TFileCheck::Missing);

    // A missing book is written anew.
    ASSERT_FALSE(SaveWordBookFile(file, book, stamp));
    // A successful save renews the stamp.
    EXPECT_EQ(CheckWordBookFile(file, stamp), TFileCheck::Unchanged);
}

TEST_F(WordBookFile, UnreadableOrShortFileIsNoBook) {
    const TLoadedWordBook missing = LoadWordBookFile(folder / "none.utx");
    EXPECT_FALSE(missing.Ok());
    EXPECT_TRUE(missing.Error);

    const TLoadedWordBook aFolder = LoadWordBookFile(folder);
    EXPECT_FALSE(aFolder.Ok());

    // Title and group only: decodable text but no type line.
    Put(file, "\xFF\xFET\0\r\0\n\0G\0"s);
    const TLoadedWordBook shortBook = LoadWordBookFile(file);
    EXPECT_FALSE(shortBook.Ok());
    EXPECT_TRUE(shortBook.TooShort);
    EXPECT_TRUE(shortBook.Book.Words.empty());
}

TEST_F(WordBookFile, FailedSaveKeepsFileAndStamp) {
    TFileStamp stamp;
    ASSERT_FALSE(SaveWordBookFile(file, book, stamp));
    const TFileStamp before = stamp;
    const fs::path inMissingFolder = folder / "gone" / "book.utx";
    // A save into a missing folder fails, creates no file and keeps the stamp of the last good
    // save.
    EXPECT_TRUE(SaveWordBookFile(inMissingFolder, book, stamp));
    EXPECT_EQ(stamp, before);
    EXPECT_FALSE(fs::exists(inMissingFolder));
}

} // namespace
} // namespace kirogi
