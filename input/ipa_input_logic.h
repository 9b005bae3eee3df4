// What the IPA panel does with a key button, a candidate cell or a key typed
// into the field it serves, without any toolkit: the widget
// (ui/ipa_input_panel.h) owns one of these and draws from its state. Every
// host window has its own instance.
#pragma once

#include "input/key_result.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace kirogi {

inline constexpr int kIpaSlots = 10;

class IpaInputLogic {
public:
    // Inserts text into the panel's target field (a cell click).
    using Output = std::function<void(std::u16string_view)>;

    explicit IpaInputLogic(Output output = {}) : OutputString_(std::move(output)) {}
    void setOutput(Output output) { OutputString_ = std::move(output); }

    // No list, no selection, keyboard selection off. The information lines
    // are left alone: they hold the host's hints until a list opens.
    void InitIPAVars();

    // Opens the list of key k: fills the slots, selects slot 0. A key
    // without symbols leaves an empty list (nothing selected).
    void DispCandidate(char16_t k);
    // Key button i (0..33, panel order) opens its list; keyboard selection
    // mode is left as it was. Other indexes do nothing.
    void IPABtnClick(int i);
    // Closes the list: slots and information lines emptied.
    void InitCand();
    // The symbol of slot i; empty for an empty slot or i outside 0..9.
    std::u16string GetIPACandidate(int i) const;
    // A click on cell i: a non-empty cell is selected and its symbol goes to
    // the output; the list stays open.
    void CandImgBtnClick(int i);

    // A character typed into the served field: works the open keyboard list
    // (digit, Enter, Space; any other key closes it and is typed), or opens
    // the list of a panel key.
    KeyResult IPAKeyPress(char16_t k);
    // Right (true) or Left arrow while a keyboard list is open: the selection
    // moves with wrap-around. False when no keyboard list is open.
    bool IPAKeyDown(bool right);
    // Closes a keyboard list and ends keyboard selection; a list opened by
    // a button stays.
    void CloseTrigger();

    // The information lines: the hints given, or the selected symbol's name
    // and code over its note, or empty while no list is open.
    void setHints(std::u16string_view line1, std::u16string_view line2);
    const std::u16string& infoLine1() const { return info1_; }
    const std::u16string& infoLine2() const { return info2_; }
    // "名称：" name "  /($" code ")" and "発音：" note of a symbol.
    static std::u16string NameLine(std::u16string_view symbol);
    static std::u16string NoteLine(std::u16string_view symbol);

    const std::array<std::u16string, kIpaSlots>& CandAr() const { return CandAr_; }
    int CandCnt() const { return CandCnt_; }
    int SeleIndex() const { return SeleIndex_; }
    bool TriggerFlg() const { return TriggerFlg_; }
    // The slots as one string, empty slots left out (for tests and tracing).
    std::u16string candidates() const;

private:
    // Selects slot s and shows its symbol's information; an empty slot
    // leaves the lines as they were.
    void DrawCandidate2(int s);
    void Step(int by);
    void OutputString(std::u16string_view text) {
        if (OutputString_ && !text.empty()) OutputString_(text);
    }

    Output OutputString_;
    std::array<std::u16string, kIpaSlots> CandAr_;
    int CandCnt_ = 0;
    int SeleIndex_ = -1;
    bool TriggerFlg_ = false;
    std::u16string info1_, info2_;
};

} // namespace kirogi
