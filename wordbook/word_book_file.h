// The bytes of a word book file: escapes of its fields, its question types,
// and the decoding and encoding of a whole book.
#pragma once

#include "wordbook/word_record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kirogi {

// A double quote inside a field is written as "#$22".
std::u16string QuoteFilter(std::u16string_view s);
// Every "#$22" back to one double quote, leftmost first.
std::u16string QuoteDecoder(std::u16string_view s);
// Stored multi-line text: every CR becomes "#$0D", every LF is dropped.
std::u16string CRFilter(std::u16string_view s);
// Every "#$0D" back to CR LF, leftmost first.
std::u16string CRDecoder(std::u16string_view s);

enum class TQuestionType { VocabularyBuilding, FillInTheBlank, Composition };

// The type a book's third line names: its written name, its English name,
// "単語理解" and any other text (empty too) read as vocabulary building.
TQuestionType QuestionTypeOf(std::u16string_view written);
// "語彙力増強", "空欄補充", "作文問題".
std::u16string_view QuestionTypeName(TQuestionType type);
// The menu code: "VB", "FB", "CO".
std::u16string_view QuestionTypeCode(TQuestionType type);
// The written name of the type `written` stands for.
std::u16string NormaliseQuestionType(std::u16string_view written);

// A book as its file holds it: the three header lines and the words.
struct TWordBook {
    std::u16string Title;
    std::u16string Group;
    std::u16string Type; // normalised by NormaliseQuestionType
    std::vector<TWordRecord> Words;

    friend bool operator==(const TWordBook&, const TWordBook&) = default;
};

// A text file's bytes as the word book readers take them: FF FE is UTF-16
// little-endian, FE FF big-endian, EF BB BF UTF-8; without a mark UTF-8 if
// the bytes are valid UTF-8 without a NUL byte, else UTF-16 little-endian.
std::u16string DecodeWordBookText(std::string_view bytes);

// Decodes a book. Lines may end by CR LF, CR or LF. A line after the header
// is a word when it splits into 6 or 7 comma-text fields; any other line is
// dropped. nullopt when the text has fewer than 3 lines.
std::optional<TWordBook> DecodeWordBook(std::string_view bytes);

// The file's bytes: FF FE, UTF-16 little-endian, CR LF after every line;
// each word as five quoted fields and an empty sixth. No CR or LF is written
// inside a line: header and fields pass through CRFilter.
std::string EncodeWordBook(const TWordBook& book);

} // namespace kirogi
