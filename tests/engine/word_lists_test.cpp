#include "engine/pronun.h"
#include "engine/text_codec.h"
#include "engine/comma_text.h"
#include "engine/word_lists.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace kirogi {
namespace {

namespace fs = std::filesystem;

std::string Utf16Bytes(std::u16string_view s, bool bigEndian = false) {
    std::string out;
    for (char16_t c : s) {
        const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    }
    return out;
}

std::string Le(std::string_view utf8) {
    return Utf16Bytes(U16(utf8));
}
std::string LeBom(std::string_view utf8) {
    return "\xFF\xFE" + Le(utf8);
}

// Fields for readable failures: <1><지 않><x>; no fields at all show as "".
std::string Show(const std::vector<std::u16string>& fields) {
    std::string out;
    for (const auto& f : fields)
        out += "<" + U8(f) + ">";
    return out;
}

std::string Show(const std::vector<ListEntry>& entries) {
    std::string out;
    for (const ListEntry& e : entries)
        out += (out.empty() ? "" : " / ") + Show(e);
    return out;
}

TEST(WordListLine, SplitsFieldsByCommasBlanksAndQuotes) {
    struct Case {
        const char* line;
        const char* want;
    } cases[] = {
        {"1,A,B", "<1><A><B>"},
        // A space inside a pattern needs quotes; without them it separates.
        {"1,\"지 않\",\"|지 않\"", "<1><지 않><|지 않>"},
        {"1, 지 않, |지 않", "<1><지><않><|지><않>"},
        {"1,\"a,b\",c", "<1><a,b><c>"},
        {"1,\"say \"\"hi\"\"\",x", "<1><say \"hi\"><x>"},
        {"\"\"\"\"", "<\">"},
        {"\"\"", "<>"},
        {"  \t1 ,  A\t,B  ", "<1><A><B>"},
        {"\x01\x1F"
         "1\x02"
         "A",
         "<1><A>"},
        {"1,,B", "<1><><B>"},
        {",", "<><>"},
        // Only a comma that is the very last character adds a field.
        {"1,A,", "<1><A><>"},
        {"1,A, ", "<1><A>"},
        // A closing quote ends the field even without a separator after it.
        {"\"a\"b,c", "<a><b><c>"},
        // A quote that is never closed takes the rest of the line.
        {"1,\"open, still", "<1><open, still>"},
        {"1,\"a\"\"", "<1><a\">"},
        {"1,\"", "<1><>"},
        // A quote inside an unquoted field is an ordinary character.
        {"1,a\"b,c", "<1><a\"b><c>"},
        {"", ""},
        {" \t ", ""},
    };
    for (const auto& c : cases) {
        const auto fields = SplitCommaText(U16(c.line));
        EXPECT_EQ(Show(fields), c.want) << c.line;
    }
}

TEST(WordListParse, AcceptsOnlySwitchedOnLinesWithEnoughFields) {
    struct Case {
        ListId id;
        const char* text;
        const char* want;
    } cases[] = {
        {ListId::KRspecial, "1,A,B", "<1><A><B>"},
        {ListId::KRspecial, "0,A,B", ""},
        {ListId::KRspecial, "1,A", ""},
        {ListId::KRspecial, "1,A,", "<1><A><>"},
        {ListId::KRspecial, "1,A,B,extra", "<1><A><B><extra>"},
        {ListId::KRspecial, "2,A,B", ""},
        {ListId::KRspecial, "01,A,B", ""},
        {ListId::KRspecial, "1A,B,C", ""},
        {ListId::KRspecial, "\"1\",A,B", "<1><A><B>"},
        {ListId::KRspecial, "  1 , A , B", "<1><A><B>"},
        {ListId::KRspecial, "// 1,A,B", ""},
        {ListId::KoyuSusi, "2,A,B", "<2><A><B>"},
        {ListId::KoyuSusi, "1,A,B", "<1><A><B>"},
        {ListId::KoyuSusi, "3,A,B", ""},
        {ListId::VowelWord, "1,아이", "<1><아이>"},
        {ListId::VowelWord, "1", ""},
        {ListId::HFstNeedHada, "1,생각하다", "<1><생각하다>"},
        {ListId::NouonKanjigo, "1,발달", "<1><발달>"},
        {ListId::JyosiGobi, "1,에서", "<1><에서>"},
        {ListId::NouonRFuture, "1,할", ""},
        // Entries keep file order; lines that are off leave no gap.
        {ListId::TempProtect, "1,a,b\n0,c,d\n\n1,\"e f\",g\n", "<1><a><b> / <1><e f><g>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Show(ParseWordList(LeBom(c.text), c.id)), c.want)
            << ListFileName(c.id) << ": " << c.text;
    }
}

TEST(WordListParse, ReadsEveryEncodingAndLineEnd) {
    const char* want = "<1><가><나> / <1><\"다 라\"><마>";
    const std::u16string lines[] = {u"1,가,나", u"1,\"\"\"다 라\"\"\",마"};
    for (const char16_t* eol : {u"\r\n", u"\n", u"\r"}) {
        std::u16string text = lines[0] + eol + lines[1];
        for (const bool trailing : {false, true}) {
            if (trailing) text += eol;
            const std::string encodings[] = {
                Utf16Bytes(text),
                "\xFF\xFE" + Utf16Bytes(text),
                "\xFE\xFF" + Utf16Bytes(text, true),
                "\xEF\xBB\xBF" + U8(text),
            };
            for (std::size_t k = 0; k < std::size(encodings); ++k) {
                EXPECT_EQ(Show(ParseWordList(encodings[k], ListId::KRspecial)), want)
                    << "encoding " << k << ", line end " << U8(eol).size();
            }
        }
    }
    // Two line ends in a row make an empty line between entries, which is
    // skipped, but a CR LF pair is one line end, and a lone CR is one too.
    EXPECT_EQ(Show(ParseWordList(Le("1,a,b\r1,c,d\n\r1,e,f"), ListId::KRspecial)),
              "<1><a><b> / <1><c><d> / <1><e><f>");
}

TEST(WordListParse, DecodesWithoutLosingCodeUnits) {
    // An odd last byte is dropped; a lone surrogate passes unchanged.
    EXPECT_EQ(DecodeListText(std::string("1\0,\0X\0Z", 7)), u"1,X");
    const std::u16string lone = u"1,\xD800,\xDC00x";
    EXPECT_EQ(DecodeListText(Utf16Bytes(lone)), lone);
    EXPECT_EQ(DecodeListText("\xFE\xFF" + Utf16Bytes(lone, true)), lone);
    const auto entries = ParseWordList(Utf16Bytes(lone), ListId::KRspecial);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0][1], std::u16string(1, u'\xD800'));
    // A byte-order mark alone, or nothing at all, is an empty list.
    for (const char* bytes : {"", "\xFF\xFE", "\xFE\xFF", "\xEF\xBB\xBF", "\xFF"}) {
        EXPECT_EQ(DecodeListText(bytes), u"");
        EXPECT_TRUE(ParseWordList(bytes, ListId::KRspecial).empty());
    }
}

