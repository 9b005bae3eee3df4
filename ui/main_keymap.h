// The main window's function keys: which command each key runs in the
// window's present state. No toolkit here; the window only reports its state
// and runs the answer.
#pragma once

namespace kirogi {

enum class MainCommand {
    None,
    Kanji,         // SpeedButton12: Hanja candidates
    Clear,         // SpeedButton1: empty the text fields
    KirogiToggle,  // the panel's keyboard operation on or off
    ShowRegFrm,    // register a word
    ShowModFrm,    // edit the selected word
    ShowSearchFrm, // search word books
    LabConvert,    // the lab's CvBtn
    ConvPron,      // convert the Korean text area
    Transfer,      // send text to the target application
    StepReport,    // the lab's SpeedButton8: the step report
    JamoToggle,    // the panel's JamoCheck
    Quit,          // SpeedButton5: close the main window
};

struct MainKeyState {
    bool MicroImeFlg = false; // the system's Korean input method is chosen
    bool labShown = false;    // the lower pages show "発音研究室"
    bool regEnabled = false;  // action ShowRegFrm enabled
    bool modEnabled = false;  // action ShowModFrm enabled
};

// The command of function key fkey (1 for F1 … 12 for F12); None for keys
// without one here.
MainCommand FunctionKeyCommand(int fkey, const MainKeyState& state);

} // namespace kirogi
