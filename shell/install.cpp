/*
 * Copies shipped files into the user's folders and tallies the outcome: DirCopyFiles2 copies the
 * plain files of one folder, and the install functions chain several such copies, joining the
 * CopyReports with add so that counts sum and failed paths keep their order.
 */
#include "shell/install.h"

#include "shell/atomic_file.h"

#include <system_error>

namespace fs = std::filesystem;

namespace kirogi {
namespace {

// Calls DirCopyFiles2 once for each name in BookFolderName, from ProgFolder/Shelf/EUName[0]/name
// to UsrFolder/EUName[0]/name, passing overwrite through.
CopyReport copySamples(const Folders& folders, bool overwrite) {
    CopyReport report;
    for (std::string_view book : BookFolderName)
        report.add(DirCopyFiles2(folders.ProgFolder / "Shelf" / EUName[0] / book,
                                 folders.UsrFolder / EUName[0] / book, overwrite));
    return report;
}

} // namespace

void CopyReport::add(const CopyReport& other) {
    copied += other.copied;
    failed.insert(failed.end(), other.failed.begin(), other.failed.end());
}

CopyReport DirCopyFiles2(const fs::path& fromDir, const fs::path& toDir, bool overwrite) {
    CopyReport report;
    std::error_code ec;
    // A missing destination folder gives an empty report with no failures.
    if (!fs::is_directory(fromDir, ec) || !fs::is_directory(toDir, ec)) return report;
    fs::directory_iterator it(fromDir, ec);
    if (ec) {
        report.failed.push_back(fromDir);
        return report;
    }
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const fs::path target = toDir / it->path().filename();
        // symlink_status makes a dangling link count as an existing file, so without overwrite it
        // is left alone.
        if (fs::exists(fs::symlink_status(target, ec)) && !overwrite) continue;
        if (CopyFileAtomic(it->path(), target))
            report.failed.push_back(target);
        else
            ++report.copied;
    }
    if (ec) report.failed.push_back(fromDir);
    return report;
}

CopyReport InstallProc(const Folders& folders) {
    CopyReport report = DirCopyFiles2(folders.ProgFolder / "Tbl", folders.UsrTblFolder, true);
    report.add(copySamples(folders, false));
    return report;
}

CopyReport InstallSample(const Folders& folders) {
    return copySamples(folders, true);
}

} // namespace kirogi
