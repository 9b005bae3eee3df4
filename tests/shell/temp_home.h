// A throw-away home for one test: HOME and the XDG folders point into a fresh
// temporary folder, and everything is put back afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace kirogi::test {

// The destructor restores every variable this object touched, then deletes root. Copying is
// deleted so one folder is never restored or removed twice.
class TempHome {
public:
    TempHome() {
        // mkdtemp rewrites the trailing XXXXXX in place, so the pattern must be a writable array,
        // not a string literal.
        char pattern[] = "/tmp/kirogi-test-XXXXXX";
        root = ::mkdtemp(pattern);
        std::filesystem::create_directories(root / "home");
        std::filesystem::create_directories(root / "runtime");
        // owner_all gives the runtime folder mode 0700, owner only.
        std::filesystem::permissions(root / "runtime", std::filesystem::perms::owner_all);
        set("HOME", root / "home");
        set("XDG_DATA_HOME", root / "data");
        set("XDG_CONFIG_HOME", root / "config");
        set("XDG_RUNTIME_DIR", root / "runtime");
        // Unset so the program folder comes from the default unless a test sets it.
        unset("KIROGI_DATA_DIR");
    }
    ~TempHome() {
        // Variables are restored before the folder goes.
        for (const auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        std::error_code ec;
        // The error_code overload keeps the destructor from throwing.
        std::filesystem::remove_all(root, ec);
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    void set(const std::string& name, const std::filesystem::path& value) {
        remember(name);
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    void unset(const std::string& name) {
        remember(name);
        ::unsetenv(name.c_str());
    }

    std::filesystem::path root;

private:
    void remember(const std::string& name) {
        // Only the first value seen is kept, so repeated set calls still restore the caller's
        // original value.
        if (saved_.count(name)) return;
        const char* v = std::getenv(name.c_str());
        saved_[name] = v ? std::optional<std::string>(v) : std::nullopt;
    }
    std::map<std::string, std::optional<std::string>> saved_;
};

inline void writeFile(const std::filesystem::path& p, std::string_view bytes) {
    // Parent folders are created first, so tests can write deep paths in one call.
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace kirogi::test
