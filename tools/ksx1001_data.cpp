/*
 * Derives the KS X 1001 Hanja and their readings from data installed on the system. HanjaPositions
 * decodes the Hanja codes through iconv, and ReadDataFile reads files that may be
 * bzip2-compressed. ParseKHangul collects the Unihan kHangul readings, and ForcedReadings picks
 * one reading per position under the rule that readings never decrease in code order. ReadingRuns
 * then groups the positions by reading, and ReadHexLines loads the hand-written code-point lists.
 * Each reader reports failure through the caller's error string, not by exceptions.
 */
#include "tools/ksx1001_data.h"

#include "engine/text_codec.h"

#include <bzlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace kirogi::ksx {

// Succeeds only when the whole two-byte input converts to exactly one 4-byte UTF-32LE unit, which
// is assembled little-endian. A refusal, leftover input or any other output length gives 0.
std::uint32_t DecodeEucKr(iconv_t cd, unsigned char lead, unsigned char trail) {
    char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    unsigned char out[8] = {};
    char* inp = in;
    char* outp = reinterpret_cast<char*>(out);
    std::size_t inLeft = 2, outLeft = sizeof out;
    // Resets the converter's shift state so that a failed earlier call cannot affect this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0 ||
        sizeof out - outLeft != 4)
        return 0;
    return out[0] | out[1] << 8 | out[2] << 16 | static_cast<std::uint32_t>(out[3]) << 24;
}

std::vector<char32_t> HanjaPositions(std::string& error) {
    iconv_t cd = iconv_open("UTF-32LE", "EUC-KR");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        error = "the system has no EUC-KR converter";
        return {};
    }
    std::vector<char32_t> positions;
    // 52 lead bytes times 94 trail bytes give the 4,888 positions. The outer condition ends the
    // scan once the inner loop has set error.
    for (int lead = 0xCA; lead <= 0xFD && error.empty(); ++lead) {
        for (int trail = 0xA1; trail <= 0xFE; ++trail) {
            const std::uint32_t c = DecodeEucKr(cd, static_cast<unsigned char>(lead),
                                                static_cast<unsigned char>(trail));
            // A refused code arrives here as 0, so it is also reported as no Hanja.
            if (c < 0x3400 || c > 0xFFFF) {
                char buf[64];
                std::snprintf(buf, sizeof buf, "EUC-KR %02X%02X is no Hanja (U+%04X)", lead, trail,
                              c);
                error = buf;
                break;
            }
            positions.push_back(c);
        }
    }
    iconv_close(cd);
    if (!error.empty()) return {};
    return positions;
}

bool ReadDataFile(const std::string& path, std::string& out, std::string& error) {
    out.clear();
    // A path that is exactly ".bz2" is read as a plain file.
    const bool bz2 = path.size() > 4 && path.compare(path.size() - 4, 4, ".bz2") == 0;
    if (!bz2) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = "cannot read " + path;
            return false;
        }
        std::ostringstream s;
        s << in.rdbuf();
        out = s.str();
        return true;
    }
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = "cannot read " + path;
        return false;
    }
    int bzerr = BZ_OK;
    BZFILE* bz = BZ2_bzReadOpen(&bzerr, f, 0, 0, nullptr, 0);
    char buf[1 << 16];
    // Runs until the end of the stream or an error; a failed open leaves bzerr other than BZ_OK,
    // so the loop never starts.
    while (bzerr == BZ_OK) {
        const int n = BZ2_bzRead(&bzerr, bz, buf, sizeof buf);
        if ((bzerr == BZ_OK || bzerr == BZ_STREAM_END) && n > 0)
            out.append(buf, static_cast<std::size_t>(n));
    }
    // Only a complete stream counts as success, so a truncated archive is an error even after some
    // data was appended.
    const bool ok = bzerr == BZ_STREAM_END;
    BZ2_bzReadClose(&bzerr, bz);
    std::fclose(f);
    if (!ok) error = "cannot decompress " + path;
    return ok;
}

