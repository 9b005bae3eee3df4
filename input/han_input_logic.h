// What the Hangul input panel does with a button, a candidate cell or a typed
// key, without any toolkit: the widget (ui/han_input_panel.h) owns one of
// these, draws from its state and applies the page and focus changes it asks
// for. Every host window has its own instance.
#pragma once

#include "input/key_result.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace kirogi {

inline constexpr int kCandidateSlots = 18; // two rows of nine
inline constexpr int kZenCells = 36;       // four rows of nine

// The two pages of the jamo buttons.
enum class HanPage { Fst, Snd }; // "初声", "中声"

class HanInputLogic {
public:
    // Inserts text at the caret of the panel's target field (and focuses it).
    using Output = std::function<void(std::u16string_view)>;

    explicit HanInputLogic(Output output = {}) : output_(std::move(output)) { InitKrVars(); }
    void setOutput(Output output) { output_ = std::move(output); }

    // The start state: keyboard operation on, no jamo chosen, all slots empty,
    // the "初声" page, the band on the upper row.
    void InitKrVars();

    // An initial (0..18) or a vowel (0..20) chosen by button or key. In jamo
    // mode the bare jamo is inserted; otherwise the candidates follow the new
    // pair, or offer the bare jamo while the other half was never chosen. An
    // initial switches to the "中声" page. Indexes out of range do nothing.
    void FstSpProc(int d);
    void SndSpProc(int d);

    // Slot contents.
    void SetCandidates(int f, int v);     // the row of getHanStr(f + 1, v + 1)
    void SetJamoCandidate(char16_t jamo); // the jamo alone in slot 0
    void SetPatJamo();                    // jamo mode on: the compound finals, no pair chosen
    void SetInitCand();                   // jamo mode off: nothing offered, no pair chosen
    // Redraw request: m is the highlighted slot, -1 for none.
    void ShowCandidates(int m) { highlight_ = m; }

    // A click on candidate slot m: inserts its character through the output
    // and returns to the "初声" page. Empty or out-of-range slots do nothing.
    void HanCandImgBtnClick(int m);

    // The jamo check box changed to `on`.
    void JamoCheckClick(bool on);

    // Keyboard operation on a typed character: the field types it as it
    // came, takes a candidate instead, or nothing happens in the field.
    KeyResult HanOpe(char16_t k);

    // Index of the key letter k among the initials / vowels, -1 for none.
    static int GetFstTrigger(char16_t k);
    static int GetSndTrigger(char16_t k);

    // The user switched the page control of the jamo buttons.
    void setPage(HanPage page) { page_ = page; }
    // F3 in the host. Slots, indexes and pages survive the toggle.
    void SetKirogiFlg(bool on) { KirogiFlg_ = on; }

    // Full-syllable page.
    // The 28 syllables of a pair: no final, then the 27 finals in order.
    static std::u16string GetZenHangul2(int f, int v);
    void ShowZenHangul(int f, int v); // cell 0 and cells 9..35, no highlight
    void ZenInit();                   // every cell empty
    void ShowZen(int h) { zenHighlight_ = h; }
    // The full page became visible: refilled from the chosen pair, blank
    // without one; left alone while it holds Hanja candidates.
    void ZenPageShown();
    // The basic page became visible: ends Hanja mode.
    void BasicPageShown() { KanjiFlg_ = false; }

    // Hanja mode of the full page (input/han_hanja_mode.cpp). The 漢字
    // command on c, the character before the caret (empty at the start of
    // the text): a syllable with Hanja starts the mode on page 0.
    enum class HanjaStart {
        Nothing,   // no character, or a syllable without Hanja
        BasicPage, // no syllable: the host shows the basic page
        Started,   // the host selects c and shows the full page
    };
    HanjaStart StartHanja(std::u16string_view c);
    // The cells for Hanja mode: cell 0 holds han, cells 9 to 35 the Hanja
    // 27 p to 27 p + 26 of sx (p = 0..2), the others nothing.
    void SetHanKan(std::u16string_view han, std::u16string_view sx, int p);
    // Page switch i (0..2) was selected.
    void SWRadioClick(int i);
    // How many page switches LastHan's Hanja use: 1 (up to 27), 2 (28 to
    // 54) or 3.
    int HanjaPageCount() const;
    const std::u16string& LastHan() const { return LastHan_; }
    int kanPIndex() const { return kanPIndex_; }
    // A click on cell i: inserts its text, highlights it and returns true
    // when the host is to go back to the basic page ("初声").
    bool ZenImgBtnClick(int i);

    bool KirogiFlg() const { return KirogiFlg_; }
    bool HanCandFlg() const { return HanCandFlg_; }
    bool SlashFlg() const { return SlashFlg_; }
    bool JamoFlg() const { return JamoFlg_; }
    bool KanjiFlg() const { return KanjiFlg_; }
    int FstIdx() const { return FstIdx_; }
    int SndIdx() const { return SndIdx_; }
    HanPage page() const { return page_; }
    int highlight() const { return highlight_; }
    const std::array<std::u16string, kCandidateSlots>& KrCandAr() const { return KrCandAr_; }
    // The slots as one string, empty slots left out (for tests and tracing).
    std::u16string candidates() const;
    const std::array<std::u16string, kZenCells>& zenCells() const { return zenCells_; }
    int zenHighlight() const { return zenHighlight_; }

    // The key label of slot i: "2".."9", "0", "/2".."/9", "/0".
    static std::u16string_view SlotLabel(int i);

private:
    void output(std::u16string_view text) {
        if (output_) output_(text);
    }

    Output output_;
    bool KirogiFlg_ = true;
    bool HanCandFlg_ = false;
    bool SlashFlg_ = false;
    bool JamoFlg_ = false;
    bool KanjiFlg_ = false;
    std::u16string LastHan_;
    int kanPIndex_ = 0;
    int FstIdx_ = -1;
    int SndIdx_ = -1;
    HanPage page_ = HanPage::Fst;
    int highlight_ = -1;
    std::array<std::u16string, kCandidateSlots> KrCandAr_;
    std::array<std::u16string, kZenCells> zenCells_;
    int zenHighlight_ = -1;
};

} // namespace kirogi
