/*
 * Holds the per-user lock that marks the running copy. LockFilePath builds the file name from a
 * hash of the shared name and the user id, and Acquire opens the file and locks it with flock. The
 * object owns the descriptor until Release or its destructor closes it, and a move hands the
 * descriptor over and leaves -1 in the source.
 */
#include "shell/single_instance.h"

#include "engine/text_codec.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace kirogi {
namespace {

// 64-bit FNV-1a over the name's UTF-8 bytes; hex then writes the result as exactly 16 lower-case
// digits, zero-padded.
std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}

std::string hex(std::uint64_t v) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string s(16, '0');
    for (int i = 15; i >= 0; --i, v >>= 4)
        s[static_cast<std::size_t>(i)] = digits[v & 15];
    return s;
}

fs::path lockFolder() {
    if (const char* v = std::getenv("XDG_RUNTIME_DIR"); v && *v) {
        const fs::path p(v);
        std::error_code ec;
        if (p.is_absolute() && fs::is_directory(p, ec)) return p;
    }
    std::error_code ec;
    fs::path tmp = fs::temp_directory_path(ec);
    return ec ? fs::path("/tmp") : tmp;
}

} // namespace

fs::path SingleInstance::LockFilePath(std::u16string_view name) {
    return lockFolder() /
           ("kirogi-" + hex(fnv1a(U8(name))) + "-" + std::to_string(::getuid()) + ".lock");
}

SingleInstance SingleInstance::Acquire(std::u16string_view name) {
    const fs::path path = LockFilePath(name);
    // O_NOFOLLOW refuses a symbolic link at the final name. O_CLOEXEC stops programs started from
    // this one from inheriting the descriptor, and so from holding the lock.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return SingleInstance(-1, false);
    // In a shared temporary folder another user could plant the file; a lock
    // file that is not ours decides nothing.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_uid != ::getuid() || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return SingleInstance(-1, false);
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) return SingleInstance(fd, false);
    // errno is read before close, which may change it. Any error other than EWOULDBLOCK lets this
    // copy run without a lock.
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    return SingleInstance(-1, held);
}

SingleInstance::SingleInstance(SingleInstance&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), otherRunning_(other.otherRunning_) {}

SingleInstance& SingleInstance::operator=(SingleInstance&& other) noexcept {
    if (this != &other) {
        // The object's own lock goes first; the self-move check keeps it from closing the
        // descriptor it would then keep.
        Release();
        fd_ = std::exchange(other.fd_, -1);
        otherRunning_ = other.otherRunning_;
    }
    return *this;
}

SingleInstance::~SingleInstance() {
    Release();
}

void SingleInstance::Release() {
    if (fd_ >= 0) ::close(fd_); // closing the only descriptor drops the lock
    fd_ = -1;
}

} // namespace kirogi
