/*
 * Computes Kirogi's folder layout from the environment. It uses HOME or the password database, the
 * XDG data and config variables with the documents entry of user-dirs.dirs, and the shipped data
 * folder. That folder is found through an override variable, the executable's location or
 * build-time paths. Folders::Compute only joins paths; SetFolderVars then creates the folders and
 * warns for each one it cannot create. The table-folder helpers recompute the layout from the
 * environment on every call.
 */
#include "shell/folders.h"

#include "engine/text_codec.h"
#include "shell/atomic_file.h"

#include <cstdlib>
#include <pwd.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace kirogi {
namespace {

// Unset and empty variables both give an empty path, which callers treat as absent.
fs::path envPath(const char* name) {
    const char* v = std::getenv(name);
    return (v && *v) ? fs::path(v) : fs::path();
}

// An XDG base folder variable counts only when it holds an absolute path.
fs::path xdgPath(const char* name) {
    fs::path p = envPath(name);
    return p.is_absolute() ? p : fs::path();
}

bool isDir(const fs::path& p) {
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}

// Creates p with its parents; true when p is a folder afterwards.
bool makeFolder(const fs::path& p) {
    std::error_code ec;
    // Errors from create_directories are ignored; the final directory test decides, so a folder
    // that some other process made at the same time still counts.
    if (isDir(p)) return true;
    fs::create_directories(p, ec);
    return isDir(p);
}

std::u16string pathText(const fs::path& p) {
    return U16(p.string());
}

fs::path configHome() {
    if (fs::path p = xdgPath("XDG_CONFIG_HOME"); !p.empty()) return p;
    return HomeFolder() / ".config";
}

} // namespace

fs::path HomeFolder() {
    if (fs::path home = envPath("HOME"); !home.empty()) return home;
    // A null or empty password entry falls through to "/".
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir)
        return pw->pw_dir;
    return "/";
}

fs::path DocumentsFolder() {
    // Lines look like XDG_DOCUMENTS_DIR="$HOME/Documents"; the last one counts.
    std::string bytes;
    // A missing or unreadable file leaves bytes empty, so the loop does nothing and the default is
    // used; the read is capped at 1 MiB.
    ReadFileBytes(configHome() / "user-dirs.dirs", bytes, 1 << 20);
    fs::path result;
    constexpr std::string_view key = "XDG_DOCUMENTS_DIR=";
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        // Once start passes the last newline the loop ends, and a final line without a newline is
        // still parsed.
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.compare(0, key.size(), key) != 0) continue;
        std::string value = line.substr(key.size());
        // With HOME=/home/u, "$HOME/Docs/" gives /home/u/Docs: the quotes are stripped, a leading
        // $HOME is replaced and trailing slashes are trimmed.
        if (value.size() > 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.compare(0, 5, "$HOME") == 0) value = HomeFolder().string() + value.substr(5);
        while (value.size() > 1 && value.back() == '/')
            value.pop_back();
        result = value;
    }
    // A relative or empty result, including an unexpanded variable or an empty quoted value, falls
    // back to HOME/Documents.
    if (result.is_absolute()) return result;
    return HomeFolder() / "Documents";
}

fs::path ProgramDataFolder() {
    if (fs::path env = envPath("KIROGI_DATA_DIR"); !env.empty()) return env;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // The build-time relative part is joined onto the executable's folder and normalized, so
        // any ".." steps collapse.
        const fs::path installed = (exe.parent_path() / KIROGI_DATA_FROM_BIN).lexically_normal();
        if (isDir(installed)) return installed;
    }
    if (isDir(KIROGI_SOURCE_DATA_DIR)) return KIROGI_SOURCE_DATA_DIR;
    // The install path is returned even when it does not exist, so callers always get a path.
    return KIROGI_INSTALL_DATA_DIR;
}

BaseFolders BaseFoldersFromEnvironment() {
    BaseFolders base;
    base.dataHome = xdgPath("XDG_DATA_HOME");
    if (base.dataHome.empty()) base.dataHome = HomeFolder() / ".local" / "share";
    base.documents = DocumentsFolder();
    base.program = ProgramDataFolder();
    return base;
}

Folders Folders::Compute(const BaseFolders& base) {
    Folders f;
    const fs::path app = base.dataHome / "Norvale" / "Kirogi";
    f.SysFolder = app / "Sys";
    f.UsrTblFolder = app / "Tbl";
    f.UsrFolder = base.documents / "Norvale" / "Kirogi";
    f.UsrTextFolder = f.UsrFolder / "usr";
    f.ProgFolder = base.program;
    f.HelpFolder = base.program / "help";
    return f;
}

fs::path Folders::ClassFolder(int index) const {
    // Indexes outside 0 to 17 give an empty path; index 7 gives Class2/bookG, since 7/3 is 2 and
    // 7%3 is 1.
    if (index < 0 || index >= 18) return {};
    return UsrFolder / EUName[static_cast<std::size_t>(index / 3)] /
           BookFolderName[static_cast<std::size_t>(index % 3)];
}

Folders SetFolderVars(const BaseFolders& base, MessageBoxes& boxes) {
    const Folders f = Folders::Compute(base);
    // Each failure warns on its own and start-up goes on; the returned Folders holds the paths
    // either way.
    for (int i = 0; i < 18; ++i) {
        const fs::path folder = f.ClassFolder(i);
        if (!makeFolder(folder)) boxes.Warning(pathText(folder) + u"フォルダが作れませんでした。");
    }
    if (!makeFolder(f.SysFolder)) boxes.Warning(u"システムフォルダが作れませんでした。");
    if (!makeFolder(f.UsrTblFolder)) boxes.Warning(u"テーブルフォルダが作れませんでした。");
    if (!makeFolder(f.UsrTextFolder))
        boxes.Warning(u"ユーザーテキストフォルダが作れませんでした。");
    return f;
}

fs::path UserTableFolder() {
    // Recomputes from the environment on each call and creates nothing.
    return Folders::Compute(BaseFoldersFromEnvironment()).UsrTblFolder;
}

fs::path RuleListFolder(const Folders& folders) {
    // The choice depends on existence at call time; the shipped fallback is ProgFolder/Tbl.
    if (isDir(folders.UsrTblFolder)) return folders.UsrTblFolder;
    return folders.ProgFolder / "Tbl";
}

fs::path DefaultTableFolder() {
    return RuleListFolder(Folders::Compute(BaseFoldersFromEnvironment()));
}

} // namespace kirogi
