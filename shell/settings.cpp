/*
 * Defines the key table behind Settings and the reading and writing built on it. Each RngKey pairs
 * a file key and a parsing rule with a pointer to the member it fills, in Settings or in its
 * EngineOptions. InitVars, ReadRngText and RngText all walk this one table, so a single entry
 * gives a value its default, its parsing and its output.
 */
#include "shell/settings.h"

#include "engine/text_codec.h"
#include "shell/atomic_file.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace fs = std::filesystem;

namespace kirogi {
namespace {

// A settings file is a few kilobytes; anything past this is not read.
constexpr std::size_t kMaxRngBytes = 16u << 20;

// Each helper fixes the rule that suits the member type: text always gives Text, flag and
// engineFlag always give Flag, and number takes the rule it is given.
constexpr RngKey text(std::string_view key, std::u16string Settings::*member,
                      std::u16string_view initial) {
    return {key, RngRule::Text, member, initial};
}
constexpr RngKey number(std::string_view key, RngRule rule, int Settings::*member, int initial) {
    return {key, rule, member, initial};
}
constexpr RngKey flag(std::string_view key, bool Settings::*member, bool initial) {
    return {key, RngRule::Flag, member, initial};
}
constexpr RngKey engineFlag(std::string_view key, bool EngineOptions::*member, bool initial) {
    return {key, RngRule::Flag, member, initial};
}

using S = Settings;
using E = EngineOptions;
constexpr RngRule kGeo = RngRule::Geometry;
constexpr RngRule kNum = RngRule::Number;
constexpr RngRule kFolder = RngRule::FolderIndex;
constexpr RngRule kWriteOnly = RngRule::WriteOnly;

// The 42 entries are in the order RngText writes them, and the keys are written as spelled here,
// so MicroIMEFlg is the key for MicroImeFlg. Geometry defaults of -1 are never accepted by
// RestoresGeometry, and the two WriteOnly widths keep their 0.
constexpr std::array<RngKey, kRngKeyCount> kKeys = {
    text("UsrMainFont", &S::UsrMainFont, u"Malgun Gothic"),
    text("UsrIPAFont", &S::UsrIPAFont, u"Segoe UI"),
    number("MainFrmLeft", kGeo, &S::MainFrmLeft, -1),
    number("MainFrmTop", kGeo, &S::MainFrmTop, -1),
    number("MainFrmWidth", kGeo, &S::MainFrmWidth, -1),
    number("MainFrmHeight", kGeo, &S::MainFrmHeight, -1),
    number("PCon1Height", kWriteOnly, &S::PCon1Height, 0),
    number("Panel8Width", kWriteOnly, &S::Panel8Width, 0),
    number("LV1Column0Wd", kGeo, &S::LV1Column0Wd, -1),
    number("LV1Column1Wd", kGeo, &S::LV1Column1Wd, -1),
    number("LV1Column2Wd", kGeo, &S::LV1Column2Wd, -1),
    number("LV1Column3Wd", kGeo, &S::LV1Column3Wd, -1),
    number("LV1Column4Wd", kGeo, &S::LV1Column4Wd, -1),
    number("LV1Column5Wd", kGeo, &S::LV1Column5Wd, -1),
    number("UsrMainFontSize", kNum, &S::UsrMainFontSize, 18),
    number("IPATransFontSize", kNum, &S::IPATransFontSize, 11),
    number("FolRadIndex", kFolder, &S::FolRadIndex, 0),
    number("sFolRadIndex", kFolder, &S::sFolRadIndex, 1),
    number("SearchComboIndex", kNum, &S::SearchComboIndex, 3),
    number("TransIndex", kNum, &S::TransIndex, 0),
    flag("MainRestoreFlg", &S::MainRestoreFlg, true),
    flag("DokoMaruFlg", &S::DokoMaruFlg, true),
    flag("EiwaFlg", &S::EiwaFlg, false),
    flag("KanaFlg", &S::KanaFlg, false),
    flag("AutoPasteFlg", &S::AutoPasteFlg, true),
    flag("NarrowFontFlg", &S::NarrowFontFlg, true),
    flag("BoldFlg", &S::BoldFlg, false),
    flag("TransClearFlg", &S::TransClearFlg, false),
    flag("PasteSlowFlg", &S::PasteSlowFlg, false),
    flag("LastVisibleFlg", &S::LastVisibleFlg, false),
    flag("ResetInputFlg", &S::ResetInputFlg, true),
    flag("RegClearFlg", &S::RegClearFlg, true),
    flag("ShowHintFlg", &S::ShowHintFlg, true),
    flag("RandomFlg", &S::RandomFlg, true),
    flag("HorBarFlg", &S::HorBarFlg, false),
    flag("MicroIMEFlg", &S::MicroImeFlg, false),
    flag("YHangulFlg", &S::YHangulFlg, true),
    engineFlag("Geki_h_Flg", &E::Geki_h_Flg, true),
    engineFlag("HFstMuonFlg", &E::HFstMuonFlg, false),
    engineFlag("Ji_Flg", &E::Ji_Flg, true),
    engineFlag("DV_S_Flg", &E::DV_S_Flg, true),
    engineFlag("RMHTsuFlg", &E::RMHTsuFlg, true),
};

// A decimal integer with an optional sign that fits 32 bits.
std::optional<int> parseInt(std::u16string_view s) {
    // More than 32 code units cannot be a 32-bit number, and anything outside ASCII is refused
    // before the narrowing cast below.
    if (s.empty() || s.size() > 32) return std::nullopt;
    std::string ascii;
    for (char16_t c : s) {
        if (c > 0x7F) return std::nullopt;
        ascii += static_cast<char>(c);
    }
    // from_chars does not accept a leading '+', so it is skipped here by hand.
    std::size_t first = ascii[0] == '+' ? 1 : 0;
    int value = 0;
    const char* end = ascii.data() + ascii.size();
    const auto [p, ec] = std::from_chars(ascii.data() + first, end, value);
    // Rejects overflow, trailing text and a second sign: "+42" gives 42 and "-7" gives -7, but
    // "2147483648", "12a" and "+-7" give nothing.
    if (ec != std::errc() || p != end || first == ascii.size() || (first == 1 && ascii[1] == '-'))
        return std::nullopt;
    return value;
}

// Empty text, which ReadRngText passes for a missing key, leaves Text, Geometry and Number values
// unchanged but sets a flag to false.
void apply(Settings& s, const RngKey& k, std::u16string_view value) {
    switch (k.rule) {
    case RngRule::Text:
        if (!value.empty()) s.*std::get<std::u16string Settings::*>(k.member) = value;
        break;
    case RngRule::Geometry:
        // Example: "abc" gives -1, the value that stops the stored geometry from being restored.
        if (!value.empty()) s.*std::get<int Settings::*>(k.member) = parseInt(value).value_or(-1);
        break;
    case RngRule::Number:
    case RngRule::FolderIndex:
        if (const auto v = parseInt(value)) {
            int n = *v;
            // Example: "18" read for sFolRadIndex falls back to its default of 1, and "-1" read
            // for FolRadIndex gives 0.
            if (k.rule == RngRule::FolderIndex && (n < 0 || n > 17)) n = std::get<int>(k.initial);
            s.*std::get<int Settings::*>(k.member) = n;
        }
        break;
    case RngRule::Flag:
        if (auto* m = std::get_if<bool Settings::*>(&k.member))
            s.** m = SetBoolValue(value);
        else
            s.engine.*std::get<bool EngineOptions::*>(k.member) = SetBoolValue(value);
        break;
    case RngRule::WriteOnly:
        break;
    }
}

// A string value between double quotes. A quote inside is doubled so the
// reader gets it back, and line breaks or NULs, which would cut the line,
// become blanks.
std::string quotedValue(std::u16string_view value) {
    // Example: a"b is written as "a""b", and the result is converted to UTF-8.
    std::u16string out = u"\"";
    for (char16_t c : value) {
        if (c == u'"')
            out += u"\"\"";
        else if (c == 0 || c == u'\r' || c == u'\n')
            out += u' ';
        else
            out += c;
    }
    out += u'"';
    return U8(out);
}

} // namespace

const std::array<RngKey, kRngKeyCount>& RngKeys() {
    return kKeys;
}

// A linear search of the table. Only entries that point into EngineOptions can match, so the key
// of a Settings flag gives nullptr.
bool EngineOptions::*EngineOptionOf(std::string_view key) {
    for (const RngKey& k : kKeys)
        if (auto* m = std::get_if<bool EngineOptions::*>(&k.member); m && k.key == key) return *m;
    return nullptr;
}

void Settings::InitVars() {
    for (const RngKey& k : kKeys) {
        // Dispatches on the member's type. Each entry's initial must hold the matching alternative
        // (string view, int or bool), or std::get throws.
        if (auto* m = std::get_if<std::u16string Settings::*>(&k.member))
            this->** m = std::get<std::u16string_view>(k.initial);
        else if (auto* m = std::get_if<int Settings::*>(&k.member))
            this->** m = std::get<int>(k.initial);
        else if (auto* m = std::get_if<bool Settings::*>(&k.member))
            this->** m = std::get<bool>(k.initial);
        else
            engine.*std::get<bool EngineOptions::*>(k.member) = std::get<bool>(k.initial);
    }
}

std::vector<std::u16string> RngLines(std::string_view bytes) {
    const std::u16string text = DecodeTextFile(bytes, Unmarked::Utf8);
    const std::vector<std::u16string_view> lines = SplitLines(text);
    // The views point into text, which is destroyed on return, so each line is copied into a
    // string of its own.
    return {lines.begin(), lines.end()};
}

// A NUL character ends a settings line.
static std::u16string_view beforeNul(std::u16string_view line) {
    return line.substr(0, line.find(u'\0'));
}

std::u16string GetRngInfo(const std::vector<std::u16string>& lines, std::u16string_view key) {
    for (const std::u16string& line : lines) {
        // The line is cut at a NUL before splitting, as in ReadRngText, so both find the same
        // value.
        std::vector<std::u16string> f = SplitCommaText(beforeNul(line), 2);
        if (f.size() == 2 && f[0] == key) return std::move(f[1]);
    }
    return {};
}

void Settings::ReadRngText(std::string_view bytes) {
    // One pass over the lines: the first usable line of each key gives its
    // value, as GetRngInfo would find it, in time linear in the file.
    static const std::unordered_map<std::u16string, std::size_t> index = [] {
        // Built once, on first use, from the table's keys widened to UTF-16; it maps each key to
        // its table position.
        std::unordered_map<std::u16string, std::size_t> m;
        for (std::size_t i = 0; i < kKeys.size(); ++i)
            m.emplace(U16(kKeys[i].key), i);
        return m;
    }();
    std::array<std::optional<std::u16string>, kRngKeyCount> values;
    const std::u16string text = DecodeTextFile(bytes, Unmarked::Utf8);
    for (const std::u16string_view line : SplitLines(text)) {
        std::vector<std::u16string> f = SplitCommaText(beforeNul(line), 2);
        if (f.size() != 2) continue;
        const auto it = index.find(f[0]);
        // Only the first line for a key fills its slot, and lines with unknown keys are skipped,
        // so a repeated key keeps its first value.
        if (it != index.end() && !values[it->second]) values[it->second] = std::move(f[1]);
    }
    // Every key is applied in table order, with an empty value for any key the file lacks.
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        apply(*this, kKeys[i], values[i].value_or(u""));
}

bool Settings::ReadRngFile(const fs::path& sysFolder) {
    std::string bytes;
    if (ReadFileBytes(sysFolder / kRngFileName, bytes, kMaxRngBytes)) return false;
    ReadRngText(bytes);
    return true;
}

std::string Settings::RngText() const {
    std::string out;
    // Example lines: UsrMainFont,"Malgun Gothic" then MainFrmLeft,-1 and, for a set flag,
    // MainRestoreFlg,1, each ended by CR LF.
    for (const RngKey& k : kKeys) {
        out += k.key;
        out += ',';
        if (auto* m = std::get_if<std::u16string Settings::*>(&k.member))
            out += quotedValue(this->**m);
        else if (auto* m = std::get_if<int Settings::*>(&k.member))
            out += std::to_string(this->**m);
        else if (auto* m = std::get_if<bool Settings::*>(&k.member))
            out += std::to_string(GetBoolValue(this->**m));
        else
            out += std::to_string(GetBoolValue(engine.*std::get<bool EngineOptions::*>(k.member)));
        out += "\r\n";
    }
    return out;
}

std::error_code Settings::WriteRngFile(const fs::path& sysFolder) const {
    return WriteFileAtomic(sysFolder / kRngFileName, RngText());
}

bool RestoresGeometry(const Settings& s, int screenWidth, int screenHeight) {
    // Widened to 64 bits so that left + width cannot overflow when both are near the int maximum.
    const std::int64_t left = s.MainFrmLeft, top = s.MainFrmTop;
    const std::int64_t width = s.MainFrmWidth, height = s.MainFrmHeight;
    // The bounds are strict, so a window at left 0 or one touching the screen edge is centred.
    // Example: on a 1920-wide screen, left 100 with width 800 ends at 900 and passes; left 1200
    // ends at 2000 and fails.
    return s.MainRestoreFlg && left > 0 && top > 0 && width > 0 && height > 0 &&
           left + width < screenWidth && top + height < screenHeight;
}

} // namespace kirogi
