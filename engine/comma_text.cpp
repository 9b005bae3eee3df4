#include "engine/comma_text.h"

namespace kirogi {
namespace {

// Blanks separate unquoted fields and are skipped around commas.
bool isBlank(char16_t c) { return c >= 0x0001 && c <= 0x0020; }

} // namespace

std::vector<std::u16string> SplitCommaText(std::u16string_view line, std::size_t maxFields) {
    std::vector<std::u16string> fields;
    const std::size_t n = line.size();
    std::size_t i = 0;
    while (i < n && isBlank(line[i]))
        ++i;
    while (i < n && fields.size() <= maxFields) {
        std::u16string field;
        if (line[i] == u'"') {
            // Up to the closing quote, "" standing for one quote; without a
            // closing quote the field takes the rest of the line.
            ++i;
            while (i < n) {
                if (line[i] == u'"') {
                    if (i + 1 < n && line[i + 1] == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
        } else {
            const std::size_t start = i;
            while (i < n && line[i] != u',' && !isBlank(line[i]))
                ++i;
            field.assign(line.substr(start, i - start));
        }
        fields.push_back(std::move(field));

        while (i < n && isBlank(line[i]))
            ++i;
        if (i < n && line[i] == u',') {
            if (i + 1 == n && fields.size() <= maxFields) fields.emplace_back();
            ++i;
            while (i < n && isBlank(line[i]))
                ++i;
        }
    }
    return fields;
}

} // namespace kirogi
