// The data-version marker ("leaf file") in the system folder: while the
// marker of this version exists, the shipped tables and samples are already
// installed for this user.
#pragma once

#include "shell/folders.h"
#include "shell/message_box.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace kirogi {

// The version of the shipped data built into this program.
inline constexpr std::string_view kDataVersion = "10.8";

// "Leaf" + number + ".txt": the version without its dots read as a number,
// times 100 for one digit, times 10 for two, as it is for three or four, and
// 999 for any other length (or a version that is not made of digits).
std::string MakeLeafFileName(std::string_view version = kDataVersion);

// Writes the marker file (one fixed line; only its existence matters).
std::error_code MakeLeafFile(const std::filesystem::path& file);

// Deletes every "Leaf*.txt" file of folder except keep (exact,
// case-sensitive comparison).
void DeleteOldLeafFiles(const std::filesystem::path& folder, std::string_view keep);

// Deletes the files earlier versions left behind, where they exist.
void DeleteOldFiles(const Folders& folders);

enum class DataCheck {
    Current,   // the marker exists: nothing done
    Installed, // installed, marker written, old files removed
    Failed,    // some file could not be installed; no marker, so the next
               // start tries again
};

// The start-up data-version check: without this version's marker, installs
// the tables and samples, writes the marker and removes what earlier
// versions left. A failed installation is reported with a warning.
DataCheck CheckDataVersion(const Folders& folders, MessageBoxes& boxes);

} // namespace kirogi
