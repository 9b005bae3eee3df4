/*
 * Runs conversions and writes their step report. InitYomiHanVars must come first because it sets
 * the paths and engine that Convert and MakeWorkFile use. Convert keeps its result as last_, and
 * MakeWorkFile refreshes the report's companion files in WorkHTMLFile's folder before writing the
 * page from last_.
 */
#include "shell/pronun_commands.h"

#include "shell/atomic_file.h"

#include <string>

namespace fs = std::filesystem;

namespace kirogi {
namespace {

// The report's files are small; anything larger is not a file of ours.
constexpr std::size_t kMaxReportFileBytes = 8u << 20;

// Sizes are compared first, so files of different sizes are never read. A missing file, a read
// error or a file over 8 << 20 = 8388608 bytes counts as different, and the file is copied again.
bool sameContent(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    const auto sizeA = fs::file_size(a, ec);
    if (ec) return false;
    const auto sizeB = fs::file_size(b, ec);
    if (ec || sizeA != sizeB) return false;
    std::string bytesA, bytesB;
    if (ReadFileBytes(a, bytesA, kMaxReportFileBytes) ||
        ReadFileBytes(b, bytesB, kMaxReportFileBytes))
        return false;
    return bytesA == bytesB;
}

} // namespace

void PronunCommands::InitYomiHanVars(const Folders& folders) {
    last_ = {};
    WorkHTMLFile_ = folders.SysFolder / kWorkHTMLName;
    reportFiles_ = folders.ProgFolder / "report";
    engine_ = Engine(RuleListFolder(folders));
}

const PronunResult& PronunCommands::Convert(std::u16string_view text,
                                            const EngineOptions& options) {
    engine_.options = options;
    last_ = engine_.GetPronun(true, text);
    return last_;
}

std::error_code PronunCommands::MakeWorkFile() const {
    SyncReportFiles(reportFiles_, WorkHTMLFile_.parent_path());
    return WriteFileAtomic(WorkHTMLFile_, StepReportBytes(last_));
}

int SyncReportFiles(const fs::path& fromDir, const fs::path& toDir) {
    std::error_code ec;
    if (!fs::is_directory(fromDir, ec)) return 0;
    int failed = 0;
    fs::directory_iterator it(fromDir, ec);
    // A source folder that cannot be listed counts as one failure.
    if (ec) return 1;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const fs::path target = toDir / it->path().filename();
        if (sameContent(it->path(), target)) continue;
        if (CopyFileAtomic(it->path(), target)) ++failed;
    }
    if (ec) ++failed;
    return failed;
}

} // namespace kirogi
