// What the main window asks of the input panels on its "韓国語" and "発音記号"
// tabs. The panels are separate widgets; until one is placed on its tab, a
// stand-in keeps its flags and lets every key through unchanged.
#pragma once

namespace kirogi {

// The Hangul input panel of the "基本ハングル" tab.
class HanPanelHooks {
public:
    virtual ~HanPanelHooks() = default;

    // Keyboard operation on a typed character: may replace it, or set it to
    // 0 to swallow it. The field then types whatever key is left.
    virtual void HanOpe(char16_t& key) { (void)key; }

    // The keyboard operation mode that F3 toggles. Switching it also colours
    // the panel's candidate area (blue while off).
    virtual bool KirogiFlg() const { return kirogi_; }
    virtual void SetKirogiFlg(bool on) { kirogi_ = on; }

    // Jamo mode; SetJamoCheck ticks or clears the panel's check box, whose
    // click handler switches the mode.
    virtual bool JamoFlg() const { return jamo_; }
    virtual void SetJamoCheck(bool ticked) { jamo_ = ticked; }

private:
    bool kirogi_ = true;
    bool jamo_ = false;
};

// The IPA panel of the "発音記号" tab, serving the pronunciation line while it
// takes IPA (neither reading Hangul nor katakana).
class IpaPanelHooks {
public:
    virtual ~IpaPanelHooks() = default;

    // A typed character: may open or work a candidate list and replace the
    // character (0 swallows it).
    virtual void IPAKeyPress(char16_t& key) { (void)key; }
    // Left and right arrows while a list is open; true when the key was used.
    virtual bool IPAKeyDown(bool right) {
        (void)right;
        return false;
    }
    // A candidate list opened from the field is in use: the field is pink.
    virtual bool TriggerFlg() const { return false; }
};

} // namespace kirogi