std::map<char32_t, std::vector<Reading>> ParseKHangul(std::string_view text) {
    std::map<char32_t, std::vector<Reading>> result;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        const std::size_t tab1 = line.find('\t');
        // Without a first tab the search starts at the line's end, so tab2 is npos and the line is
        // skipped.
        const std::size_t tab2 = line.find('\t', tab1 == line.npos ? line.size() : tab1 + 1);
        if (line.substr(0, 2) != "U+" || tab2 == line.npos ||
            line.substr(tab1 + 1, tab2 - tab1 - 1) != "kHangul")
            continue;
        // The hexadecimal digits between "U+" and the first tab.
        const char32_t c = static_cast<char32_t>(
            std::strtoul(std::string(line.substr(2, tab1 - 2)).c_str(), nullptr, 16));
        std::istringstream words{std::string(line.substr(tab2 + 1))};
        std::string word;
        while (words >> word) {
            // A word such as "가:0" gives syllable 가 with sources "0". A word without a colon gives
            // empty sources.
            const std::size_t colon = word.find(':');
            const std::u16string syllable = U16(word.substr(0, colon));
            // Skips words whose part before the colon is not a single UTF-16 unit.
            if (syllable.size() != 1) continue;
            result[c].push_back(
                {syllable[0], colon == word.npos ? std::string() : word.substr(colon + 1)});
        }
    }
    return result;
}

std::vector<char32_t> ForcedReadings(const std::vector<char32_t>& positions,
                                     const std::map<char32_t, std::vector<Reading>>& khangul,
                                     std::string& error) {
    const std::size_t n = positions.size();
    std::vector<std::vector<char32_t>> candidates(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto it = khangul.find(positions[i]);
        if (it != khangul.end()) {
            for (const Reading& r : it->second)
                if (r.sources.find('0') != std::string::npos) candidates[i].push_back(r.syllable);
            if (candidates[i].empty())
                for (const Reading& r : it->second)
                    candidates[i].push_back(r.syllable);
        }
        // Sorted by code point so that lower_bound and upper_bound can search the candidates.
        std::sort(candidates[i].begin(), candidates[i].end());
    }
    auto fail = [&](std::size_t i, const char* what) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "position %zu (U+%04X): %s", i,
                      static_cast<unsigned>(positions[i]), what);
        error = buf;
        return std::vector<char32_t>{};
    };
    // Smallest feasible reading going forward, largest going backward.
    std::vector<char32_t> low(n), high(n);
    char32_t floor = 0;
    // The forward pass gives each position the smallest candidate not below the previous choice.
    // The backward pass gives each position the largest candidate not above the next choice. For
    // candidates {가}, {가,나}, {나}, low is 가,가,나 and high is 가,나,나, so position 1 is left open and
    // the call fails.
    for (std::size_t i = 0; i < n; ++i) {
        const auto it = std::lower_bound(candidates[i].begin(), candidates[i].end(), floor);
        if (it == candidates[i].end()) return fail(i, "no reading fits the order");
        floor = low[i] = *it;
    }
    char32_t ceiling = U'\U0010FFFF';
    for (std::size_t i = n; i-- > 0;) {
        const auto it = std::upper_bound(candidates[i].begin(), candidates[i].end(), ceiling);
        if (it == candidates[i].begin()) return fail(i, "no reading fits the order");
        ceiling = high[i] = *(it - 1);
    }
    // Only when both passes agree everywhere is the non-decreasing sequence unique.
    for (std::size_t i = 0; i < n; ++i)
        if (low[i] != high[i]) return fail(i, "the order leaves two readings open");
    return low;
}

// Groups consecutive equal readings and stops at the shorter input. Readings 가,가,각 give a run 가
// with two characters and a run 각 with one.
std::vector<Run> ReadingRuns(const std::vector<char32_t>& positions,
                             const std::vector<char32_t>& readings) {
    std::vector<Run> runs;
    for (std::size_t i = 0; i < positions.size() && i < readings.size(); ++i) {
        if (runs.empty() || runs.back().reading != readings[i]) runs.push_back({readings[i], {}});
        runs.back().hanja += positions[i];
    }
    return runs;
}

bool ReadHexLines(const std::string& path, std::vector<std::u32string>& lines, std::string& error) {
    std::string text;
    // Goes through ReadDataFile, so a ".bz2" list is decompressed as well.
    if (!ReadDataFile(path, text, error)) return false;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::u32string codes;
        std::string word;
        while (words >> word) {
            char* end = nullptr;
            const unsigned long c = std::strtoul(word.c_str(), &end, 16);
            // The whole word must parse as hexadecimal, and code point 0 and anything above U+FFFF
            // are rejected.
            if (*end != '\0' || c == 0 || c > 0xFFFF) {
                error = path + ":" + std::to_string(number) + ": not a code point: " + word;
                return false;
            }
            codes += static_cast<char32_t>(c);
        }
        // Lines without codes are dropped, so every returned line is non-empty.
        if (!codes.empty()) lines.push_back(codes);
    }
    return true;
}

} // namespace kirogi::ksx
