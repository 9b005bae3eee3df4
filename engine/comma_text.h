// Comma-separated text as the rule word lists and the settings file write it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kirogi {

// Splits one line into fields: leading blanks (U+0001..U+0020) are skipped; a
// field that begins with a double quote runs to the closing quote, "" inside
// standing for one quote; any other field ends at a comma or a blank; blanks
// around a comma are skipped, and a comma that ends the line adds one empty
// field. Stops after maxFields + 1 fields, so a caller can tell "exactly
// maxFields" from "more".
std::vector<std::u16string> SplitCommaText(std::u16string_view line,
                                           std::size_t maxFields = std::size_t(-1) - 1);

} // namespace kirogi
