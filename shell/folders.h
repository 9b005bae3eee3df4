// Where Kirogi's data lives on this machine.
#pragma once

#include <filesystem>

namespace kirogi {

// The shipped data folder (rule word lists, help, report pages): $KIROGI_DATA_DIR
// when set; else <prefix>/share/kirogi beside the running program; else, for a
// program run from its build tree, the source tree's data folder.
std::filesystem::path ProgramDataFolder();

// The user's data folder: $XDG_DATA_HOME (or ~/.local/share) / Norvale/Kirogi.
std::filesystem::path UserDataRoot();

// The user's copy of the rule word lists: UserDataRoot() / Tbl.
std::filesystem::path UserTableFolder();

// The rule word list folder a conversion uses when none is named: the user's
// table folder when it exists, else the shipped one.
std::filesystem::path DefaultTableFolder();

} // namespace kirogi
