// What the pronunciation line asks of the IPA panel on the "発音記号" tab.
// The pronunciation line keeps a stand-in that lets every key through for
// the time it serves no panel.
#pragma once

#include "input/key_result.h"

namespace kirogi {

// The IPA panel, serving the pronunciation line while it takes IPA (neither
// reading Hangul nor katakana).
class IpaPanelHooks {
public:
    virtual ~IpaPanelHooks() = default;

    // A typed character: may open or work a candidate list.
    virtual KeyResult IPAKeyPress(char16_t key) {
        (void)key;
        return KeyResult::Pass();
    }
    // Left and right arrows while a list is open; true when the key was used.
    virtual bool IPAKeyDown(bool right) {
        (void)right;
        return false;
    }
    // A candidate list opened from the field is in use: the field is pink.
    virtual bool TriggerFlg() const { return false; }
    // The field stops taking IPA (another notation): its list is closed.
    virtual void CloseTrigger() {}
};

} // namespace kirogi
