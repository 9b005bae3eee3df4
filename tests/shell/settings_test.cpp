/*
 * Tests settings kept as lines of key,value ending in CRLF. RngText writes one line per key in the
 * order of RngKeys. ReadRngText parses raw bytes, and a byte order mark chooses the encoding.
 * ReadRngFile and WriteRngFile do the same through the file Kirogi6.rng in a folder. The helpers
 * valueOf and withLine let each case inspect or replace one line of that text. RestoresGeometry
 * decides from a screen size whether the stored window position is used.
 */
#include "shell/settings.h"

#include "engine/text_codec.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <climits>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>

namespace kirogi {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using test::readFile;
using test::writeFile;

// Every key with its initial value, one CRLF-terminated line each, in RngKeys order; the tests
// edit copies of it line by line.
const std::string kDefaultText = "UsrMainFont,\"Malgun Gothic\"\r\n"
                                 "UsrIPAFont,\"Segoe UI\"\r\n"
                                 "MainFrmLeft,-1\r\n"
                                 "MainFrmTop,-1\r\n"
                                 "MainFrmWidth,-1\r\n"
                                 "MainFrmHeight,-1\r\n"
                                 "PCon1Height,0\r\n"
                                 "Panel8Width,0\r\n"
                                 "LV1Column0Wd,-1\r\n"
                                 "LV1Column1Wd,-1\r\n"
                                 "LV1Column2Wd,-1\r\n"
                                 "LV1Column3Wd,-1\r\n"
                                 "LV1Column4Wd,-1\r\n"
                                 "LV1Column5Wd,-1\r\n"
                                 "UsrMainFontSize,18\r\n"
                                 "IPATransFontSize,11\r\n"
                                 "FolRadIndex,0\r\n"
                                 "sFolRadIndex,1\r\n"
                                 "SearchComboIndex,3\r\n"
                                 "TransIndex,0\r\n"
                                 "MainRestoreFlg,1\r\n"
                                 "DokoMaruFlg,1\r\n"
                                 "EiwaFlg,0\r\n"
                                 "KanaFlg,0\r\n"
                                 "AutoPasteFlg,1\r\n"
                                 "NarrowFontFlg,1\r\n"
                                 "BoldFlg,0\r\n"
                                 "TransClearFlg,0\r\n"
                                 "PasteSlowFlg,0\r\n"
                                 "LastVisibleFlg,0\r\n"
                                 "ResetInputFlg,1\r\n"
                                 "RegClearFlg,1\r\n"
                                 "ShowHintFlg,1\r\n"
                                 "RandomFlg,1\r\n"
                                 "HorBarFlg,0\r\n"
                                 "MicroIMEFlg,0\r\n"
                                 "YHangulFlg,1\r\n"
                                 "Geki_h_Flg,1\r\n"
                                 "HFstMuonFlg,0\r\n"
                                 "Ji_Flg,1\r\n"
                                 "DV_S_Flg,1\r\n"
                                 "RMHTsuFlg,1\r\n";

// The value a settings object writes for key.
std::string valueOf(const Settings& s, std::string_view key) {
    const std::string text = s.RngText();
    const std::string prefix = "\r\n" + std::string(key) + ",";
    // Putting "\r\n" in front lets the first line match the same prefix as every other line.
    const std::size_t at = ("\r\n" + text).find(prefix);
    if (at == std::string::npos) return "<missing>";
    // at counts in the prefixed text, so the 2 is taken back. Example: for text "A,1\r\nB,2\r\n"
    // and key B, the prefix sits at 5, and start is 5 + 4 - 2 = 7, the '2'.
    const std::size_t start = at + prefix.size() - 2;
    return text.substr(start, text.find("\r\n", start) - start);
}

// text with the line of key replaced by key,value.
std::string withLine(const std::string& text, std::string_view key, const std::string& value) {
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start) + 2;
        std::string line = text.substr(start, end - start);
        // The comma in the prefix keeps a key from matching a longer key that starts with the same
        // letters.
        if (line.starts_with(std::string(key) + ","))
            line = std::string(key) + "," + value + "\r\n";
        out += line;
        start = end;
    }
    return out;
}

