// Installing the shipped rule word lists and sample word books into the
// user's folders.
#pragma once

#include "shell/folders.h"

#include <filesystem>
#include <vector>

namespace kirogi {

struct CopyReport {
    int copied = 0;
    std::vector<std::filesystem::path> failed; // files that could not be copied

    bool ok() const { return failed.empty(); }
    void add(const CopyReport& other);
};

// Copies every file (not folder) of fromDir into toDir: a file toDir lacks is
// always copied, an existing one only with overwrite. Does nothing unless both
// folders exist. Each copy is atomic.
CopyReport DirCopyFiles2(const std::filesystem::path& fromDir, const std::filesystem::path& toDir,
                         bool overwrite);

// First-run installation: the rule word lists (ProgFolder/Tbl) into
// UsrTblFolder with overwrite, then the sample word books of Class0
// (ProgFolder/Shelf/Class0/bookA, bookG, bookS) without overwrite, so books
// the user already has stay as they are.
CopyReport InstallProc(const Folders& folders);

// Reinstalls the sample word books of Class0, replacing the user's copies.
CopyReport InstallSample(const Folders& folders);

} // namespace kirogi
