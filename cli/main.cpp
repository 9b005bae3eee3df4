// kirogi-pron: converts Korean text to its reading Hangul, katakana and IPA.
#include "engine/pronun.h"
#include "engine/text_codec.h"
#include "shell/folders.h"
#include "shell/settings.h"
#include "tools/devset.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

namespace {

// The help text; "{options}" stands for the pronunciation options' keys.
constexpr std::string_view kHelp =
    "使い方: kirogi-pron [--yomi | --kana | --ipa] [--trace] [--tables DIR]\n"
    "                    [--option NAME=0|1]... [--score FILE] [TEXT...]\n"
    "\n"
    "韓国語のテキストを発音に変換します。TEXT を与えればその一つ一つを、\n"
    "与えなければ標準入力の一行一行を変換し、入力一つにつき一行、\n"
    "読みハングル・発音カナ・発音記号 (IPA) をタブ区切りで出力します。\n"
    "\n"
    "  --yomi          読みハングルだけを出力する\n"
    "  --kana          発音カナだけを出力する\n"
    "  --ipa           発音記号だけを出力する\n"
    "  --trace         変換ごとに 43 の手順 (番号、名前、変化の有無、テキスト) を出力する\n"
    "  --tables DIR    規則単語リストのフォルダ (既定: ユーザーのフォルダ、なければ同梱のもの)\n"
    "  --option N=V    発音オプション N を設定する (V: 0 または 1)。N は設定ファイルのキー:\n"
    "                  {options}\n"
    "  --score FILE    発音の開発用データ (分類<TAB>原文<TAB>正解...) で正解率を測る\n"
    "  --help          この説明を表示する\n"
    "\n"
    "Usage: kirogi-pron [--yomi | --kana | --ipa] [--trace] [--tables DIR]\n"
    "                   [--option NAME=0|1]... [--score FILE] [TEXT...]\n"
    "\n"
    "Converts Korean text into its pronunciation. Each TEXT argument, or else each\n"
    "line of standard input, gives one output line: reading Hangul, katakana and\n"
    "IPA separated by tabs (or only the one selected with --yomi, --kana, --ipa).\n"
    "--trace also prints the 43 steps of each conversion (number, name, changed\n"
    "flag, text). --tables names the rule word list folder (default: the user's\n"
    "table folder, else the shipped one). --option sets one pronunciation option\n"
    "by its settings key: {options}.\n"
    "--score FILE converts a development set (lines of category<TAB>text<TAB>\n"
    "accepted pronunciations) and prints the accuracy per category and every\n"
    "failure. Input that is not valid UTF-8 is reported on standard error and the\n"
    "exit status is 1; the other lines are still converted.\n";

// Selects which results printResult writes; All gives three tab-separated columns in the order
// reading Hangul, katakana, IPA.
enum class Output { All, Yomi, Kana, Ipa };

// Everything taken from the command line; main fills it in a single pass before any table folder
// is opened.
struct Args {
    Output output = Output::All;
    bool trace = false;
    // Set only by --tables; when empty, main uses DefaultTableFolder and does not check that it
    // exists.
    std::optional<std::filesystem::path> tables;
    kirogi::EngineOptions options;
    // The text arguments in the order given; when empty, standard input is converted line by line
    // instead.
    std::vector<std::string> texts;
    // Set by --score; then main scores that file and converts neither the texts nor standard
    // input.
    std::optional<std::string> score;
};

// Puts the keys of the options whose member is a bool, joined with ", ", at every {options} in the
// help; keys of other member types are left out.
std::string helpText() {
    std::string options;
    for (const kirogi::RngKey& k : kirogi::RngKeys()) {
        if (!std::holds_alternative<bool kirogi::EngineOptions::*>(k.member)) continue;
        if (!options.empty()) options += ", ";
        options += k.key;
    }
    std::string help(kHelp);
    for (std::size_t at; (at = help.find("{options}")) != std::string::npos;)
        help.replace(at, std::string_view("{options}").size(), options);
    return help;
}

// NAME=0 or NAME=1, NAME being a pronunciation option's settings key.
bool setOption(kirogi::EngineOptions& o, std::string_view spec) {
    // Splits at the first '=', so "name=1=1" has the value "1=1" and is refused. Example: "name=1"
    // sets the member to true only if EngineOptionOf knows name; no '=', a value other than
    // exactly 0 or 1, or an unknown name gives false.
    const auto eq = spec.find('=');
    if (eq == std::string_view::npos) return false;
    const std::string_view value = spec.substr(eq + 1);
    if (value != "0" && value != "1") return false;
    bool kirogi::EngineOptions::*const option = kirogi::EngineOptionOf(spec.substr(0, eq));
    if (!option) return false;
    o.*option = value == "1";
    return true;
}

// Exit status 2 marks a command-line error, kept apart from status 1 for unreadable input or
// development-set errors.
int usageError(const std::string& msg) {
    std::cerr << "kirogi-pron: " << msg << "\n"
              << "詳しくは kirogi-pron --help / see kirogi-pron --help\n";
    return 2;
}

void printResult(const Args& a, const kirogi::PronunResult& r) {
    using kirogi::U8;
    switch (a.output) {
    case Output::All:
        std::cout << U8(r.GloYomih) << '\t' << U8(r.GloKana) << '\t' << U8(r.GloIpa);
        break;
    case Output::Yomi:
        std::cout << U8(r.GloYomih);
        break;
    case Output::Kana:
        std::cout << U8(r.GloKana);
        break;
    case Output::Ipa:
        std::cout << U8(r.GloIpa);
        break;
    }
    std::cout << '\n';
    if (!a.trace) return;
    // With --trace, one line per step: its index, its name, 1 if the step changed the text and 0
    // if not, then the text after the step.
    for (int i = 0; i < kirogi::kStepCount; ++i)
        std::cout << i << '\t' << U8(r.trace.StepName[i]) << '\t' << (r.trace.StepFlg[i] ? 1 : 0)
                  << '\t' << U8(r.trace.StepStr[i]) << '\n';
}

} // namespace

