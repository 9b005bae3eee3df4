// Pronunciation development sets: Korean texts with every acceptable standard
// pronunciation, grouped by category, and the accuracy of the engine on them.
//
// File format (UTF-8): '#' starts a comment line; every other line is
//   category<TAB>text<TAB>pronunciation[<TAB>alternative...]
#pragma once

#include "engine/pronun.h"

#include <map>
#include <string>
#include <vector>

namespace kirogi {

struct DevItem {
    std::string category;
    std::u16string text;
    std::vector<std::u16string> accepted;
    int line = 0;
};

struct DevSet {
    std::vector<DevItem> items;
    std::vector<std::string> errors; // lines that could not be read, with their number
};

DevSet LoadDevSet(const std::string& path);

struct DevFailure {
    const DevItem* item;
    std::u16string got;
};

struct DevScore {
    struct Tally {
        int ok = 0;
        int all = 0;
        double percent() const { return all ? 100.0 * ok / all : 100.0; }
    };
    std::map<std::string, Tally> perCategory;
    Tally overall;
    std::vector<DevFailure> failures;
};

DevScore ScoreDevSet(Engine& engine, const DevSet& set);

// The report kirogi-pron --score prints: a line per category, the overall
// figure, then every failure.
std::string FormatDevScore(const DevScore& score);

} // namespace kirogi
