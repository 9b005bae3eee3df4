// The pronunciation engine as the windows use it: conversions with the
// current options, the results of the last conversion that every window
// shares, and the step report file built from them.
#pragma once

#include "engine/options.h"
#include "engine/pronun.h"
#include "engine/step_report.h"
#include "shell/folders.h"

#include <filesystem>
#include <string_view>
#include <system_error>

namespace kirogi {

class PronunCommands {
public:
    // The engine's part of the main window's creation: the step trace and
    // the last results emptied, the report's path in the system folder, the
    // rule word lists of the user's table folder (the shipped ones while that
    // folder does not exist) and the report's own files from the shipped data.
    void InitYomiHanVars(const Folders& folders);

    // GetPronun(true, text) with these options; its results and trace
    // become the last ones.
    const PronunResult& Convert(std::u16string_view text, const EngineOptions& options);

    const PronunResult& last() const { return last_; }
    const std::filesystem::path& WorkHTMLFile() const { return WorkHTMLFile_; }

    // Writes the report of the last conversion over WorkHTMLFile, atomically,
    // after bringing the style sheet, logo and rule pages it links to up to
    // date beside it (a file that cannot be copied leaves the page without
    // it; only a failure to write the page itself is returned).
    std::error_code MakeWorkFile() const;

private:
    Engine engine_;
    PronunResult last_;
    std::filesystem::path WorkHTMLFile_;
    std::filesystem::path reportFiles_; // the shipped style sheet, logo and pages
};

// Copies every file of fromDir into toDir whose copy there is missing or
// differs, each atomically; returns the number of files that could not be
// copied. Does nothing when fromDir does not exist.
int SyncReportFiles(const std::filesystem::path& fromDir, const std::filesystem::path& toDir);

} // namespace kirogi