TEST(Settings, DefaultsAreWrittenAsFortyTwoLinesInTableOrder) {
    EXPECT_EQ(Settings().RngText(), kDefaultText);
    Settings s;
    s.KanaFlg = true;
    s.MainFrmLeft = 12;
    // InitVars puts the changed fields back to their initial values, so the text matches the
    // defaults again.
    s.InitVars();
    EXPECT_EQ(s.RngText(), kDefaultText);
}

// Every key reads into its own variable: changing one line of the file
// changes exactly that line of what the object writes back (nothing for the
// two keys that are only written).
TEST(Settings, EveryKeyReadsIntoItsOwnVariable) {
    for (const RngKey& k : RngKeys()) {
        std::string value;
        // Each value differs from the key's initial value: a quoted font name for text keys, the
        // opposite flag, and 7 for the rest, which no numeric key starts with. Otherwise an
        // ignored line could not be told from a read one.
        switch (k.rule) {
        case RngRule::Text:
            value = "\"Noto Sans CJK KR\"";
            break;
        case RngRule::Flag:
            value = std::get<bool>(k.initial) ? "0" : "1";
            break;
        default:
            value = "7";
            break;
        }
        Settings s;
        s.ReadRngText(withLine(kDefaultText, k.key, value));
        const std::string expected =
            k.rule == RngRule::WriteOnly ? kDefaultText : withLine(kDefaultText, k.key, value);
        EXPECT_EQ(s.RngText(), expected) << k.key;
    }
}

TEST(Settings, FileWrittenAndReadBackRestoresEveryReadValue) {
    test::TempHome home;
    Settings written;
    written.UsrMainFont = u"맑은 고딕, \"Bold\"";
    written.UsrIPAFont = u"Noto Sans";
    // Consecutive values make each field distinct, so a value read into the wrong field shows.
    // LV1Column5Wd is the twelfth and gets 111.
    int n = 100;
    for (int* v :
         {&written.MainFrmLeft, &written.MainFrmTop, &written.MainFrmWidth, &written.MainFrmHeight,
          &written.PCon1Height, &written.Panel8Width, &written.LV1Column0Wd, &written.LV1Column1Wd,
          &written.LV1Column2Wd, &written.LV1Column3Wd, &written.LV1Column4Wd,
          &written.LV1Column5Wd, &written.UsrMainFontSize, &written.IPATransFontSize,
          &written.SearchComboIndex, &written.TransIndex})
        *v = n++;
    // A negative left edge and indexes near the top of their range also have to survive the round
    // trip.
    written.MainFrmLeft = -5;
    written.FolRadIndex = 16;
    written.sFolRadIndex = 17;
    written.MainRestoreFlg = false;
    written.KanaFlg = true;
    written.MicroImeFlg = true;
    written.engine.RMHTsuFlg = false;
    written.engine.HFstMuonFlg = true;
    // WriteRngFile reports success with an empty error, while ReadRngFile returns true on success.
    ASSERT_FALSE(written.WriteRngFile(home.root));
    EXPECT_EQ(readFile(home.root / "Kirogi6.rng"), written.RngText());

    Settings read;
    ASSERT_TRUE(read.ReadRngFile(home.root));
    // PCon1Height and Panel8Width are written only.
    Settings expected = written;
    expected.PCon1Height = 0;
    expected.Panel8Width = 0;
    EXPECT_EQ(read.RngText(), expected.RngText());
    // A font name holding a comma and quotes comes back whole, so writing quotes it and doubles
    // its quotes.
    EXPECT_EQ(read.UsrMainFont, u"맑은 고딕, \"Bold\"");
    EXPECT_EQ(read.LV1Column5Wd, 111);
    EXPECT_FALSE(read.engine.RMHTsuFlg);
    EXPECT_TRUE(read.engine.HFstMuonFlg);
}

