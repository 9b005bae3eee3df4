// Tells which files of one folder changed, so that a reader that keeps many
// files of the folder need not stat each of them before every use.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kirogi {

// On Linux an inotify watch on the folder; elsewhere, and on file systems
// whose changes may come from another machine, it never starts and the
// caller checks every file itself. A copy starts out stopped.
class FolderWatch {
public:
    FolderWatch() = default;
    FolderWatch(const FolderWatch&) {}
    FolderWatch& operator=(const FolderWatch&) {
        stop();
        return *this;
    }
    ~FolderWatch() { stop(); }

    // Watches folder from now on (after any earlier watch is stopped). False
    // when it cannot be watched.
    bool start(const std::filesystem::path& folder);
    void stop();
    bool active() const { return fd_ >= 0; }

    // Adds the names of the folder's entries that changed since the last
    // call (or since start). False, and the watch stops, when it can no
    // longer tell: events were lost, or the folder was moved, deleted or
    // replaced by another at its path. Then every file must be checked.
    bool changes(std::vector<std::string>& names);

private:
    std::filesystem::path folder_;
    int fd_ = -1;
    unsigned long long device_ = 0, inode_ = 0;
};

} // namespace kirogi
