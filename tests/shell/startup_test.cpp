// The folder tree, the data-version check and the first-run installation.
#include "engine/text_codec.h"
#include "shell/data_version.h"
#include "shell/folders.h"
#include "shell/install.h"
#include "shell/settings.h"

#include "temp_home.h"

#include <gtest/gtest.h>

#include <cctype>

namespace kirogi {
namespace {

namespace fs = std::filesystem;
using Kind = RecordingMessageBoxes::Kind;
using test::readFile;
using test::writeFile;

// A user with empty folders and a small shipped data folder.
class Startup : public ::testing::Test {
protected:
    // Ships two tables, a Tbl subfolder that must not be copied, Class0 books with one file each
    // in bookA and bookS and an empty bookG, and a Class1 book file that must not be installed.
    void SetUp() override {
        base.dataHome = home.root / "data";
        base.documents = home.root / "home" / "Documents";
        base.program = home.root / "prog";
        writeFile(base.program / "Tbl" / "KRspecial.txt", "shipped list");
        writeFile(base.program / "Tbl" / "NInsert.txt", "shipped list 2");
        fs::create_directories(base.program / "Tbl" / "subfolder");
        writeFile(base.program / "Shelf" / "Class0" / "bookA" / "words.utx", "shipped words");
        writeFile(base.program / "Shelf" / "Class0" / "bookS" / "sentences.utx",
                  "shipped sentences");
        fs::create_directories(base.program / "Shelf" / "Class0" / "bookG");
        writeFile(base.program / "Shelf" / "Class1" / "bookA" / "other.utx", "not installed");
    }

    // Builds the folder tree under base; warnings are recorded in boxes, so tests read their text
    // and kind.
    Folders start() { return SetFolderVars(base, boxes); }

    // Joins every shown text with '|', used only to print the warnings when a size check fails.
    std::u16string warnings() const {
        std::u16string all;
        for (const auto& b : boxes.shown)
            all += b.text + u"|";
        return all;
    }

