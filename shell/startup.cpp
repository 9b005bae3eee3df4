/*
 * Builds the start-up options: the defaults first, then the data check, then the stored file read
 * over them.
 */
#include "shell/startup.h"

#include "shell/data_version.h"

namespace kirogi {

Settings StartUpSettings(const Folders& folders, MessageBoxes& boxes) {
    Settings settings; // the defaults
    CheckDataVersion(folders, boxes);
    settings.ReadRngFile(folders.SysFolder);
    return settings;
}

} // namespace kirogi