TEST(Settings, AFlagMissingFromTheFileIsFalse) {
    std::string text = kDefaultText;
    // Cutting the text at the last key drops only that flag line; the flags and numbers before it
    // are still read.
    text.erase(text.find("RMHTsuFlg"));
    Settings s;
    s.ReadRngText(text);
    EXPECT_FALSE(s.engine.RMHTsuFlg);
    EXPECT_TRUE(s.engine.DV_S_Flg);
    EXPECT_EQ(s.UsrMainFontSize, 18);
}

TEST(Settings, LinesAreAppliedByTheRulesOfTheirKind) {
    struct Case {
        const char* file;
        const char* key;
        const char* expected; // as written back
    };
    // Read over values that differ from the defaults, so that "kept" and
    // "reset" show.
    const Case cases[] = {
        {"MainFrmLeft,abc", "MainFrmLeft", "-1"},
        {"MainFrmLeft,", "MainFrmLeft", "50"},
        {"MainFrmWidth,99999999999", "MainFrmWidth", "-1"},
        {"MainFrmWidth,-300", "MainFrmWidth", "-300"},
        {"MainFrmTop , 40", "MainFrmTop", "40"},
        {"\t  MainFrmTop,\"40\"", "MainFrmTop", "40"},
        {"MainFrmTop,10\r\nMainFrmTop,20", "MainFrmTop", "10"},
        {"MainFrmTop,10,5\r\nMainFrmTop,20", "MainFrmTop", "20"},
        {"MainFrmTop,1 0", "MainFrmTop", "50"},
        {"UsrMainFontSize,abc", "UsrMainFontSize", "24"},
        {"UsrMainFontSize,12", "UsrMainFontSize", "12"},
        {"UsrMainFontSize,0x10", "UsrMainFontSize", "24"},
        {"UsrMainFont,Malgun Gothic", "UsrMainFont", "\"Noto Sans\""},
        {"UsrMainFont,\"Noto Serif CJK KR\"", "UsrMainFont", "\"Noto Serif CJK KR\""},
        {"UsrMainFont,\"\"", "UsrMainFont", "\"Noto Sans\""},
        {"UsrMainFont,", "UsrMainFont", "\"Noto Sans\""},
        {"UsrMainFont,DejaVu", "UsrMainFont", "\"DejaVu\""},
        {"UsrMainFont,\"A \"\"B\"\" C\"", "UsrMainFont", "\"A \"\"B\"\" C\""},
        {"UsrMainFont,\"Unclosed Name", "UsrMainFont", "\"Unclosed Name\""},
        {"kanaflg,1", "KanaFlg", "0"},
        {"KanaFlg,1", "KanaFlg", "1"},
        {"KanaFlg,\"1\"", "KanaFlg", "1"},
        {"KanaFlg,true", "KanaFlg", "0"},
        {"KanaFlg,01", "KanaFlg", "0"},
        {"KanaFlg,1,", "KanaFlg", "0"},
        {"KanaFlg,1\rMainFrmTop,40", "KanaFlg", "1"},
        {"KanaFlg,1\rMainFrmTop,40", "MainFrmTop", "40"},
        {"PCon1Height,300", "PCon1Height", "0"},
        {"FolRadIndex,17", "FolRadIndex", "17"},
        {"FolRadIndex,18", "FolRadIndex", "0"},
        {"FolRadIndex,-1", "FolRadIndex", "0"},
        {"FolRadIndex,abc", "FolRadIndex", "5"},
        {"sFolRadIndex,99", "sFolRadIndex", "1"},
    };
    // The cases show each kind has its own rules. A text number resets a position to -1 but keeps
    // a font size. Only an exact 1 sets a flag. Out-of-range folder indexes go to their initial
    // value. Keys are case-sensitive. A line with three fields or an empty value is passed over.
    // The first usable line of a key wins, and a lone CR also ends a line.
    for (const Case& c : cases) {
        Settings s;
        s.MainFrmLeft = 50;
        s.MainFrmTop = 50;
        s.MainFrmWidth = 50;
        s.UsrMainFontSize = 24;
        s.UsrMainFont = u"Noto Sans";
        s.KanaFlg = true;
        s.FolRadIndex = 5;
        s.ReadRngText(c.file);
        EXPECT_EQ(valueOf(s, c.key), c.expected) << c.file;
    }
}