int main(int argc, char** argv) {
    Args a;
    bool onlyTexts = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An empty argument, a lone "-", anything not starting with '-', and every argument after
        // "--" count as text; so "-" is converted as text and does not mean standard input.
        if (onlyTexts || arg.empty() || arg[0] != '-' || arg == "-") {
            a.texts.emplace_back(arg);
        } else if (arg == "--") {
            onlyTexts = true;
        } else if (arg == "--help" || arg == "-h") {
            std::cout << helpText();
            return 0;
        } else if (arg == "--yomi") {
            a.output = Output::Yomi;
        } else if (arg == "--kana") {
            a.output = Output::Kana;
        } else if (arg == "--ipa") {
            a.output = Output::Ipa;
        } else if (arg == "--trace") {
            a.trace = true;
        } else if (arg == "--tables" || arg == "--option" || arg == "--score") {
            if (i + 1 >= argc)
                return usageError(std::string(arg) + " には値が必要です / needs a value");
            const std::string_view value = argv[++i];
            if (arg == "--tables") {
                a.tables = std::filesystem::path(value);
            } else if (arg == "--score") {
                a.score = std::string(value);
            } else if (!setOption(a.options, value)) {
                return usageError("不明なオプション値です / bad option: " + std::string(value));
            }
        } else {
            return usageError("不明な引数です / unknown argument: " + std::string(arg));
        }
    }

    // Only a folder named by --tables is checked; a missing default folder is passed to the engine
    // as it is.
    std::filesystem::path tables = a.tables ? *a.tables : kirogi::DefaultTableFolder();
    std::error_code ec;
    if (a.tables && !std::filesystem::is_directory(tables, ec))
        return usageError("フォルダがありません / no such folder: " + tables.string());

    kirogi::Engine engine(tables);
    // Set once here, before any conversion, so every GetPronun call below and the scoring use the
    // parsed options.
    engine.options = a.options;

    // With --score, the status is 1 when no item could be loaded or when any loading error was
    // reported, even though the score is still printed.
    if (a.score) {
        const kirogi::DevSet set = kirogi::LoadDevSet(*a.score);
        for (const auto& e : set.errors)
            std::cerr << "kirogi-pron: " << e << '\n';
        if (set.items.empty()) return 1;
        std::cout << kirogi::FormatDevScore(kirogi::ScoreDevSet(engine, set));
        return set.errors.empty() ? 0 : 1;
    }

    int status = 0;
    // Converts one input; text that is not valid UTF-8 is reported with its argument or line
    // number and skipped, status becomes 1, and the remaining inputs are still converted.
    auto convert = [&](std::string_view utf8, const std::string& where) {
        const auto text = kirogi::Utf8ToUtf16(utf8);
        if (!text) {
            std::cerr
                << "kirogi-pron: " << where
                << ": UTF-8 として読めないため変換しませんでした / not valid UTF-8, skipped\n";
            status = 1;
            return;
        }
        printResult(a, engine.GetPronun(true, *text));
    };

    if (!a.texts.empty()) {
        for (std::size_t i = 0; i < a.texts.size(); ++i)
            convert(a.texts[i],
                    "引数 " + std::to_string(i + 1) + " / argument " + std::to_string(i + 1));
    } else {
        std::string line;
        for (long n = 1; std::getline(std::cin, line); ++n) {
            // Drops a trailing CR, so a file with CRLF line ends gives the same output as one with
            // LF.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // Removes a UTF-8 byte order mark, and only at the very start of the first line.
            if (n == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
            convert(line, std::to_string(n) + " 行目 / line " + std::to_string(n));
        }
    }
    std::cout.flush();
    return status;
}
