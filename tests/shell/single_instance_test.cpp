/*
 * Checks that SingleInstance::Acquire reports another running copy only while a live holder of the
 * same name keeps its lock file. It also checks that the lock file sits in XDG_RUNTIME_DIR or else
 * in TMPDIR, with the user id in its name. Finally it checks that a lock file that cannot be used
 * lets the program start as the running copy. Each test builds a TempHome first, because the lock
 * path is worked out from the environment it sets.
 */
#include "shell/single_instance.h"

#include "temp_home.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace kirogi {
namespace {

namespace fs = std::filesystem;

constexpr std::u16string_view kName = u"テスト用の名前";

TEST(SingleInstance, ASecondCopyIsRefusedUntilTheFirstEnds) {
    test::TempHome home;
    SingleInstance first = SingleInstance::Acquire(kName);
    EXPECT_FALSE(first.OtherRunning());
    EXPECT_EQ(SingleInstance::LockFilePath(kName).parent_path(), home.root / "runtime");
    EXPECT_TRUE(fs::exists(SingleInstance::LockFilePath(kName)));

    // The temporary second handle sees the first one, which is still held; the temporary is
    // destroyed at the end of the statement, so first stays the only holder.
    EXPECT_TRUE(SingleInstance::Acquire(kName).OtherRunning());
    // A different name has its own lock file, so holding kName does not block it.
    EXPECT_FALSE(SingleInstance::Acquire(u"別の名前").OtherRunning());

    first.Release();
    // After Release the same name can be taken again while first still exists.
    EXPECT_FALSE(SingleInstance::Acquire(kName).OtherRunning());
}

TEST(SingleInstance, AKilledCopyDoesNotBlockTheNextStart) {
    test::TempHome home;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // The child takes the lock and reports through the pipe, 'y' if it got it; the parent blocks
    // on the read, so it checks only once the child really holds the lock.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SingleInstance held = SingleInstance::Acquire(kName);
        const char c = held.OtherRunning() ? 'n' : 'y';
        (void)!::write(ready[1], &c, 1);
        // The child never returns into the test framework; it waits until the parent kills it.
        for (;;)
            ::pause();
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    EXPECT_TRUE(SingleInstance::Acquire(kName).OtherRunning());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // SIGKILL runs no destructor or Release in the child, so this shows the lock is freed just by
    // the process ending.
    EXPECT_FALSE(SingleInstance::Acquire(kName).OtherRunning());
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(SingleInstance, LockFolderFallsBackToTheTemporaryFolder) {
    test::TempHome home;
    home.set("TMPDIR", home.root / "home");
    // An empty, a relative and a missing runtime folder each fall back to TMPDIR, which points at
    // the home folder here.
    for (const char* runtime : {"", "relative/dir", "/no/such/folder"}) {
        home.set("XDG_RUNTIME_DIR", runtime);
        EXPECT_EQ(SingleInstance::LockFilePath(kName).parent_path(), home.root / "home") << runtime;
    }
    // The user id is part of the name, so users sharing /tmp do not meet.
    EXPECT_NE(SingleInstance::LockFilePath(kName).filename().string().find(
                  "-" + std::to_string(::getuid()) + ".lock"),
              std::string::npos);
}

// A lock file that cannot be used decides nothing: the program starts as the
// running copy.
TEST(SingleInstance, AnUnusableLockFileCountsAsNoOtherCopy) {
    test::TempHome home;
    // A folder at the lock path makes the lock file unusable.
    fs::create_directories(SingleInstance::LockFilePath(kName));
    EXPECT_FALSE(SingleInstance::Acquire(kName).OtherRunning());
    fs::remove(SingleInstance::LockFilePath(kName));

    // Planted by another user (only root can stage that here).
    if (::getuid() == 0) {
        const fs::path lock = SingleInstance::LockFilePath(kName);
        test::writeFile(lock, "");
        // Owner 4242 differs from root, the user running this branch, so the file belongs to
        // someone else.
        ASSERT_EQ(::chown(lock.c_str(), 4242, 4242), 0);
        SingleInstance first = SingleInstance::Acquire(kName);
        EXPECT_FALSE(first.OtherRunning());
    }
}

} // namespace
} // namespace kirogi
