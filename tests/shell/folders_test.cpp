/*
 * Checks how the table folders and the program data folder are found from environment variables.
 * The user table folder sits under XDG_DATA_HOME, and the default table folder is the shipped one
 * until the user folder exists. KIROGI_DATA_DIR replaces the program data folder.
 */
#include "shell/folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace kirogi {
namespace {

namespace fs = std::filesystem;

TEST(Folders, FollowXdgDataHomeAndFallBackToShippedTables) {
    const fs::path tmp =
        fs::temp_directory_path() / ("kirogi-folders-" + std::to_string(::getpid()));
    // Clearing the folder first ensures the user table folder does not exist, so the fallback to
    // the shipped tables is what gets checked.
    fs::remove_all(tmp);
    ::setenv("XDG_DATA_HOME", tmp.c_str(), 1);
    EXPECT_EQ(UserTableFolder(), tmp / "Norvale" / "Kirogi" / "Tbl");
    EXPECT_EQ(DefaultTableFolder(), ProgramDataFolder() / "Tbl");

    fs::create_directories(UserTableFolder());
    EXPECT_EQ(DefaultTableFolder(), UserTableFolder());

    ::setenv("KIROGI_DATA_DIR", "/opt/kirogi-data", 1);
    EXPECT_EQ(ProgramDataFolder(), fs::path("/opt/kirogi-data"));
    ::unsetenv("KIROGI_DATA_DIR");
    fs::remove_all(tmp);
}

} // namespace
} // namespace kirogi
