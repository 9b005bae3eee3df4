// The transfer target: the last foreign window that was in the foreground
// while the program was inactive. The main window asks for it every 50 ms
// while inactive and shows it in its caption.
#pragma once

#include "shell/foreign_windows.h"

#include <string>

namespace kirogi {

// Longest window title kept.
inline constexpr std::size_t kTargetTitleLength = 254;

struct TransferTarget {
    // The target; id 0 while none is recorded.
    ForeignWindow ForWin;
    // A target was recorded since automatic paste was last disabled.
    bool PasteEnableFlg = false;

    bool recorded() const { return ForWin.id != 0; }

    // One look at the foreground window: a window that may receive a
    // transfer and is not the target yet becomes the target. True when the
    // target changed.
    bool Track(ForeignWindows& windows);
    // Forgets the target.
    void DisableAutoPaste();
    // The main window's caption: "Kirogi", or with the target's title.
    std::u16string Caption() const;
};

} // namespace kirogi
