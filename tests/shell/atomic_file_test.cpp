#include "shell/atomic_file.h"

#include "temp_home.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kirogi {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicFile, ReplacesTheFileAndLeavesNoTemporaryFile) {
    test::TempHome home;
    const fs::path file = home.root / "book.utx";
    ASSERT_FALSE(WriteFileAtomic(file, "first"));
    ::chmod(file.c_str(), 0640);
    ASSERT_FALSE(WriteFileAtomic(file, std::string("second\0with nul", 15)));
    EXPECT_EQ(readFile(file), std::string("second\0with nul", 15));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
    EXPECT_EQ(namesIn(home.root), (std::vector<std::string>{"book.utx", "home", "runtime"}));

    // A link is followed: the file it names is replaced, the link stays.
    fs::create_directories(home.root / "real");
    writeFile(home.root / "real" / "target.rng", "old");
    fs::create_symlink(home.root / "real" / "target.rng", home.root / "link.rng");
    ASSERT_FALSE(WriteFileAtomic(home.root / "link.rng", "new"));
    EXPECT_TRUE(fs::is_symlink(home.root / "link.rng"));
    EXPECT_EQ(readFile(home.root / "real" / "target.rng"), "new");
}

// A disk that fills up in the middle of the write: the old file is intact
// and no temporary file is left behind. The file size limit makes write()
// fail with EFBIG, as a full disk makes it fail with ENOSPC; the child process
// keeps the limit away from the test runner.
TEST(AtomicFile, AFailedWriteKeepsTheOldFile) {
    test::TempHome home;
    const fs::path file = home.root / "Kirogi6.rng";
    writeFile(file, "old settings");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::error_code ec = WriteFileAtomic(file, std::string(100000, 'x'));
        ::_exit(ec == std::errc::file_too_large ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write did not fail";
    EXPECT_EQ(readFile(file), "old settings");
    EXPECT_EQ(namesIn(home.root), (std::vector<std::string>{"Kirogi6.rng", "home", "runtime"}));
}

TEST(AtomicFile, TargetsThatCannotBeReplacedAreReported) {
    test::TempHome home;
    fs::create_directories(home.root / "folder" / "inside");
    EXPECT_TRUE(WriteFileAtomic(home.root / "folder", "x"));
    EXPECT_TRUE(WriteFileAtomic(home.root / "missing" / "file", "x"));
    EXPECT_EQ(namesIn(home.root), (std::vector<std::string>{"folder", "home", "runtime"}));
    EXPECT_EQ(DescribeFileError(std::make_error_code(std::errc::no_space_on_device)),
              u"ディスクの空き容量が足りません。");
}

TEST(AtomicFile, ReadingRefusesWhatIsNotARegularFile) {
    test::TempHome home;
    std::string bytes = "stale";
    EXPECT_TRUE(ReadFileBytes(home.root / "missing", bytes));
    EXPECT_EQ(bytes, "");
    EXPECT_TRUE(ReadFileBytes(home.root, bytes));
    ASSERT_EQ(::mkfifo((home.root / "pipe").c_str(), 0600), 0);
    EXPECT_TRUE(ReadFileBytes(home.root / "pipe", bytes)); // returns, does not block

    writeFile(home.root / "big", std::string(200000, 'a'));
    ASSERT_FALSE(ReadFileBytes(home.root / "big", bytes, 70000));
    EXPECT_EQ(bytes.size(), 70000u);
    ASSERT_FALSE(ReadFileBytes(home.root / "big", bytes));
    EXPECT_EQ(bytes.size(), 200000u);
}

} // namespace
} // namespace kirogi
