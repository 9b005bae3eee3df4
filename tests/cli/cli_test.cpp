// Runs the real kirogi-pron binary.
#include "engine/pronun.h"
#include "engine/text_codec.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Exit code and captured output of one run. status stays -1 when the process did not exit
// normally.
struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets a directory named after the process id. Inside it is an empty tables
        // directory, passed with --tables, so the binary sees no word lists. The directory is
        // removed after each test.
        dir_ = fs::temp_directory_path() / ("kirogi-cli-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "tables");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs kirogi-pron with args (already shell-quoted) and optional stdin.
    Result run(const std::string& args, const std::string& input = "") {
        // stdin always comes from a file, even an empty one, so the binary never reads the
        // terminal. stderr goes to a file that is read after the process ends.
        const fs::path in = dir_ / "in.txt", err = dir_ / "err.txt";
        std::ofstream(in, std::ios::binary) << input;
        // The binary path and the temporary paths are single-quoted for the shell. args is
        // appended as is, so callers quote it themselves.
        const std::string cmd = std::string("'") + KIROGI_PRON + "' --tables '" +
                                (dir_ / "tables").string() + "' " + args + " < '" + in.string() +
                                "' 2> '" + err.string() + "'";
        Result r;
        FILE* p = ::popen(cmd.c_str(), "r");
        char buf[4096];
        std::size_t n;
        // popen captures stdout only, and it is read to the end before pclose waits for the child.
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
            r.out.append(buf, n);
        const int st = ::pclose(p);
        // pclose returns a wait status, and WEXITSTATUS gives the exit code only for a normal
        // exit.
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        std::stringstream ss;
        ss << std::ifstream(err).rdbuf();
        r.err = ss.str();
        return r;
    }

    fs::path dir_;
};

std::vector<std::string> lines(const std::string& s) {
    std::vector<std::string> v;
    std::stringstream ss(s);
    // getline drops each newline and a final newline adds no entry, so "a\n\nb\n" gives three
    // lines: "a", "", "b".
    for (std::string l; std::getline(ss, l);)
        v.push_back(l);
    return v;
}

TEST_F(CliTest, ConvertsArgumentsAndSelectsOneColumn) {
    // Without a column option, each word prints as Hangul reading, kana and IPA separated by tabs.
    EXPECT_EQ(run("다리").out, "다리\tタリ\ttari\n");
    EXPECT_EQ(run("--kana 다리 한구거").out, "タリ\nハングゴ\n");
    EXPECT_EQ(run("--ipa 한구거").out, "hangugɔ\n");
    // -- ends option parsing, so --trace is converted as text and comes back unchanged.
    EXPECT_EQ(run("--yomi -- --trace").out, "--trace\n");
    // Turning Geki_h_Flg off drops the aspiration mark that the default adds in the next check.
    EXPECT_EQ(run("--kana --option Geki_h_Flg=0 치").out, "チ\n");
    EXPECT_EQ(run("--kana 치").out, "チʰ\n");
}

// With no word lists at all only the fixed sound rules act.
TEST_F(CliTest, FixedRulesAloneGiveTheCommonSoundChanges) {
    struct Case {
        const char *text, *line;
    } cases[] = {
        {"학교", "학꾜\tハㇰキョ\thaᵏˀkjo"},
        {"신라", "실라\tシㇽラ\tʃilla"},
        {"국물", "궁물\tクンムㇽ\tkuŋmul"},
        {"굳이", "구지\tクジ\tkuʤi"},
        {"않고", "안코\tアンコʰ\tankʰo"},
        {"축하", "추카\tチʰュカʰ\tʧʰukʰa"},
        {"부엌", "부억\tプオㇰ\tpuɔᵏ"},
        {"계속", "게속\tケソㇰ\tkesoᵏ"},
        {"값", "갑\tカプ\tkaᵖ"},
        {"있었다", "이썯따\tイッソッタ\tiˀsɔᵗˀta"},
    };
    std::string args, want;
    for (const auto& c : cases) {
        args += std::string(" ") + c.text;
        want += std::string(c.line) + "\n";
    }
    // All the words go in one run, and each gives its own output line in order.
    EXPECT_EQ(run(args).out, want);
}