// Random code units (surrogates, controls, quotes, commas, line ends and
// Hangul over-represented) survive encoding as UTF-16 LE and decoding; every
// other byte string is read without a fault, and whatever it yields obeys the
// acceptance rule. The test also runs under AddressSanitizer.
TEST(WordListParse, SurvivesHugeLines) {
    auto utf16 = [](const std::u16string& s) {
        std::string b("\xFF\xFE", 2);
        for (char16_t c : s) b += static_cast<char>(c & 0xFF), b += static_cast<char>(c >> 8);
        return b;
    };
    std::u16string longLine = u"1,가," + std::u16string(5'000'000, u'나') + u"\r\n1,다,라\r\n";
    const auto a = ParseWordList(utf16(longLine), ListId::NInsert);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0][2].size(), 5'000'000u);
    EXPECT_EQ(a[1][1], u"다");

    std::u16string manyFields = u"1";
    for (int i = 0; i < 100'000; ++i) manyFields += u",x";
    manyFields += u"\n0,y,z\n1,p,q";
    const auto b = ParseWordList(utf16(manyFields), ListId::NInsert);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].size(), 100'001u);
    EXPECT_EQ(b[1][2], u"q");
}

TEST(WordListParse, SurvivesRandomAndMutatedInput) {
    std::mt19937 rng(20240611);
    const char16_t interesting[] = {u'"',   u',',   u' ',   u'\t', u'\r',   u'\n',
                                    u'1',   u'2',   u'0',   u'\0', u'\x01', 0xD800,
                                    0xDFFF, 0xFEFF, 0xFFFE, u'가', u'ㄹ',   u'|'};
    const auto randomText = [&](std::size_t len) {
        std::u16string s;
        for (std::size_t i = 0; i < len; ++i) {
            s += rng() % 3 ? interesting[rng() % std::size(interesting)]
                           : static_cast<char16_t>(rng() & 0xFFFF);
        }
        return s;
    };
    const auto checkEntries = [](const std::vector<ListEntry>& entries, ListId id) {
        for (const ListEntry& e : entries) {
            ASSERT_GE(e.size(), ListMinFields(id));
            ASSERT_TRUE(e[0] == u"1" || (id == ListId::KoyuSusi && e[0] == u"2"));
        }
    };
    const std::string seeds[] = {
        LeBom("1,\"지 않\",\"|지 않\"\r\n0,a,b\r\n1,\"x\"\"y\",z,\r\n"),
        "\xFE\xFF" + Utf16Bytes(u"1,a,b\n2,c,d\n", true),
        "\xEF\xBB\xBF"
        "1,가,나\r\n1,\"다,라\",마",
    };
    for (int round = 0; round < 3000; ++round) {
        const std::u16string text = randomText(rng() % 64);
        ASSERT_EQ(DecodeListText("\xFF\xFE" + Utf16Bytes(text)), text);

        std::string bytes;
        switch (round % 3) {
        case 0: // raw random bytes, odd lengths included
            for (std::size_t n = rng() % 80; n > 0; --n)
                bytes += static_cast<char>(rng());
            break;
        case 1: // a valid list with bytes flipped, cut or inserted
            bytes = seeds[rng() % std::size(seeds)];
            for (int m = 1 + rng() % 4; m > 0 && !bytes.empty(); --m) {
                const std::size_t at = rng() % bytes.size();
                switch (rng() % 3) {
                case 0:
                    bytes[at] = static_cast<char>(rng());
                    break;
                case 1:
                    bytes.erase(at, 1 + rng() % 3);
                    break;
                default:
                    bytes.insert(at, 1, static_cast<char>(rng()));
                    break;
                }
            }
            break;
        default: // random code units, with or without a mark
            bytes = (rng() % 2 ? "\xFF\xFE" : "") + Utf16Bytes(text);
            break;
        }
        for (std::size_t k = 0; k < kListCount; ++k) {
            const auto id = static_cast<ListId>(k);
            checkEntries(ParseWordList(bytes, id), id);
        }
    }
}

