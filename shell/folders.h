// Where Kirogi's files live: the shipped data, the user's data folder and the
// user's word book tree in the documents folder.
#pragma once

#include "shell/message_box.h"

#include <array>
#include <filesystem>
#include <string_view>

namespace kirogi {

// The six class folders, each holding the three word book folders.
inline constexpr std::array<std::string_view, 6> EUName = {"Class0", "Class1", "Class2",
                                                           "Class3", "Class4", "Class5"};
inline constexpr std::array<std::string_view, 3> BookFolderName = {"bookA", "bookG", "bookS"};

// The three places the folder tree hangs from.
struct BaseFolders {
    std::filesystem::path dataHome;  // the user's data folder ($XDG_DATA_HOME)
    std::filesystem::path documents; // the user's documents folder
    std::filesystem::path program;   // the shipped data folder (read only)
};

// The folders of this run; fixed once computed.
struct Folders {
    std::filesystem::path SysFolder;     // settings, marker file, step report
    std::filesystem::path UsrTblFolder;  // the user's copy of the rule word lists
    std::filesystem::path UsrFolder;     // parent of the class folders
    std::filesystem::path UsrTextFolder; // created for the user, unused by Kirogi
    std::filesystem::path ProgFolder;    // shipped Tbl, Shelf and help
    std::filesystem::path HelpFolder;    // shipped help texts

    // The paths below base, nothing created.
    static Folders Compute(const BaseFolders& base);

    // Word book folder 0 to 17: class i / 3, book folder i % 3.
    std::filesystem::path ClassFolder(int index) const;
};

// Computes the folders and creates the missing ones: the 18 word book folders
// (with their parents), SysFolder, UsrTblFolder and UsrTextFolder. Every
// folder that cannot be created is reported with a warning and the start goes
// on.
Folders SetFolderVars(const BaseFolders& base, MessageBoxes& boxes);

// The base folders of this user and installation:
// - data: $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share;
// - documents: XDG_DOCUMENTS_DIR of $XDG_CONFIG_HOME/user-dirs.dirs (or
//   ~/.config/user-dirs.dirs), else $HOME/Documents;
// - program: ProgramDataFolder().
BaseFolders BaseFoldersFromEnvironment();

// The user's home folder: $HOME, else the password database's entry, else "/".
std::filesystem::path HomeFolder();

// The documents folder as the desktop's user-dirs.dirs names it.
std::filesystem::path DocumentsFolder();

// The shipped data folder (rule word lists, samples, help, report pages):
// $KIROGI_DATA_DIR when set; else the installed data folder beside the
// running program (<prefix>/share/kirogi for <prefix>/bin/kirogi); else, for
// a program run from its build tree, the source tree's data folder.
std::filesystem::path ProgramDataFolder();

// The user's copy of the rule word lists (UsrTblFolder of this user).
std::filesystem::path UserTableFolder();

// The rule word list folder of a run: the user's table folder when it
// exists, else the shipped one.
std::filesystem::path RuleListFolder(const Folders& folders);

// RuleListFolder for this user and installation; the command-line converter's
// default.
std::filesystem::path DefaultTableFolder();

} // namespace kirogi
