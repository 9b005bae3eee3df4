// Other programs' windows on an X11 display: the active window and its
// title from the window manager (or the input focus where none runs),
// activation by the window manager's protocol (or raise and focus), and
// Ctrl+V typed through the XTEST extension.
#pragma once

#include "shell/foreign_windows.h"

#include <functional>
#include <memory>

namespace kirogi {

class X11ForeignWindows : public ForeignWindows {
public:
    // Tells this program's own windows apart from others beyond their
    // process id (a window of ours may lack one).
    using OwnWindow = std::function<bool(std::uint64_t id)>;

    // A connection of its own to displayName, so that the errors of windows
    // that vanish under it stay out of the toolkit's connection; null when
    // the display cannot be opened.
    static std::unique_ptr<X11ForeignWindows> Open(const char* displayName, OwnWindow ownWindow);
    ~X11ForeignWindows() override;

    bool AutoPasteAvailable() const override { return true; }
    std::optional<ForeignWindow> ForegroundWindow() override;
    bool Activate(std::uint64_t id) override;
    bool SendPaste() override;

    struct Connection;

private:
    explicit X11ForeignWindows(std::unique_ptr<Connection> x);
    std::unique_ptr<Connection> x_;
};

// The foreign windows of the display the application runs on: X11 when Qt
// runs on X11, otherwise none (no automatic paste).
std::unique_ptr<ForeignWindows> MakeForeignWindows();

} // namespace kirogi
