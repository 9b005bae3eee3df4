// A word book's bytes as anything may leave them (any mark or none, odd byte
// counts, lone surrogates, NULs, broken UTF-8): decoding never crashes, and a
// book that decodes saves to bytes that decode to the same book and save to
// the same bytes again.
#include "wordbook/word_book_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<kirogi::TWordBook> book = kirogi::DecodeWordBook(bytes);
    if (!book) return 0;

    const std::string saved = kirogi::EncodeWordBook(*book);
    const std::optional<kirogi::TWordBook> again = kirogi::DecodeWordBook(saved);
    if (!again || *again != *book) std::abort();
    if (kirogi::EncodeWordBook(*again) != saved) std::abort();
    return 0;
}
