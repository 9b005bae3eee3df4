// The program's start after the folders exist and before any window: the
// option defaults, the shipped data on the first start of this data version,
// then the stored options over the defaults.
#pragma once

#include "shell/folders.h"
#include "shell/message_box.h"
#include "shell/settings.h"

namespace kirogi {

Settings StartUpSettings(const Folders& folders, MessageBoxes& boxes);

} // namespace kirogi