TEST(Settings, ByteOrderMarkSelectsTheEncoding) {
    const std::u16string text = u"UsrMainFont,\"맑은 고딕\"\r\nKanaFlg,1\r\n";
    std::string le = "\xFF\xFE", be = "\xFE\xFF";
    // The UTF-16 bytes are built by hand in both byte orders, each behind its byte order mark.
    for (char16_t c : text) {
        le += static_cast<char>(c & 0xFF), le += static_cast<char>(c >> 8);
        be += static_cast<char>(c >> 8), be += static_cast<char>(c & 0xFF);
    }
    const std::string utf8 = U8(text);
    // UTF-8 is read with or without its mark. le plus one stray byte shows that an odd trailing
    // byte does not spoil the lines before it.
    for (const std::string& bytes : {utf8, "\xEF\xBB\xBF" + utf8, le, be, le + "\x41"}) {
        Settings s;
        s.ReadRngText(bytes);
        EXPECT_EQ(s.UsrMainFont, u"맑은 고딕");
        EXPECT_TRUE(s.KanaFlg);
    }
}

TEST(Settings, SplitCommaTextFollowsTheCommaTextRule) {
    using V = std::vector<std::u16string>;
    const std::pair<std::u16string, V> cases[] = {
        {u"a,b", {u"a", u"b"}},
        {u"  \"x y\" , z  ", {u"x y", u"z"}},
        {u"a,,b", {u"a", u"", u"b"}},
        {u"a,", {u"a", u""}},
        {u"a, ", {u"a"}},
        {u"a b", {u"a", u"b"}},
        {u"\"a\"\"b\"c", {u"a\"b", u"c"}},
        {u"\"open, end", {u"open, end"}},
        {u"", {}},
        {u"a,b,c,d,e", {u"a", u"b", u"c"}},
    };
    // With 2 the result stops after three fields, as the last case shows. A comma followed only by
    // spaces adds no empty field, while a bare trailing comma does. Outside quotes a space also
    // separates fields.
    for (const auto& [line, fields] : cases)
        EXPECT_EQ(SplitCommaText(line, 2), fields) << U8(line);

    // The first line has three fields and is passed over, a lone LF ends a line, and of the usable
    // lines the first wins, so "A,4" is not read.
    EXPECT_EQ(GetRngInfo(RngLines("A,1,2\r\nA,3\nA,4"), u"A"), u"3");
    EXPECT_EQ(GetRngInfo(RngLines("A,1,2\r\n"), u"A"), u"");
    EXPECT_EQ(GetRngInfo(RngLines(std::string("A,b\0,c", 6)), u"A"), u"b"); // a NUL ends the line
}

// What any damaged file gives: the defaults, with every flag off because no
// flag line could be read.
std::string defaultsWithoutFlags() {
    std::string text = kDefaultText;
    // Only the flag lines change: every flag is written as 0 when none of them could be read.
    for (const RngKey& k : RngKeys())
        if (k.rule == RngRule::Flag) text = withLine(text, k.key, "0");
    return text;
}

