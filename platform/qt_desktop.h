// Opening files with the desktop's default program through Qt.
#pragma once

#include "shell/desktop.h"

namespace kirogi {

class QtDesktop : public Desktop {
public:
    bool OpenFile(const std::filesystem::path& file) override;
};

} // namespace kirogi