    test::TempHome home;
    BaseFolders base;
    RecordingMessageBoxes boxes;
};

TEST_F(Startup, FirstStartCreatesTheTreeInstallsAndWritesTheMarker) {
    const Folders f = start();
    EXPECT_EQ(f.SysFolder, home.root / "data" / "Norvale" / "Kirogi" / "Sys");
    EXPECT_EQ(f.UsrTblFolder, home.root / "data" / "Norvale" / "Kirogi" / "Tbl");
    EXPECT_EQ(f.UsrFolder, base.documents / "Norvale" / "Kirogi");
    EXPECT_EQ(f.UsrTextFolder, f.UsrFolder / "usr");
    EXPECT_EQ(f.HelpFolder, base.program / "help");
    // Index 16 maps to Class5/bookG: there are three books per class in the order bookA, bookG,
    // bookS, so 16 / 3 = 5 and 16 % 3 = 1. Index 18 is past the 18 book folders and yields an
    // empty path.
    EXPECT_EQ(f.ClassFolder(16), f.UsrFolder / "Class5" / "bookG");
    EXPECT_EQ(f.ClassFolder(18), fs::path());
    for (int i = 0; i < 18; ++i)
        EXPECT_TRUE(fs::is_directory(f.ClassFolder(i))) << i;
    for (const fs::path& p : {f.SysFolder, f.UsrTblFolder, f.UsrTextFolder})
        EXPECT_TRUE(fs::is_directory(p)) << p;
    EXPECT_TRUE(boxes.shown.empty());

    // On the first check there is no marker, so the shipped files are installed and Leaf108.txt is
    // written in the system folder.
    EXPECT_EQ(CheckDataVersion(f, boxes), DataCheck::Installed);
    EXPECT_EQ(readFile(f.UsrTblFolder / "KRspecial.txt"), "shipped list");
    EXPECT_EQ(readFile(f.UsrTblFolder / "NInsert.txt"), "shipped list 2");
    // Only plain files from Tbl are copied; its subfolder is not.
    EXPECT_FALSE(fs::exists(f.UsrTblFolder / "subfolder"));
    EXPECT_EQ(readFile(f.UsrFolder / "Class0" / "bookA" / "words.utx"), "shipped words");
    EXPECT_EQ(readFile(f.UsrFolder / "Class0" / "bookS" / "sentences.utx"), "shipped sentences");
    // Only Class0 books are installed; the Class1 file stays behind.
    EXPECT_FALSE(fs::exists(f.UsrFolder / "Class1" / "bookA" / "other.utx"));
    EXPECT_TRUE(fs::is_regular_file(f.SysFolder / "Leaf108.txt"));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Startup, SecondStartInstallsNothing) {
    Folders f = start();
    ASSERT_EQ(CheckDataVersion(f, boxes), DataCheck::Installed);
    writeFile(f.UsrTblFolder / "KRspecial.txt", "edited by the user");
    fs::remove(f.UsrFolder / "Class0" / "bookA" / "words.utx");
    writeFile(f.UsrTblFolder / "special2.txt", "kept");

    // With the marker present nothing is copied or deleted: the edited table, the deleted book and
    // the extra table all survive.
    f = start();
    EXPECT_EQ(CheckDataVersion(f, boxes), DataCheck::Current);
    EXPECT_EQ(readFile(f.UsrTblFolder / "KRspecial.txt"), "edited by the user");
    EXPECT_FALSE(fs::exists(f.UsrFolder / "Class0" / "bookA" / "words.utx"));
    EXPECT_TRUE(fs::exists(f.UsrTblFolder / "special2.txt"));
}

// An older data version: tables are replaced, the user's own books of the
// same name are not, every other marker and the obsolete files go.
TEST_F(Startup, AnOlderMarkerIsReplaced) {
    const Folders f = start();
    // Of these, Leaf107.txt, Leaf.txt, Leaf99999.txt and Ondalix.rng are removed, while
    // leaf107.txt, Leaf107.TXT and Kirogi6.rng survive, as the sorted listing below shows.
    for (const char* name : {"Leaf107.txt", "Leaf.txt", "Leaf99999.txt", "leaf107.txt",
                             "Leaf107.TXT", "Ondalix.rng", "Kirogi6.rng"})
        writeFile(f.SysFolder / name, "old");
    // A folder with a marker-like name is left in place.
    fs::create_directories(f.SysFolder / "Leaf100.txt");
    for (const char* name : {"special1A.txt", "special1B.txt", "special2.txt", "KRspecial.txt"})
        writeFile(f.UsrTblFolder / name, "old");
    writeFile(f.UsrFolder / "Class0" / "bookA" / "words.utx", "the user's own book");

    EXPECT_EQ(CheckDataVersion(f, boxes), DataCheck::Installed);
    std::vector<std::string> sys, tbl;
    for (const auto& e : fs::directory_iterator(f.SysFolder))
        sys.push_back(e.path().filename());
    for (const auto& e : fs::directory_iterator(f.UsrTblFolder))
        tbl.push_back(e.path().filename());
    std::sort(sys.begin(), sys.end());
    std::sort(tbl.begin(), tbl.end());
    // The new marker Leaf108.txt is the only file added to the system folder.
    EXPECT_EQ(sys, (std::vector<std::string>{"Kirogi6.rng", "Leaf100.txt", "Leaf107.TXT",
                                             "Leaf108.txt", "leaf107.txt"}));
    // special1A, special1B and special2 are removed, KRspecial is overwritten and NInsert is
    // added.
    EXPECT_EQ(tbl, (std::vector<std::string>{"KRspecial.txt", "NInsert.txt"}));
    EXPECT_EQ(readFile(f.UsrTblFolder / "KRspecial.txt"), "shipped list");
    // Tables are written over, books are not: the user's file with the shipped name keeps its own
    // text.
    EXPECT_EQ(readFile(f.UsrFolder / "Class0" / "bookA" / "words.utx"), "the user's own book");
}

TEST(DataVersion, LeafFileNameFollowsTheDigitRule) {
    // Dots are dropped and the digits are joined, padded on the right with zeros to three digits
    // and read as a number. So 0.8 gives 080, shown as 80, and 9.5 gives 950. Four digits pass as
    // they are. Five or more digits, no digits at all, or any other character give Leaf999.txt.
    const std::pair<const char*, const char*> cases[] = {
        {"10.8", "Leaf108.txt"},  {"9.5", "Leaf950.txt"},       {"1.0.2", "Leaf102.txt"},
        {"7", "Leaf700.txt"},     {"0.8", "Leaf80.txt"},        {"1.2.3.4", "Leaf1234.txt"},
        {"12345", "Leaf999.txt"}, {"1.2.3.4.5", "Leaf999.txt"}, {"", "Leaf999.txt"},
        {"...", "Leaf999.txt"},   {"1.x", "Leaf999.txt"},
    };
    for (const auto& [version, name] : cases)
        EXPECT_EQ(MakeLeafFileName(version), name) << version;
    // With no argument the current version gives Leaf108.txt, the marker the other tests expect.
    EXPECT_EQ(MakeLeafFileName(), "Leaf108.txt");
}

TEST_F(Startup, FoldersThatCannotBeCreatedAreReportedOneByOne) {
    // A file where a folder belongs blocks it.
    writeFile(base.documents / "Norvale" / "Kirogi" / "Class2", "");
    // A file at the data home's Norvale/Kirogi path blocks both the Sys and Tbl folders below it.
    writeFile(base.dataHome / "Norvale" / "Kirogi", "");
    const Folders f = start();
    const std::u16string class2 = U16((f.UsrFolder / "Class2").string());
    // The three Class2 books come first, in the order bookA, bookG, bookS, then the system folder
    // and the table folder.
    ASSERT_EQ(boxes.shown.size(), 5u) << U8(warnings());
    EXPECT_EQ(boxes.shown[0].text, class2 + u"/bookAフォルダが作れませんでした。");
    EXPECT_EQ(boxes.shown[1].text, class2 + u"/bookGフォルダが作れませんでした。");
    EXPECT_EQ(boxes.shown[2].text, class2 + u"/bookSフォルダが作れませんでした。");
    EXPECT_EQ(boxes.shown[3].text, u"システムフォルダが作れませんでした。");
    EXPECT_EQ(boxes.shown[4].text, u"テーブルフォルダが作れませんでした。");
    for (const auto& b : boxes.shown)
        EXPECT_EQ(b.kind, Kind::Warning);
    // Index 9 is Class3/bookA, the first book after the three blocked Class2 books (indexes 6 to
    // 8), so creation goes on past a failure.
    EXPECT_TRUE(fs::is_directory(f.ClassFolder(9)));
    EXPECT_TRUE(fs::is_directory(f.UsrTextFolder));

    // The start goes on; without a system folder the installation is simply
    // repeated next time.
    boxes.shown.clear();
    // The check still reports Installed, but with no system folder no marker can be written, so
    // the next start installs again.
    EXPECT_EQ(CheckDataVersion(f, boxes), DataCheck::Installed);
    EXPECT_FALSE(fs::exists(f.SysFolder / "Leaf108.txt"));
}

// A file that cannot be installed: the user is told, no marker is written,
// and the next start installs again.
TEST_F(Startup, AFailedInstallationIsReportedAndRetried) {
    const Folders f = start();
    // A non-empty folder at the NInsert.txt path keeps the copy from writing that file.
    fs::create_directories(f.UsrTblFolder / "NInsert.txt" / "blocker");
    EXPECT_EQ(CheckDataVersion(f, boxes), DataCheck::Failed);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Kind::Warning);
    EXPECT_NE(boxes.shown[0].text.find(U16((f.UsrTblFolder / "NInsert.txt").string())),
              std::u16string::npos);
    EXPECT_FALSE(fs::exists(f.SysFolder / "Leaf108.txt"));
    // The other table is still copied, so one failed file does not stop the rest.
    EXPECT_EQ(readFile(f.UsrTblFolder / "KRspecial.txt"), "shipped list");

