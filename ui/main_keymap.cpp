/*
 * Turns a function-key number into the main window's command for its current state. F1, F3 and F11
 * give None while the system input method is chosen. F4 and F5 follow their actions' enabled
 * flags. F7 runs the lab's conversion while the lab shows, and the text conversion otherwise. F8
 * and any number outside 1 to 12 give None.
 */
#include "ui/main_keymap.h"

namespace kirogi {

MainCommand FunctionKeyCommand(int fkey, const MainKeyState& s) {
    switch (fkey) {
    case 1:
        return s.MicroImeFlg ? MainCommand::None : MainCommand::Kanji;
    case 2:
        return MainCommand::Clear;
    case 3:
        return s.MicroImeFlg ? MainCommand::None : MainCommand::KirogiToggle;
    case 4:
        return s.regEnabled ? MainCommand::ShowRegFrm : MainCommand::None;
    case 5:
        return s.modEnabled ? MainCommand::ShowModFrm : MainCommand::None;
    case 6:
        return MainCommand::ShowSearchFrm;
    case 7:
        return s.labShown ? MainCommand::LabConvert : MainCommand::ConvPron;
    case 9:
        return MainCommand::Transfer;
    case 10:
        return MainCommand::StepReport;
    case 11:
        return s.MicroImeFlg ? MainCommand::None : MainCommand::JamoToggle;
    case 12:
        return MainCommand::Quit;
    default:
        return MainCommand::None;
    }
}

} // namespace kirogi
