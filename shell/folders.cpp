#include "shell/folders.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace kirogi {
namespace {

fs::path envPath(const char* name) {
    const char* v = std::getenv(name);
    return (v && *v) ? fs::path(v) : fs::path();
}

bool isDir(const fs::path& p) {
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}

} // namespace

fs::path ProgramDataFolder() {
    if (fs::path env = envPath("KIROGI_DATA_DIR"); !env.empty()) return env;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path beside = exe.parent_path().parent_path() / "share" / "kirogi";
        if (isDir(beside)) return beside;
    }
    if (isDir(KIROGI_SOURCE_DATA_DIR)) return KIROGI_SOURCE_DATA_DIR;
    return KIROGI_INSTALL_DATA_DIR;
}

fs::path UserDataRoot() {
    fs::path base = envPath("XDG_DATA_HOME");
    if (base.empty()) base = envPath("HOME") / ".local" / "share";
    return base / "Norvale" / "Kirogi";
}

fs::path UserTableFolder() { return UserDataRoot() / "Tbl"; }

fs::path DefaultTableFolder() {
    if (fs::path user = UserTableFolder(); isDir(user)) return user;
    return ProgramDataFolder() / "Tbl";
}

} // namespace kirogi
