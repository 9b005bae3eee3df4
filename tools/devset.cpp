/*
 * Loads a pronunciation development set, scores the engine against it and formats the result as a
 * text report. LoadDevSet reads one entry per tab-separated line and records each unreadable line
 * in errors instead of stopping. ScoreDevSet counts hits per category and overall, and records
 * each miss as a pointer into set.items. The DevSet must therefore stay alive and unchanged for as
 * long as its DevScore is used, including by FormatDevScore.
 */
#include "tools/devset.h"

#include "engine/text_codec.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace kirogi {
namespace {

// Always returns at least one field, and adjacent tabs give empty fields: "a\t\tb" gives {"a", "",
// "b"}. On the last field, tab is npos, so substr takes the rest of the line.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> v;
    std::size_t from = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', from);
        v.push_back(line.substr(from, tab - from));
        if (tab == std::string::npos) break;
        from = tab + 1;
    }
    return v;
}

// Renders a tally such as 3 of 4 as "3/4\t75.0%"; an empty tally shows 100.0%.
std::string percent(const DevScore::Tally& t) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d/%d\t%.1f%%", t.ok, t.all, t.percent());
    return buf;
}

} // namespace

DevSet LoadDevSet(const std::string& path) {
    DevSet set;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        set.errors.push_back(path + ": cannot be opened");
        return set;
    }
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        // Drops the CR of CRLF line ends so that it does not end up in the last pronunciation.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const auto fields = splitTabs(line);
        std::vector<std::u16string> u;
        // A line needs a category, a text and at least one pronunciation. Every field after the
        // category must be valid UTF-8; the category itself stays UTF-8.
        bool ok = fields.size() >= 3;
        for (std::size_t i = 1; ok && i < fields.size(); ++i) {
            auto f = Utf8ToUtf16(fields[i]);
            ok = f.has_value();
            if (ok) u.push_back(std::move(*f));
        }
        if (!ok) {
            set.errors.push_back(path + ":" + std::to_string(n) + ": not a valid entry");
            continue;
        }
        // The first converted field is the text and the rest are the accepted pronunciations; n is
        // the physical line number, counting comment and blank lines.
        DevItem item{fields[0], u[0], {u.begin() + 1, u.end()}, n};
        set.items.push_back(std::move(item));
    }
    return set;
}

DevScore ScoreDevSet(Engine& engine, const DevSet& set) {
    DevScore score;
    for (const DevItem& item : set.items) {
        const std::u16string got = engine.GetPronun(true, item.text).GloYomih;
        bool ok = false;
        // A hit needs an exact match with any one accepted pronunciation.
        for (const auto& a : item.accepted)
            ok = ok || a == got;
        // operator[] creates a category's tally on first use. Because the map is ordered, the
        // report lists categories in byte order.
        auto& t = score.perCategory[item.category];
        ++t.all, ++score.overall.all;
        if (ok) {
            ++t.ok, ++score.overall.ok;
        } else {
            score.failures.push_back({&item, got});
        }
    }
    return score;
}

// Produces one line per category, then the overall line, then the failures with their alternatives
// joined by " / ".
std::string FormatDevScore(const DevScore& score) {
    std::ostringstream out;
    for (const auto& [cat, t] : score.perCategory)
        out << cat << '\t' << percent(t) << '\n';
    out << "overall\t" << percent(score.overall) << '\n';
    if (!score.failures.empty()) out << "\nfailures (category, text, got, expected):\n";
    for (const DevFailure& f : score.failures) {
        out << f.item->category << '\t' << U8(f.item->text) << '\t' << U8(f.got) << '\t';
        for (std::size_t i = 0; i < f.item->accepted.size(); ++i)
            out << (i ? " / " : "") << U8(f.item->accepted[i]);
        out << '\n';
    }
    return out.str();
}

} // namespace kirogi