    // remove_all is needed because the blocking folder has content.
    fs::remove_all(f.UsrTblFolder / "NInsert.txt");
    EXPECT_EQ(CheckDataVersion(f, boxes), DataCheck::Installed);
    EXPECT_TRUE(fs::exists(f.SysFolder / "Leaf108.txt"));
}

TEST_F(Startup, CopyingRespectsOverwriteAndNeedsBothFolders) {
    const fs::path from = base.program / "Tbl", to = home.root / "to";
    // A missing target folder copies nothing and is not created.
    EXPECT_EQ(DirCopyFiles2(from, to, true).copied, 0); // no target folder
    EXPECT_FALSE(fs::exists(to));
    // A missing source folder also copies nothing.
    EXPECT_EQ(DirCopyFiles2(home.root / "none", from, true).copied, 0);

    writeFile(to / "KRspecial.txt", "mine");
    // Without overwrite the existing KRspecial.txt is skipped, so only NInsert.txt counts and the
    // report is still ok. The subfolder is never counted, which is why overwriting gives 2.
    CopyReport kept = DirCopyFiles2(from, to, false);
    EXPECT_TRUE(kept.ok());
    EXPECT_EQ(kept.copied, 1);
    EXPECT_EQ(readFile(to / "KRspecial.txt"), "mine");
    EXPECT_EQ(DirCopyFiles2(from, to, true).copied, 2);
    EXPECT_EQ(readFile(to / "KRspecial.txt"), "shipped list");

    // Reinstalling the samples replaces the user's copies.
    const Folders f = start();
    writeFile(f.UsrFolder / "Class0" / "bookA" / "words.utx", "changed");
    // InstallSample overwrites the user's copies, unlike the first-run install seen in
    // AnOlderMarkerIsReplaced.
    EXPECT_TRUE(InstallSample(f).ok());
    EXPECT_EQ(readFile(f.UsrFolder / "Class0" / "bookA" / "words.utx"), "shipped words");
}

TEST(Folders, BaseFoldersFollowTheXdgSettings) {
    test::TempHome home;
    const fs::path h = home.root / "home";
    const fs::path dirs = home.root / "config" / "user-dirs.dirs";
    // No file content gives ~/Documents, and other keys are ignored. A trailing slash and CR LF
    // are stripped, quotes are optional and the last assignment wins. A relative path or
    // unreadable bytes fall back to ~/Documents. The explicit length 11 keeps the leading NUL
    // byte, which would otherwise end the string at once.
    const std::pair<std::string, fs::path> cases[] = {
        {"", h / "Documents"},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n",
         h / "Docs"},
        {"XDG_DOCUMENTS_DIR=\"/srv/papers/\"\r\n", "/srv/papers"},
        {"XDG_DOCUMENTS_DIR=$HOME/plain\n", h / "plain"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/a\"\nXDG_DOCUMENTS_DIR=\"$HOME/b\"\n", h / "b"},
        {"XDG_DOCUMENTS_DIR=\"relative\"\n", h / "Documents"},
        {std::string("\0\xff\xfe garbage", 11), h / "Documents"},
    };
    for (const auto& [text, expected] : cases) {
        writeFile(dirs, text);
        EXPECT_EQ(BaseFoldersFromEnvironment().documents, expected) << text;
    }

