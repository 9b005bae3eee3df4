/*
 * Converts word book files between bytes and TWordBook, with the field escapes and the question
 * type table these use. Decoding picks the encoding, splits the lines, keeps the three header
 * lines and turns each six- or seven-field line into a word. Encoding writes the header through
 * CRFilter and each word as five quoted, escaped fields plus an empty sixth. The type table is the
 * only place linking each TQuestionType to its written name, English name and menu code.
 */
#include "wordbook/word_book_file.h"

#include "engine/comma_text.h"
#include "engine/text_codec.h"

#include <algorithm>
#include <array>

namespace kirogi {

namespace {

constexpr std::u16string_view kQuoteEscape = u"#$22";
constexpr std::u16string_view kCREscape = u"#$0D";

// Replaces every `from` by `to`, leftmost first. Neither escape overlaps
// itself and neither replacement holds a character of its escape, so one
// pass gives what replacing and searching again from the start gives.
std::u16string ReplaceEscape(std::u16string_view s, std::u16string_view from,
                             std::u16string_view to) {
    std::u16string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    for (;;) {
        const std::size_t hit = s.find(from, pos);
        if (hit == std::u16string_view::npos) break;
        out.append(s.substr(pos, hit - pos));
        out.append(to);
        pos = hit + from.size();
    }
    out.append(s.substr(pos));
    return out;
}

struct TypeRow {
    TQuestionType type;
    std::u16string_view name;
    std::u16string_view english;
    std::u16string_view code;
};

// There is one row per enumerator. RowOf dereferences its search without a check, so any new
// TQuestionType needs a row here.
constexpr std::array<TypeRow, 3> kTypes{{
    {TQuestionType::VocabularyBuilding, u"語彙力増強", u"Vocabulary_Building", u"VB"},
    {TQuestionType::FillInTheBlank, u"空欄補充", u"Fill_in_the_Blank", u"FB"},
    {TQuestionType::Composition, u"作文問題", u"Composition", u"CO"},
}};

const TypeRow& RowOf(TQuestionType type) {
    return *std::find_if(kTypes.begin(), kTypes.end(),
                         [type](const TypeRow& row) { return row.type == type; });
}

} // namespace

std::u16string QuoteFilter(std::u16string_view s) {
    return ReplaceEscape(s, u"\"", kQuoteEscape);
}

std::u16string QuoteDecoder(std::u16string_view s) {
    return ReplaceEscape(s, kQuoteEscape, u"\"");
}

std::u16string CRFilter(std::u16string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (const char16_t c : s) {
        // CR LF becomes one escape and a lone LF vanishes, so "a\r\nb" gives "a#$0Db" and "a\nb"
        // gives "ab".
        if (c == u'\r')
            out.append(kCREscape);
        else if (c != u'\n')
            out += c;
    }
    return out;
}

std::u16string CRDecoder(std::u16string_view s) {
    return ReplaceEscape(s, kCREscape, u"\r\n");
}

TQuestionType QuestionTypeOf(std::u16string_view written) {
    for (const TypeRow& row : kTypes)
        if (written == row.name || written == row.english) return row.type;
    return TQuestionType::VocabularyBuilding;
}

std::u16string_view QuestionTypeName(TQuestionType type) {
    return RowOf(type).name;
}

std::u16string_view QuestionTypeCode(TQuestionType type) {
    return RowOf(type).code;
}

std::u16string NormaliseQuestionType(std::u16string_view written) {
    return std::u16string(QuestionTypeName(QuestionTypeOf(written)));
}

std::u16string DecodeWordBookText(std::string_view bytes) {
    Unmarked unmarked = Unmarked::Utf16LE;
    // UTF-16 text of ASCII has NUL bytes yet can still be valid UTF-8, so a NUL rules UTF-8 out.
    if (bytes.find('\0') == std::string_view::npos && Utf8ToUtf16(bytes)) unmarked = Unmarked::Utf8;
    return DecodeTextFile(bytes, unmarked);
}

std::optional<TWordBook> DecodeWordBook(std::string_view bytes) {
    const std::u16string text = DecodeWordBookText(bytes);
    const std::vector<std::u16string_view> lines = SplitLines(text);
    if (lines.size() < 3) return std::nullopt;

    TWordBook book;
    book.Title = lines[0];
    book.Group = lines[1];
    book.Type = NormaliseQuestionType(lines[2]);
    for (std::size_t i = 3; i < lines.size(); ++i) {
        const std::vector<std::u16string> fields = SplitCommaText(lines[i], 7);
        // A line with another field count is skipped without error. Only the quote escape is
        // undone here, and fields 5 and 6 are not kept.
        if (fields.size() != 6 && fields.size() != 7) continue;
        book.Words.push_back({QuoteDecoder(fields[0]),
                              QuoteDecoder(fields[1]),
                              QuoteDecoder(fields[2]),
                              QuoteDecoder(fields[3]),
                              QuoteDecoder(fields[4]),
                              {}});
    }
    return book;
}

std::string EncodeWordBook(const TWordBook& book) {
    std::vector<std::u16string> lines;
    lines.reserve(3 + book.Words.size());
    lines.push_back(CRFilter(book.Title));
    lines.push_back(CRFilter(book.Group));
    // The old name of vocabulary building is written as the new one.
    lines.push_back(book.Type == u"単語理解" ? NormaliseQuestionType(book.Type)
                                             : CRFilter(book.Type));
    for (const TWordRecord& word : book.Words) {
        std::u16string& text = lines.emplace_back();
        for (const std::u16string* field :
             {&word.Korean, &word.Extra, &word.Kana, &word.Japanese, &word.Notes}) {
            text += u'"';
            text += QuoteFilter(CRFilter(*field));
            text += u"\",";
        }
        // The empty sixth field closes each word, as in "k","e","ka","j","n","", so DecodeWordBook
        // counts six fields and reads the line back.
        text += u"\"\"";
    }
    return EncodeTextFileLines(lines);
}

} // namespace kirogi
