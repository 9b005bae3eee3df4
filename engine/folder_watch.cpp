#include "engine/folder_watch.h"

#include <cstdint>

#if defined(__linux__)
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#endif

namespace kirogi {

#if defined(__linux__)

namespace {

// File systems where every change to a file is made through this kernel,
// so the watch hears of it. Network and FUSE file systems are left out.
bool localFileSystem(const std::filesystem::path& folder) {
    struct statfs fs;
    if (::statfs(folder.c_str(), &fs) != 0) return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53:     // ext2, ext3, ext4
    case 0x9123683E: // btrfs
    case 0x58465342: // xfs
    case 0x01021994: // tmpfs
    case 0xF2F52010: // f2fs
    case 0x794C7630: // overlayfs
    case 0x2FC12FC1: // zfs
    case 0xCA451A4E: // bcachefs
    case 0x52654973: // reiserfs
    case 0x3153464A: // jfs
        return true;
    default:
        return false;
    }
}

} // namespace

bool FolderWatch::start(const std::filesystem::path& folder) {
    stop();
    if (!localFileSystem(folder)) return false;
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) return false;
    const std::uint32_t mask = IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_CREATE | IN_DELETE |
                               IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF |
                               IN_ONLYDIR;
    struct stat st;
    if (::inotify_add_watch(fd_, folder.c_str(), mask) < 0 || ::stat(folder.c_str(), &st) != 0) {
        stop();
        return false;
    }
    folder_ = folder;
    device_ = st.st_dev;
    inode_ = st.st_ino;
    return true;
}

void FolderWatch::stop() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool FolderWatch::changes(std::vector<std::string>& names) {
    if (fd_ < 0) return false;
    // The watch follows the folder it was given, not its path: if another
    // folder now stands at the path, the watch knows nothing of it.
    struct stat st;
    if (::stat(folder_.c_str(), &st) != 0 || st.st_dev != device_ || st.st_ino != inode_) {
        stop();
        return false;
    }
    alignas(struct inotify_event) char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        if (got <= 0) {
            stop();
            return false;
        }
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= got;) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof event);
            if (event.mask & (IN_Q_OVERFLOW | IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF |
                              IN_UNMOUNT)) {
                stop();
                return false;
            }
            const char* name = buffer + at + sizeof(inotify_event);
            if (event.len > 0) names.emplace_back(name, ::strnlen(name, event.len));
            at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
        }
    }
}

#else

bool FolderWatch::start(const std::filesystem::path&) {
    return false;
}
void FolderWatch::stop() {}
bool FolderWatch::changes(std::vector<std::string>&) {
    return false;
}

#endif

} // namespace kirogi
