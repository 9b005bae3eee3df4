// The persisted options: user choices, the main window's geometry and the
// word list's column widths, kept in the settings file "Kirogi6.rng" of the
// system folder. One key table drives the defaults, reading and writing.
#pragma once

#include "engine/comma_text.h"
#include "engine/options.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

namespace kirogi {

inline constexpr std::string_view kRngFileName = "Kirogi6.rng";

struct Settings {
    Settings() { InitVars(); }

    std::u16string UsrMainFont;
    std::u16string UsrIPAFont;
    int MainFrmLeft = 0;
    int MainFrmTop = 0;
    int MainFrmWidth = 0;
    int MainFrmHeight = 0;
    int PCon1Height = 0;
    int Panel8Width = 0;
    int LV1Column0Wd = 0;
    int LV1Column1Wd = 0;
    int LV1Column2Wd = 0;
    int LV1Column3Wd = 0;
    int LV1Column4Wd = 0;
    int LV1Column5Wd = 0;
    int UsrMainFontSize = 0;
    int IPATransFontSize = 0;
    int FolRadIndex = 0;
    int sFolRadIndex = 0;
    int SearchComboIndex = 0;
    int TransIndex = 0;
    bool MainRestoreFlg = false;
    bool DokoMaruFlg = false;
    bool EiwaFlg = false;
    bool KanaFlg = false;
    bool AutoPasteFlg = false;
    bool NarrowFontFlg = false;
    bool BoldFlg = false;
    bool TransClearFlg = false;
    bool PasteSlowFlg = false;
    bool LastVisibleFlg = false;
    bool ResetInputFlg = false;
    bool RegClearFlg = false;
    bool ShowHintFlg = false;
    bool RandomFlg = false;
    bool HorBarFlg = false;
    bool MicroImeFlg = false;
    bool YHangulFlg = false;
    // The pronunciation flags, as the engine takes them.
    EngineOptions engine;

    // Every persisted value to its default.
    void InitVars();

    // Applies the settings file's bytes over the current values (see the
    // key table for what each kind of value does with missing or bad text).
    void ReadRngText(std::string_view bytes);
    // Reads "Kirogi6.rng" of sysFolder; false (values unchanged) when the
    // file does not exist or cannot be read.
    bool ReadRngFile(const std::filesystem::path& sysFolder);

    // The file's bytes: all 42 keys in table order, UTF-8, CR LF after each.
    std::string RngText() const;
    // Replaces "Kirogi6.rng" of sysFolder atomically; the old file stays
    // intact on failure.
    std::error_code WriteRngFile(const std::filesystem::path& sysFolder) const;
};

// How a value read from the file is applied.
enum class RngRule {
    Text,        // taken when not empty
    Geometry,    // decimal integer when not empty; -1 when it does not parse
    Number,      // decimal integer when not empty; kept when it does not parse
    FolderIndex, // as Number; a value outside 0 to 17 gives the default
    Flag,        // always assigned: true exactly for "1" (a missing key is false)
    WriteOnly,   // written, never read
};

struct RngKey {
    std::string_view key;
    RngRule rule;
    std::variant<std::u16string Settings::*, int Settings::*, bool Settings::*,
                 bool EngineOptions::*>
        member;
    std::variant<std::u16string_view, int, bool> initial;
};

inline constexpr std::size_t kRngKeyCount = 42;

// The key table, in file order.
const std::array<RngKey, kRngKeyCount>& RngKeys();

// The pronunciation option kept under key (case-sensitive); nullptr when key
// is not one of the pronunciation options' keys.
bool EngineOptions::*EngineOptionOf(std::string_view key);

// The file's lines: decoded by byte-order mark (UTF-8, UTF-16 LE or BE),
// else as UTF-8 with U+FFFD for bad bytes; split at CR LF, CR or LF.
std::vector<std::u16string> RngLines(std::string_view bytes);

// The value of key: the second field of the first line that splits into
// exactly two fields, the first being key (case-sensitive); else empty.
std::u16string GetRngInfo(const std::vector<std::u16string>& lines, std::u16string_view key);

inline int GetBoolValue(bool flag) {
    return flag ? 1 : 0;
}
inline bool SetBoolValue(std::u16string_view text) {
    return text == u"1";
}

// Whether the stored main window geometry goes on a screen of this size: all
// four values positive, the window ending inside the screen, and restoring
// switched on. Otherwise the window is centred.
bool RestoresGeometry(const Settings& s, int screenWidth, int screenHeight);

} // namespace kirogi
