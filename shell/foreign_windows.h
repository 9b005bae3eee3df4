// The windows of other programs that a transfer can paste into: which one is
// in the foreground, bringing one to the front and typing Ctrl+V into it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kirogi {

// A window of another program; id 0 is no window.
struct ForeignWindow {
    std::uint64_t id = 0;
    std::u16string title;
};

class ForeignWindows {
public:
    virtual ~ForeignWindows() = default;

    // False where the desktop gives no way to find, raise or type into other
    // programs' windows: transfers then only fill the clipboard.
    virtual bool AutoPasteAvailable() const = 0;
    // The window in the foreground when it may receive a transfer: nothing
    // for no window, the desktop, docks and panels, and this program's own
    // windows.
    virtual std::optional<ForeignWindow> ForegroundWindow() = 0;
    // Asks for the window to come to the foreground (a window manager may
    // take a moment; ForegroundWindow tells when it is there); false when it
    // no longer exists or the request fails.
    virtual bool Activate(std::uint64_t id) = 0;
    // Types Ctrl+V into the foreground window; false when it cannot.
    virtual bool SendPaste() = 0;
};

// Where no window system can be reached: no automatic paste.
class NoForeignWindows : public ForeignWindows {
public:
    bool AutoPasteAvailable() const override { return false; }
    std::optional<ForeignWindow> ForegroundWindow() override { return std::nullopt; }
    bool Activate(std::uint64_t) override { return false; }
    bool SendPaste() override { return false; }
};

// For tests: a scripted foreground window; records activations and pastes.
class RecordingForeignWindows : public ForeignWindows {
public:
    bool available = true;
    // What ForegroundWindow answers.
    std::optional<ForeignWindow> foreground;
    // Windows that still exist; Activate makes one of them the foreground.
    std::vector<ForeignWindow> open;
    std::vector<std::uint64_t> activated;
    // The foreground window's id at each paste.
    std::vector<std::uint64_t> pasted;

    bool AutoPasteAvailable() const override { return available; }
    std::optional<ForeignWindow> ForegroundWindow() override { return foreground; }
    bool Activate(std::uint64_t id) override {
        activated.push_back(id);
        for (const ForeignWindow& w : open)
            if (w.id == id) {
                foreground = w;
                return true;
            }
        return false;
    }
    bool SendPaste() override {
        if (!available) return false;
        pasted.push_back(foreground ? foreground->id : 0);
        return true;
    }
};

} // namespace kirogi