TEST(Settings, DamagedFilesGiveDefaultsWhereValuesAreUnusable) {
    // A fixed seed makes the noise the same on every run.
    std::mt19937 random(20240601);
    std::string noise(1 << 16, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    const std::string nuls(1 << 20, '\0');
    std::string manyFields = "UsrMainFont,";
    for (int i = 0; i < 2'000'000; ++i)
        manyFields += "a,";
    // The inputs are random bytes, a megabyte of NULs, a font line with two million fields, and a
    // UTF-16 mark followed by one lone byte. None of them yields a usable line.
    for (const std::string& bytes : {noise, nuls, manyFields, std::string("\xFF\xFE\x41")}) {
        Settings s;
        s.ReadRngText(bytes);
        EXPECT_EQ(s.RngText(), defaultsWithoutFlags());
    }
}

TEST(Settings, HugeAndRepetitiveFilesStillYieldTheirUsableLines) {
    // 10 MB of one line, then usable lines.
    Settings big;
    // The 10 MiB line must not stop the reader from reaching the lines after it.
    big.ReadRngText(std::string(10 << 20, 'x') + "\r\nMainFrmTop,40\r\nKanaFlg,1\r\n");
    EXPECT_EQ(big.MainFrmTop, 40);
    EXPECT_TRUE(big.KanaFlg);

    // 10,000 lines of one key: the first counts.
    std::string repeated = "MainFrmTop,7\r\n";
    for (int i = 0; i < 9999; ++i)
        repeated += "MainFrmTop,8\r\n";
    Settings dup;
    dup.ReadRngText(repeated);
    EXPECT_EQ(dup.MainFrmTop, 7);

    // A NUL ends its line; the rest of the file is read.
    Settings nul;
    // The s suffix keeps the embedded NULs in the string; a plain literal would end at the first
    // one. "Bold\0Flg,1" is cut to "Bold", so BoldFlg is not set. "MainFrmTop,40\0,3" ends before
    // ",3" and so has two fields.
    nul.ReadRngText("KanaFlg,1\0junk\r\nBold\0Flg,1\r\nMainFrmTop,40\0,3\r\n"s);
    EXPECT_TRUE(nul.KanaFlg);
    EXPECT_FALSE(nul.BoldFlg);
    EXPECT_EQ(nul.MainFrmTop, 40);
}

TEST(Settings, UnreadableFilesLeaveTheValuesAlone) {
    test::TempHome home;
    Settings s;
    s.KanaFlg = true;
    // The read fails when the file is missing, when Kirogi6.rng is a directory and when it is a
    // FIFO. Each time KanaFlg keeps the true set before.
    EXPECT_FALSE(s.ReadRngFile(home.root / "missing"));
    fs::create_directories(home.root / "dir" / "Kirogi6.rng");
    EXPECT_FALSE(s.ReadRngFile(home.root / "dir"));
    fs::create_directories(home.root / "fifo");
    ASSERT_EQ(::mkfifo((home.root / "fifo" / "Kirogi6.rng").c_str(), 0600), 0);
    EXPECT_FALSE(s.ReadRngFile(home.root / "fifo")); // and does not hang
    EXPECT_TRUE(s.KanaFlg);
}

TEST(Settings, StoredGeometryIsRestoredOnlyWhenItFitsTheScreen) {
    struct Case {
        int left, top, width, height;
        bool restore;
        bool expected;
    };
    // The screen is 1024 by 768. 223 + 800 = 1023 fits and 224 + 800 = 1024 does not; the same
    // holds for tops 167 and 168 with height 600. A zero edge, a width of -1 or a cleared restore
    // flag also refuse. INT_MAX + INT_MAX, which would overflow an int, still refuses.
    const Case cases[] = {
        {10, 20, 800, 600, true, true},           {0, 20, 800, 600, true, false},
        {10, 0, 800, 600, true, false},           {10, 20, -1, 600, true, false},
        {10, 20, 800, 600, false, false},         {224, 20, 800, 600, true, false},
        {223, 167, 800, 600, true, true},         {223, 168, 800, 600, true, false},
        {INT_MAX, 20, INT_MAX, 600, true, false},
    };
    for (const Case& c : cases) {
        Settings s;
        s.MainFrmLeft = c.left, s.MainFrmTop = c.top, s.MainFrmWidth = c.width;
        s.MainFrmHeight = c.height, s.MainRestoreFlg = c.restore;
        EXPECT_EQ(RestoresGeometry(s, 1024, 768), c.expected) << c.left << "," << c.top;
    }
}

} // namespace
} // namespace kirogi
