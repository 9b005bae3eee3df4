/*
 * Implements whole-file replacement on POSIX. WriteFileAtomic follows one level of symbolic link,
 * creates a hidden, uniquely named file beside the target with O_EXCL, and copies the old file's
 * permission bits onto it. It then writes and fsyncs the file, renames it over the target and
 * flushes the folder. ReadFileBytes reads only regular files, up to a size cap, and CopyFileAtomic
 * chains the two. DescribeFileError turns the resulting error codes into message-box text.
 */
#include "shell/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace kirogi {
namespace {

// Reads errno, so it must be called right after the failing call, before anything else can
// overwrite errno.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

// Retries a write until every byte is out or it fails.
std::error_code writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // A short write returns fewer bytes than asked; the loop drops what went out and writes
        // the rest, and an EINTR retries the same slice.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

// A name no other writer uses at the same time. It starts with a dot and does
// not end with the target's extension, so folder scans for "*.utx" or
// "Leaf*.txt" never see it.
fs::path temporaryName(const fs::path& target) {
    // The process id, a process-wide atomic counter and a per-thread random number together keep
    // names apart; for target /d/Leaf108.txt a name looks like /d/.Leaf108.txt.tmp4321-0-<random>.
    static std::atomic<unsigned> counter{0};
    thread_local std::minstd_rand random(std::random_device{}());
    return target.parent_path() /
           ("." + target.filename().string() + ".tmp" + std::to_string(::getpid()) + "-" +
            std::to_string(counter++) + "-" + std::to_string(random()));
}

// Flushes the folder entry of a rename; failure is not an error of the write.
void syncFolder(const fs::path& folder) {
    // An empty folder, from a bare file name as target, means the current folder.
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Only one link level is followed, and a relative link is taken from the link's own folder: /d/a
// pointing to b gives /d/b. If the link cannot be read, the link itself is replaced.
fs::path resolveLink(const fs::path& target) {
    std::error_code ec;
    if (!fs::is_symlink(target, ec)) return target;
    fs::path link = fs::read_symlink(target, ec);
    if (ec) return target;
    return link.is_absolute() ? link : target.parent_path() / link;
}

} // namespace

std::error_code WriteFileAtomic(const fs::path& requested, std::string_view bytes) {
    const fs::path target = resolveLink(requested);
    int fd = -1;
    fs::path temp;
    // O_EXCL fails with EEXIST when the name is taken, so a new name is tried, up to 100 times;
    // any other error ends the call at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = temporaryName(target);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return lastError();
    }
    if (fd < 0) return std::make_error_code(std::errc::file_exists);

    std::error_code ec;
    struct stat old {};
    // Only a regular target lends its mode; a new file gets 0666 less the umask.
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);
    ec = writeAll(fd, bytes);
    // The data is flushed before the rename, so the target name never points at data that is still
    // only in the cache.
    if (!ec && ::fsync(fd) != 0) ec = lastError();
    // close can report a delayed write error, so it counts when nothing failed before.
    if (::close(fd) != 0 && !ec) ec = lastError();
    if (!ec && ::rename(temp.c_str(), target.c_str()) != 0) ec = lastError();
    // Every failure up to and including the rename leaves target untouched; only the temporary
    // file is removed.
    if (ec) {
        ::unlink(temp.c_str());
        return ec;
    }
    syncFolder(target.parent_path());
    return {};
}

std::error_code ReadFileBytes(const fs::path& file, std::string& bytes, std::size_t maxBytes) {
    bytes.clear();
    // Non-blocking open, so that a named pipe in place of the file cannot
    // stall the program; anything but a regular file is refused.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return lastError();
    struct stat st {};
    std::error_code ec;
    if (::fstat(fd, &st) != 0) {
        ec = lastError();
    } else if (!S_ISREG(st.st_mode)) {
        ec = std::make_error_code(S_ISDIR(st.st_mode) ? std::errc::is_a_directory
                                                      : std::errc::invalid_argument);
    } else {
        // Each read asks for at most what is left below maxBytes, so the result never exceeds
        // maxBytes, and a longer file stops there without an error.
        char buffer[65536];
        while (bytes.size() < maxBytes) {
            const std::size_t want = std::min(sizeof buffer, maxBytes - bytes.size());
            const ssize_t n = ::read(fd, buffer, want);
            if (n < 0) {
                if (errno == EINTR) continue;
                ec = lastError();
                break;
            }
            if (n == 0) break;
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    // On an error, partial content is dropped, so callers get either the read bytes or nothing.
    if (ec) bytes.clear();
    return ec;
}

std::error_code CopyFileAtomic(const fs::path& from, const fs::path& target) {
    std::string bytes;
    // The whole source is held in memory; no size cap applies here.
    if (std::error_code ec = ReadFileBytes(from, bytes)) return ec;
    return WriteFileAtomic(target, bytes);
}

std::u16string DescribeFileError(std::error_code ec) {
    // Only errno-valued categories are mapped; other categories and unlisted values fall through
    // to the numbered text.
    if (ec.category() == std::generic_category() || ec.category() == std::system_category()) {
        switch (ec.value()) {
        case ENOSPC:
        case EDQUOT:
            return u"ディスクの空き容量が足りません。";
        case EACCES:
        case EPERM:
            return u"アクセスが許可されていません。";
        case EROFS:
            return u"読み取り専用の場所です。";
        case ENOENT:
        case ENOTDIR:
            return u"フォルダが見つかりません。";
        case EISDIR:
            return u"同じ名前のフォルダがあります。";
        case EFBIG:
            return u"ファイルが大きすぎます。";
        case EIO:
            return u"入出力エラーが発生しました。";
        default:
            break;
        }
    }
    std::u16string text = u"エラー番号 ";
    // The digits and a minus sign are ASCII, so each char widens directly to char16_t: value 123
    // gives the prefix, "123" and the full stop.
    for (char c : std::to_string(ec.value()))
        text += static_cast<char16_t>(c);
    text += u"。";
    return text;
}

} // namespace kirogi
