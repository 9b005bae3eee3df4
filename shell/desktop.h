// Opening files with the desktop's default program (the step report in the
// web browser, for instance).
#pragma once

#include <filesystem>
#include <vector>

namespace kirogi {

class Desktop {
public:
    virtual ~Desktop() = default;

    // Asks the desktop to open file with its default program; false when the
    // request could not be made.
    virtual bool OpenFile(const std::filesystem::path& file) = 0;
};

// For tests: records every request and answers with accept.
class RecordingDesktop : public Desktop {
public:
    std::vector<std::filesystem::path> opened;
    bool accept = true;

    bool OpenFile(const std::filesystem::path& file) override {
        opened.push_back(file);
        return accept;
    }
};

} // namespace kirogi