    // TempHome points XDG_DATA_HOME at root/data.
    EXPECT_EQ(BaseFoldersFromEnvironment().dataHome, home.root / "data");
    home.set("XDG_DATA_HOME", "relative/data");
    // A relative XDG_DATA_HOME is ignored in favour of ~/.local/share.
    EXPECT_EQ(BaseFoldersFromEnvironment().dataHome, h / ".local" / "share");
    home.unset("XDG_CONFIG_HOME");
    // With XDG_CONFIG_HOME unset, user-dirs.dirs is read from ~/.config.
    writeFile(h / ".config" / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/FromHome\"\n");
    EXPECT_EQ(BaseFoldersFromEnvironment().documents, h / "FromHome");

    // KIROGI_DATA_DIR replaces the program folder, and the default table folder follows it.
    home.set("KIROGI_DATA_DIR", home.root / "shipped");
    EXPECT_EQ(BaseFoldersFromEnvironment().program, home.root / "shipped");
    EXPECT_EQ(DefaultTableFolder(), home.root / "shipped" / "Tbl");
}

// The shipped sample books are word books a reader accepts: UTF-16 LE with
// byte-order mark, CR LF, three header lines with a known type, and word lines
// of six quoted fields with the Korean and the meaning filled in.
TEST(ShippedData, SampleWordBooksAreWellFormed) {
    const fs::path shelf = fs::path(KIROGI_SOURCE_DATA_DIR) / "Shelf" / "Class0";
    for (const char* book : {"bookA", "bookG", "bookS"}) {
        int files = 0;
        for (const auto& e : fs::directory_iterator(shelf / book)) {
            ++files;
            SCOPED_TRACE(e.path().string());
            EXPECT_EQ(e.path().extension(), ".utx");
            const std::string bytes = readFile(e.path());
            ASSERT_TRUE(bytes.starts_with("\xFF\xFE"));
            ASSERT_EQ(bytes.size() % 2, 0u);
            std::u16string text;
            // Bytes after the two-byte mark are paired low byte first into code units; the
            // even-size check above keeps bytes[i + 1] in range.
            for (std::size_t i = 2; i < bytes.size(); i += 2)
                text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                              static_cast<unsigned char>(bytes[i + 1]) << 8);
            ASSERT_TRUE(text.ends_with(u"\r\n"));
            std::vector<std::u16string> lines;
            // Because the text ends in CR LF, find never returns npos here; each pass takes one
            // line and skips the two separator units.
            for (std::size_t at = 0; at < text.size();) {
                const std::size_t end = text.find(u"\r\n", at);
                lines.push_back(text.substr(at, end - at));
                // A lone CR or LF inside a line fails here.
                EXPECT_EQ(lines.back().find_first_of(u"\r\n"), std::u16string::npos);
                at = end + 2;
            }
            // Three header lines plus at least ten word lines.
            ASSERT_GE(lines.size(), 13u);
            // The third header line names the book type.
            EXPECT_TRUE(lines[2] == u"語彙力増強" || lines[2] == u"空欄補充" ||
                        lines[2] == u"作文問題");
            for (std::size_t i = 3; i < lines.size(); ++i) {
                const auto fields = SplitCommaText(lines[i], 7);
                ASSERT_EQ(fields.size(), 6u) << U8(lines[i]);
                EXPECT_FALSE(fields[0].empty());
                EXPECT_FALSE(fields[3].empty());
                // The sixth field must be empty, which the line's trailing ,"" also shows.
                EXPECT_TRUE(fields[5].empty());
                EXPECT_TRUE(lines[i].starts_with(u"\"") && lines[i].ends_with(u",\"\""));
            }
        }
        // Each book folder holds exactly one .utx file.
        EXPECT_EQ(files, 1) << book;
    }
}

// The step report is UTF-16, and a browser reads a linked style sheet in the
// page's encoding unless the sheet names its own: without "@charset" as its
// very first bytes (no byte-order mark before it) every rule is lost.
TEST(ShippedData, EveryStyleSheetNamesItsCharset) {
    int sheets = 0;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(KIROGI_SOURCE_DATA_DIR))) {
        std::string ext = e.path().extension().string();
        // The extension is lowered so .CSS files are checked too.
        for (char& c : ext)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!e.is_regular_file() || ext != ".css") continue;
        ++sheets;
        const std::string bytes = readFile(e.path());
        // Both LF and CR LF line ends are accepted after the rule.
        EXPECT_TRUE(bytes.starts_with("@charset \"UTF-8\";\n") ||
                    bytes.starts_with("@charset \"UTF-8\";\r\n"))
            << e.path() << " starts with " << bytes.substr(0, 40);
    }
    // Fails if the walk found no sheet, so a wrong data path cannot pass with nothing checked.
    EXPECT_GT(sheets, 0) << "no style sheet under " << KIROGI_SOURCE_DATA_DIR;
}

} // namespace
} // namespace kirogi
