/*
 * Tests the word book format functions: the quote and line-break escapes, question-type
 * normalisation, decoding and encoding. Each escape function is checked against a slow reference
 * that restarts its search after every replacement. Decoding is fed the same text as UTF-16 LE
 * with and without a mark, as UTF-16 BE, and as UTF-8 with and without a mark, and with three
 * kinds of line ends. Word lines are parsed, then encoded again to show which fields survive. The
 * shipped sample books must decode and then encode back to the same bytes.
 */
#include "wordbook/word_book_file.h"

#include "engine/text_codec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace kirogi {
namespace {

namespace fs = std::filesystem;

// The escapes as the file format defines them: replace the first hit, then
// search again from the start of the text.
std::u16string RestartReplace(std::u16string s, std::u16string_view from, std::u16string_view to) {
    // Each pass searches from the start again. For example, decoding "#$2#$222" finds "#$22" at
    // index 3 and gives "#$2\"2", which has no further hit.
    for (std::size_t hit; (hit = s.find(from)) != std::u16string::npos;)
        s.replace(hit, from.size(), to);
    return s;
}

// CR becomes #$0D first, then every LF is dropped. So CRLF ends up as one #$0D and a lone LF
// vanishes; for example, "x\r\ny" gives "x#$0Dy".
std::u16string RestartCRFilter(std::u16string s) {
    s = RestartReplace(std::move(s), u"\r", u"#$0D");
    return RestartReplace(std::move(s), u"\n", u"");
}

// All four one-pass escape functions must agree with the restarted reference on the same input.
void ExpectSameAsRestart(const std::u16string& s) {
    EXPECT_EQ(QuoteFilter(s), RestartReplace(s, u"\"", u"#$22")) << U8(s);
    EXPECT_EQ(QuoteDecoder(s), RestartReplace(s, u"#$22", u"\"")) << U8(s);
    EXPECT_EQ(CRFilter(s), RestartCRFilter(s)) << U8(s);
    EXPECT_EQ(CRDecoder(s), RestartReplace(s, u"#$0D", u"\r\n")) << U8(s);
}

// The hand-picked inputs put partial escapes next to or inside full ones, and cut escapes short at
// the end of the text.
TEST(WordBookEscapes, OnePassEqualsRestartedReplacement) {
    for (const char* s : {"", "a\"b", "\"\"", "#$22", "#$2#$222", "##$22$22", "#$22#$22", "#$0D",
                          "#$0#$0DD", "x\r\ny", "\r\r\n\n", "#$#$0D22", "#$2\"2",
                          "a#$22b#$0Dc\"\r\n", "#$2", "#$0", "$22", "#"})
        ExpectSameAsRestart(U16(s));

    // Random strings over the escapes' own characters, so hits are dense.
    const std::u16string alphabet = u"#$20D\"\r\na";
    // A fixed seed gives the same 5000 strings on every run, so a failure can be reproduced.
    std::mt19937 rng(14);
    for (int n = 0; n < 5000; ++n) {
        // Lengths run from 0 to 23.
        std::u16string s(rng() % 24, u' ');
        for (char16_t& c : s)
            c = alphabet[rng() % alphabet.size()];
        ExpectSameAsRestart(s);
    }
}

TEST(WordBookEscapes, FilterThenDecoderGivesBackTheText) {
    EXPECT_EQ(QuoteFilter(u"a\"b"), u"a#$22b");
    EXPECT_EQ(QuoteDecoder(u"a#$22b"), u"a\"b");
    // Each CR becomes #$0D and each LF is dropped. Decoding then turns #$0D into CRLF, so breaks
    // come back as CRLF whatever they were written as.
    EXPECT_EQ(CRFilter(u"x\r\ny\nz\r"), u"x#$0Dyz#$0D");
    EXPECT_EQ(CRDecoder(u"x#$0Dy"), u"x\r\ny");
    // Quotes round-trip exactly, even when the text already holds partial escapes such as "#$2".
    for (const char* s : {"a\"b", "#$2\"", "\"2", "#$\"22"})
        EXPECT_EQ(QuoteDecoder(QuoteFilter(U16(s))), U16(s)) << s;
}

TEST(WordBookTypes, NamesAreNormalised) {
    struct Case {
        const char* written;
        const char* name;
        const char* code;
    };
    // Unknown names fall back to 語彙力増強 with code VB. This includes empty text, "xyz" and a known
    // name with a trailing space. 単語理解 and the underscored names map onto the current names.
    for (const Case& c :
         {Case{"語彙力増強", "語彙力増強", "VB"}, Case{"単語理解", "語彙力増強", "VB"},
          Case{"Vocabulary_Building", "語彙力増強", "VB"}, Case{"", "語彙力増強", "VB"},
          Case{"xyz", "語彙力増強", "VB"}, Case{"空欄補充 ", "語彙力増強", "VB"},
          Case{"空欄補充", "空欄補充", "FB"}, Case{"Fill_in_the_Blank", "空欄補充", "FB"},
          Case{"作文問題", "作文問題", "CO"}, Case{"Composition", "作文問題", "CO"}}) {
        EXPECT_EQ(NormaliseQuestionType(U16(c.written)), U16(c.name)) << c.written;
        EXPECT_EQ(QuestionTypeCode(QuestionTypeOf(U16(c.written))), U16(c.code)) << c.written;
    }
}

// Writes each UTF-16 unit low byte first, after the FF FE mark unless mark is false.
std::string Utf16LE(std::u16string_view text, bool mark = true) {
    std::string out = mark ? "\xFF\xFE" : "";
    for (const char16_t c : text) {
        out += static_cast<char>(c & 0xFF);
        out += static_cast<char>(c >> 8);
    }
    return out;
}

// The same, but high byte first after the FE FF mark.
std::string Utf16BE(std::u16string_view text) {
    std::string out = "\xFE\xFF";
    for (const char16_t c : text) {
        out += static_cast<char>(c >> 8);
        out += static_cast<char>(c & 0xFF);
    }
    return out;
}

// Covers 3 line ends, with and without a final break, in 5 byte forms: 30 decodes that must all
// give the same book.
TEST(WordBookDecode, EncodingsAndLineEndsGiveTheSameBook) {
    const std::u16string body[] = {u"題", u"グループ", u"空欄補充",
                                   u"\"가\",\"b\",\"c\",\"d\",\"e\",\"\""};
    for (const char16_t* end : {u"\r\n", u"\r", u"\n"}) {
        for (const bool finalBreak : {true, false}) {
            std::u16string text;
            for (const std::u16string& line : body)
                text += line + end;
            // Drops the last line end, so the text ends right after the word line.
            if (!finalBreak) text.resize(text.size() - std::u16string_view(end).size());
            for (const std::string& bytes : {Utf16LE(text), Utf16LE(text, false), Utf16BE(text),
                                             "\xEF\xBB\xBF" + U8(text), U8(text)}) {
                const std::optional<TWordBook> book = DecodeWordBook(bytes);
                ASSERT_TRUE(book);
                EXPECT_EQ(book->Title, u"題");
                EXPECT_EQ(book->Group, u"グループ");
                EXPECT_EQ(book->Type, u"空欄補充");
                ASSERT_EQ(book->Words.size(), 1u);
                EXPECT_EQ(book->Words[0].Korean, u"가");
                EXPECT_EQ(book->Words[0].Notes, u"e");
            }
        }
    }
}

TEST(WordBookDecode, UnmarkedBytesAreUtf8OnlyWhenValidAndWithoutNul) {
    // "ab" as UTF-16 LE holds NULs; "\xC3\x28" is not UTF-8: both read as UTF-16 LE.
    EXPECT_EQ(DecodeWordBookText(std::string("a\0b\0", 4)), u"ab");
    // Read as UTF-16 LE, the two bytes make the single unit 0x28C3.
    EXPECT_EQ(DecodeWordBookText("\xC3\x28"), std::u16string(1, char16_t(0x28C3)));
    // Valid UTF-8 without NUL is read as UTF-8, with or without the EF BB BF mark.
    EXPECT_EQ(DecodeWordBookText("\xEA\xB0\x80"), u"가");
    EXPECT_EQ(DecodeWordBookText("\xEF\xBB\xBF\xEA\xB0\x80"), u"가");
}

TEST(WordBookDecode, WordLines) {
    const std::optional<TWordBook> book =
        DecodeWordBook(Utf16LE(u"T\r\nG\r\n単語理解\r\n"
                               u"\"a#$22b\",\"x#$0Dy\",\"k\",\"j\",\"n\",\"\"\r\n" // escapes
                               u"\"a\"\"b\",2,3,4,5,6\r\n" // doubled quote, unquoted fields
                               u"  1 , 2 ,3,4,5,6,7\r\n"   // 7 fields, blanks at commas
                               u"1,2,3,4,5\r\n"            // 5 fields
                               u"1,2,3,4,5,6,7,8\r\n"      // 8 fields
                               u"\r\n"                     // blank
                               u"1,2,3,4,5,\r\n"));        // comma at the end: 6 fields
    ASSERT_TRUE(book);
    EXPECT_EQ(book->Type, u"語彙力増強");
    // Of the seven word lines, four are kept. The lines with 5 and 8 fields and the blank line are
    // dropped. The trailing comma counts as an empty sixth field.
    ASSERT_EQ(book->Words.size(), 4u);
    EXPECT_EQ(book->Words[0].Korean, u"a\"b");
    // The quote escape is decoded on reading, but #$0D stays as written.
    EXPECT_EQ(book->Words[0].Extra, u"x#$0Dy");
    EXPECT_EQ(book->Words[1].Korean, u"a\"b");
    EXPECT_EQ(book->Words[1].Notes, u"5");
    // The sixth field is not kept, although the line held "6".
    EXPECT_EQ(book->Words[1].Reserved, u"");
    // Blanks around the commas are trimmed, so "  1 " gives "1".
    EXPECT_EQ(book->Words[2].Korean, u"1");
    EXPECT_EQ(book->Words[2].Notes, u"5");
    EXPECT_EQ(book->Words[3].Notes, u"5");

    // Encoding quotes every field, writes the sixth as empty and re-escapes quotes as #$22. It
    // writes the type under its current name and ends each line with CRLF.
    EXPECT_EQ(EncodeWordBook(*book), Utf16LE(u"T\r\nG\r\n語彙力増強\r\n"
                                             u"\"a#$22b\",\"x#$0Dy\",\"k\",\"j\",\"n\",\"\"\r\n"
                                             u"\"a#$22b\",\"2\",\"3\",\"4\",\"5\",\"\"\r\n"
                                             u"\"1\",\"2\",\"3\",\"4\",\"5\",\"\"\r\n"
                                             u"\"1\",\"2\",\"3\",\"4\",\"5\",\"\"\r\n"));
}

// Title, group and type lines are needed. Two lines are not enough, whether they end with a break
// or not.
TEST(WordBookDecode, FewerThanThreeLinesIsNoBook) {
    for (const std::string& bytes : {std::string(), std::string("\xFF\xFE"), Utf16LE(u"T\r\nG\r\n"),
                                     Utf16LE(u"T\r\nG"), std::string("T\nG\n")})
        EXPECT_FALSE(DecodeWordBook(bytes)) << bytes.size();
    // Three empty lines already make a book.
    EXPECT_TRUE(DecodeWordBook(Utf16LE(u"\r\n\r\n\r\n")));
}

TEST(WordBookEncode, NoLineBreakInsideALine) {
    // Breaks in the title, group and fields are escaped on writing, so each record stays on one
    // line. For example, "\nj" simply loses its LF.
    TWordBook book{u"T\r\nx", u"G\n", u"作文問題", {}};
    book.Words.push_back({u"a\"b", u"c\r\nd", u"k\r", u"\nj", u"n", u"reserved"});
    const std::string bytes = EncodeWordBook(book);
    EXPECT_EQ(bytes, Utf16LE(u"T#$0Dx\r\nG\r\n作文問題\r\n"
                             u"\"a#$22b\",\"c#$0Dd\",\"k#$0D\",\"j\",\"n\",\"\"\r\n"));
    const std::optional<TWordBook> back = DecodeWordBook(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Words.size(), 1u);
    EXPECT_EQ(back->Words[0].Korean, u"a\"b");
    // Reading does not undo #$0D, so that field does not round-trip.
    EXPECT_EQ(back->Words[0].Extra, u"c#$0Dd");
}

TEST(WordBookEncode, OldTypeNameIsWrittenAsTheNewOne) {
    EXPECT_EQ(EncodeWordBook({u"T", u"G", u"単語理解", {}}), Utf16LE(u"T\r\nG\r\n語彙力増強\r\n"));
}

TEST(WordBookSamples, SaveBackByteIdentical) {
    const fs::path shelf = fs::path(KIROGI_SOURCE_DATA_DIR) / "Shelf" / "Class0";
    int samples = 0;
    for (const auto& entry : fs::recursive_directory_iterator(shelf)) {
        if (entry.path().extension() != ".utx") continue;
        ++samples;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        const std::optional<TWordBook> book = DecodeWordBook(bytes);
        ASSERT_TRUE(book) << entry.path();
        EXPECT_FALSE(book->Words.empty()) << entry.path();
        EXPECT_EQ(EncodeWordBook(*book), bytes) << entry.path();
    }
    // The count makes the test fail if the loop finds none or only some of the samples.
    EXPECT_EQ(samples, 3);
}

} // namespace
} // namespace kirogi
