// The engine with the shipped word lists on the pronunciation sets: no
// category may fall below the accuracy it has reached (tests/data/*_floor.tsv).
// Raise a floor when a change improves its category; never lower one to let a
// change through.
#include "engine/pronun.h"
#include "tools/devset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace kirogi {
namespace {

std::map<std::string, double> floors(const std::string& name) {
    std::map<std::string, double> m;
    std::ifstream in(std::string(KIROGI_TEST_DATA_DIR) + "/" + name + "_floor.tsv");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        if (tab != std::string::npos) m[line.substr(0, tab)] = std::stod(line.substr(tab + 1));
    }
    return m;
}

class Accuracy : public ::testing::TestWithParam<const char*> {};

TEST_P(Accuracy, ShippedListsKeepTheirAccuracyPerCategory) {
    const std::string name = GetParam();
    const DevSet set = LoadDevSet(std::string(KIROGI_TEST_DATA_DIR) + "/" + name + ".tsv");
    ASSERT_TRUE(set.errors.empty()) << set.errors.front();
    ASSERT_FALSE(set.items.empty());
    Engine engine(std::filesystem::path(KIROGI_SOURCE_DATA_DIR) / "Tbl");
    const DevScore score = ScoreDevSet(engine, set);
    const auto minimum = floors(name);
    ASSERT_FALSE(minimum.empty());
    for (const auto& [cat, floor] : minimum) {
        const auto it = score.perCategory.find(cat);
        const double got = cat == "overall"                  ? score.overall.percent()
                           : it == score.perCategory.end() ? 0.0
                                                           : it->second.percent();
        EXPECT_GE(got + 1e-9, floor) << cat << "\n" << FormatDevScore(score);
    }
}

// The development set the lists were written against, and a held-out set
// written without looking at them.
INSTANTIATE_TEST_SUITE_P(Sets, Accuracy, ::testing::Values("pron_dev", "pron_holdout"));

} // namespace
} // namespace kirogi