// A table folder in a fresh temporary directory, removed afterwards.
class WordListFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / (std::string("kirogi_lists_") + info->name() + "_" +
                                            std::to_string(std::random_device{}()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    void write(ListId id, const std::string& bytes) {
        std::ofstream(dir_ / ListFileName(id), std::ios::binary | std::ios::trunc) << bytes;
    }

    fs::path dir_;
};

TEST_F(WordListFolder, RereadsAFileWhenItsSizeOrTimeChanges) {
    WordLists lists(dir_);
    write(ListId::KRspecial, LeBom("1,가,나\r\n"));
    lists.refresh();
    EXPECT_EQ(Show(lists.entries(ListId::KRspecial)), "<1><가><나>");

    // A longer file.
    write(ListId::KRspecial, LeBom("1,가,나\r\n1,다,라\r\n"));
    lists.refresh();
    EXPECT_EQ(Show(lists.entries(ListId::KRspecial)), "<1><가><나> / <1><다><라>");

    // Same size and the old time: where the folder is watched the next
    // refresh hears of the edit; a size-and-time check cannot see it, but a
    // forced read does.
    const fs::path file = lists.path(ListId::KRspecial);
    const auto oldTime = fs::last_write_time(file);
    write(ListId::KRspecial, LeBom("1,마,바\r\n1,사,아\r\n"));
    fs::last_write_time(file, oldTime);
    lists.refresh();
    if (FolderWatch().start(dir_)) {
        EXPECT_EQ(Show(lists.entries(ListId::KRspecial)), "<1><마><바> / <1><사><아>");
    }
    lists.refresh(true);
    EXPECT_EQ(Show(lists.entries(ListId::KRspecial)), "<1><마><바> / <1><사><아>");

    // Same size, new time.
    write(ListId::KRspecial, LeBom("0,마,바\r\n1,자,차\r\n"));
    fs::last_write_time(file, oldTime + std::chrono::seconds(5));
    lists.refresh();
    EXPECT_EQ(Show(lists.entries(ListId::KRspecial)), "<1><자><차>");

    // Deleted: empty. Created again: read.
    fs::remove(file);
    lists.refresh();
    EXPECT_TRUE(lists.entries(ListId::KRspecial).empty());
    write(ListId::KRspecial, LeBom("1,카,타"));
    lists.refresh();
    EXPECT_EQ(Show(lists.entries(ListId::KRspecial)), "<1><카><타>");
}

TEST_F(WordListFolder, MissingAndUnreadableFilesAreEmptyLists) {
    write(ListId::VowelWord, LeBom("1,아이\r\n"));
    fs::create_directory(dir_ / ListFileName(ListId::KRspecial)); // not a file
    WordLists lists(dir_);
    lists.set(ListId::KRspecial, {{u"1", u"x", u"y"}});
    lists.refresh();
    for (std::size_t k = 0; k < kListCount; ++k) {
        const auto id = static_cast<ListId>(k);
        EXPECT_EQ(lists.entries(id).empty(), id != ListId::VowelWord) << ListFileName(id);
    }
    // Once it becomes a readable file, the next refresh reads it.
    fs::remove(dir_ / ListFileName(ListId::KRspecial));
    write(ListId::KRspecial, LeBom("1,가,나"));
    lists.refresh();
    EXPECT_EQ(Show(lists.entries(ListId::KRspecial)), "<1><가><나>");

    WordLists nowhere(dir_ / "absent");
    nowhere.set(ListId::VowelWord, {{u"1", u"아이"}});
    nowhere.refresh();
    EXPECT_TRUE(nowhere.entries(ListId::VowelWord).empty());
}

TEST_F(WordListFolder, WithoutAFolderKeepsWhatWasSet) {
    WordLists lists;
    lists.set(ListId::RieulGokan, {{u"1", u"알", u"알다"}});
    lists.refresh();
    lists.refresh(true);
    EXPECT_EQ(Show(lists.entries(ListId::RieulGokan)), "<1><알><알다>");
}

// An edited list takes effect at the engine's next conversion.
TEST_F(WordListFolder, EngineSeesAnEditedListAtTheNextConversion) {
    Engine engine(dir_);
    EXPECT_EQ(U8(engine.GetPronun(true, u"5㎞").mid), "5㎞");
    write(ListId::KRspecial, LeBom("1,㎞,킬로미터\r\n"));
    EXPECT_EQ(U8(engine.GetPronun(true, u"5㎞").mid), "5킬로미터");
    write(ListId::KRspecial, LeBom("0,㎞,킬로미터\r\n"));
    fs::last_write_time(engine.lists().path(ListId::KRspecial),
                        fs::file_time_type::clock::now() + std::chrono::seconds(5));
    EXPECT_EQ(U8(engine.GetPronun(true, u"5㎞").mid), "5㎞");
}


// However a list is changed, the next refresh reads the new entries, also
// when the lists are not looked at one by one on every refresh.
TEST_F(WordListFolder, EveryWayOfChangingAListReachesTheNextRefresh) {
    const fs::path outside = dir_.string() + "_outside";
    fs::create_directories(outside);
    struct Change {
        const char* what;
        std::function<void(const fs::path& file)> apply;
    };
    int round = 0;
    const auto entry = [&] { return LeBom("1,가,나" + std::to_string(round) + "\r\n"); };
    const auto put = [](const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
    };
    const std::vector<Change> changes = {
        {"written in place", [&](const fs::path& f) { put(f, entry()); }},
        {"saved beside and renamed over",
         [&](const fs::path& f) {
             put(dir_ / "tmp.part", entry());
             fs::rename(dir_ / "tmp.part", f);
         }},
        {"a link to a file elsewhere, that file edited",
         [&](const fs::path& f) {
             fs::remove(f);
             put(outside / "target.txt", LeBom("1,x,y\r\n"));
             fs::create_symlink(outside / "target.txt", f);
             put(outside / "target.txt", entry());
         }},
        {"a second name elsewhere, written through it",
         [&](const fs::path& f) {
             fs::remove(f);
             put(f, LeBom("1,x,y\r\n"));
             fs::create_hard_link(f, outside / "other.txt");
             put(outside / "other.txt", entry());
         }},
        {"the folder replaced by another at its path",
         [&](const fs::path& f) {
             fs::rename(dir_, dir_.string() + "_old");
             fs::create_directories(dir_);
             put(f, entry());
         }},
    };
    WordLists lists(dir_);
    const fs::path file = lists.path(ListId::KRspecial);
    put(file, LeBom("1,x,y\r\n"));
    for (const Change& c : changes) {
        lists.refresh();
        ++round;
        c.apply(file);
        lists.refresh();
        EXPECT_EQ(Show(lists.entries(ListId::KRspecial)), "<1><가><나" + std::to_string(round) + ">")
            << c.what;
        // Nothing changed since: the same entries again.
        lists.refresh();
        EXPECT_EQ(Show(lists.entries(ListId::KRspecial)), "<1><가><나" + std::to_string(round) + ">")
            << c.what;
        fs::remove_all(outside / "other.txt");
    }
    std::error_code ec;
    fs::remove_all(outside, ec);
    fs::remove_all(dir_.string() + "_old", ec);
}

} // namespace
} // namespace kirogi