TEST_F(CliTest, ReadsStandardInputLineByLine) {
    // The input starts with a UTF-8 byte order mark and ends one line with CR LF. Both are
    // stripped, and the empty line is kept as an empty output line.
    const Result r = run("--kana", "\xEF\xBB\xBF다리\r\n\n한구거\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "タリ\n\nハングゴ\n");
}

TEST_F(CliTest, ReportsMalformedLinesAndConvertsTheRest) {
    // \xFF\xFE is not valid UTF-8. That line is skipped, the others are converted, the exit code
    // is 1, and stderr names the line in English and Japanese.
    const Result r = run("--kana", "다리\n\xFF\xFE\n한구거\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "タリ\nハングゴ\n");
    EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("2 行目"), std::string::npos) << r.err;
}

TEST_F(CliTest, PrintsTheFullStepTrace) {
    const Result r = run("--trace 다리");
    const auto v = lines(r.out);
    // A header line comes first, then one line per step: index, step name, a 0 or 1 flag, and the
    // text.
    ASSERT_EQ(v.size(), 1u + kirogi::kStepCount);
    for (int i = 0; i < kirogi::kStepCount; ++i) {
        // For 다리, only step 0 and steps 41 onward are flagged 1.
        const std::string flag = (i == 0 || i >= 41) ? "1" : "0";
        const std::string want =
            std::to_string(i) + "\t" + kirogi::U8(kirogi::Steps()[i].name) + "\t" + flag + "\t다리";
        EXPECT_EQ(v[1 + i], want);
    }
}

// The trace is plain text: step 41 shows the reading without the report's
// voicing marks, and the user's text comes out as it went in.
TEST_F(CliTest, TraceStepTextsArePlain) {
    const struct {
        const char* args;
        const char* step41;
    } cases[] = {
        {"--trace 바다", "바다"},
        {"--trace '\"가다\" <b>&'", "\"가다\" <b>&"},
        {"--trace 한국어", "한구거"},
    };
    for (const auto& c : cases) {
        const auto v = lines(run(c.args).out);
        ASSERT_EQ(v.size(), 1u + kirogi::kStepCount) << c.args;
        // Index 42 of the output is step 41, after the header. Quotes, angle brackets and & must
        // appear as typed.
        EXPECT_EQ(v[1 + 41], std::string("41\t有声音化\t1\t") + c.step41) << c.args;
    }
}

// Each option by its settings key, switched off and on, on a text where it
// shows; the help names every key.
TEST_F(CliTest, SetsEachOptionByItsSettingsKey) {
    const struct {
        const char *key, *text, *off, *on;
    } cases[] = {
        {"Geki_h_Flg", "치", "チ", "チʰ"},
        {"HFstMuonFlg", "영화", "ヨンファ", "ヨンワ"},
        {"Ji_Flg", "아지", "アヂ", "アジ"},
        {"DV_S_Flg", "괜찮다", "クェンチʰャンタʰ", "ケンチʰャンタʰ"},
        {"RMHTsuFlg", "까치", "ッカチʰ", "カチʰ"},
    };
    const std::string help = run("--help").out;
    for (const auto& c : cases) {
        // Each key is set off and then on. The help text is fetched once and searched for every
        // key.
        const std::string option = std::string("--kana --option ") + c.key;
        EXPECT_EQ(run(option + "=0 " + c.text).out, std::string(c.off) + "\n") << c.key;
        EXPECT_EQ(run(option + "=1 " + c.text).out, std::string(c.on) + "\n") << c.key;
        EXPECT_NE(help.find(c.key), std::string::npos) << c.key;
    }
}

TEST_F(CliTest, RejectsBadArguments) {
    struct Case {
        const char* args;
    } cases[] = {{"--option Ji_Flg=2"}, {"--option Nope=1"},
                 {"--bogus"},           {"--option"},
                 {"--option ji_flg=1"}, {"--option MainRestoreFlg=1"},
                 {"--option =1"},       {"--tables /nonexistent/kirogi x"}};
    for (const auto& c : cases) {
        const Result r = run(c.args);
        // An out-of-range value, unknown key, wrong case, missing value, non-settings key, empty
        // key or missing tables directory each exits with 2 and writes to stderr.
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_FALSE(r.err.empty()) << c.args;
    }
    // --help exits with 0, and its output has both the Japanese and the English usage text.
    const Result help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("使い方"), std::string::npos);
    EXPECT_NE(help.out.find("Usage"), std::string::npos);
}

} // namespace
