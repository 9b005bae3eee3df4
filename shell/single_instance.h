// Only one copy of Kirogi runs per user: the first copy holds an exclusive
// lock on a lock file for its whole life; the kernel drops the lock when the
// process ends in any way, so a killed copy never blocks the next start.
#pragma once

#include <filesystem>
#include <string_view>

namespace kirogi {

// The name every copy of Kirogi agrees on.
inline constexpr std::u16string_view kMutexName =
    u"新韓流時代、何とか食い込めWindows版ハングル入力アプリ";

class SingleInstance {
public:
    // Tries to become the running copy. When the lock file cannot be opened
    // at all the program goes on as the running copy.
    static SingleInstance Acquire(std::u16string_view name = kMutexName);

    // The lock file for name: in $XDG_RUNTIME_DIR (an absolute, existing
    // folder), else in the temporary folder; its name carries a hash of name
    // and the user id.
    static std::filesystem::path LockFilePath(std::u16string_view name = kMutexName);

    SingleInstance(SingleInstance&& other) noexcept;
    SingleInstance& operator=(SingleInstance&& other) noexcept;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance();

    // True when another copy holds the lock: this one is to end at once.
    bool OtherRunning() const { return otherRunning_; }

    // Gives up the lock (the destructor does it too).
    void Release();

private:
    SingleInstance(int fd, bool otherRunning) : fd_(fd), otherRunning_(otherRunning) {}

    int fd_ = -1;
    bool otherRunning_ = false;
};

} // namespace kirogi
