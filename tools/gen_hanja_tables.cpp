// Writes tables/hanja_rows.cpp: the Hanja of KS X 1001 grouped by reading,
// the reading list with the kanji that Japanese adds, and the kanji-to-Hanja
// table.
//
// The Hanja are the EUC-KR codes CAA1..FDFE decoded by the system's
// converter; each position's reading comes from the Unihan kHangul field
// (ksx1001_data.h says how). Runs of equal readings form the groups; 難 is
// appended once more to 란. The additions and the kanji table are read from
// tools/hanja_additions.txt and tools/kankan.txt. Any deviation from the
// known shape of these tables stops the generator. Usage:
//   gen_hanja_tables [additions kankan] > tables/hanja_rows.cpp
#include "tools/ksx1001_data.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

using namespace kirogi::ksx;

namespace {

// The readings of the standard's Hanja section, in code order.
constexpr std::u16string_view kExpectedReadings =
    u"가각간갈감갑강개객갱갹거건걸검겁게격견결겸경계고곡곤골공곶과곽관괄광괘괴굉교구국군굴궁권궐궤"
    u"귀규균귤극근글금급긍기긴길김끽나낙난날남납낭내냉녀년념녕노녹논농뇌뇨누눈눌뉴늑늠능니닉다단달"
    u"담답당대댁덕도독돈돌동두둔득등라락란랄람랍랑래랭략량려력련렬렴렵령례로록론롱뢰료룡루류륙륜률"
    u"륭륵름릉리린림립마막만말망매맥맹멱면멸명몌모목몰몽묘무묵문물미민밀박반발방배백번벌범법벽변별"
    u"병보복본볼봉부북분불붕비빈빙사삭산살삼삽상새색생서석선설섬섭성세소속손솔송쇄쇠수숙순술숭슬습"
    u"승시식신실심십쌍씨아악안알암압앙애액앵야약양어억언얼엄업엔여역연열염엽영예오옥온올옹와완왈왕"
    u"왜외요욕용우욱운울웅원월위유육윤율융은을음읍응의이익인일임입잉자작잔잠잡장재쟁저적전절점접정"
    u"제조족존졸종좌죄주죽준줄중즉즐즙증지직진질짐집징차착찬찰참창채책처척천철첨첩청체초촉촌총촬최"
    u"추축춘출충췌취측층치칙친칠침칩칭쾌타탁탄탈탐탑탕태택탱터토통퇴투특틈파판팔패팽퍅편폄평폐포폭"
    u"표품풍피필핍하학한할함합항해핵행향허헌헐험혁현혈혐협형혜호혹혼홀홍화확환활황회획횡효후훈훙훤"
    u"훼휘휴휼흉흑흔흘흠흡흥희힐";

// Prints the message to stderr and gives the exit status of a failed run.
int Fail(const std::string& what) {
    std::fprintf(stderr, "gen_hanja_tables: %s\n", what.c_str());
    return 1;
}

std::string Escaped(std::u32string_view s) {
    std::string out;
    char buf[8];
    for (const char32_t c : s) {
        std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
        out += buf;
    }
    return out;
}

std::string Hex(char32_t c) {
    char buf[12];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

} // namespace

int main(int argc, char** argv) {
    // The command-line paths are used only when both are given; with one argument, both defaults
    // apply.
    const std::string additionsPath = argc > 2 ? argv[1] : KIROGI_TOOLS_DIR "/hanja_additions.txt";
    const std::string kankanPath = argc > 2 ? argv[2] : KIROGI_TOOLS_DIR "/kankan.txt";
    std::string error;

    const std::vector<char32_t> positions = HanjaPositions(error);
    // An empty result with error set reports the converter's message. Otherwise a wrong count gets
    // its own message.
    if (positions.size() != 4888) return Fail(error.empty() ? "not 4,888 Hanja" : error);
    std::vector<char32_t> compat;
    for (const char32_t c : positions)
        if (c >= 0xF900 && c <= 0xFA0B) compat.push_back(c);
    // Also requires every position to be distinct, comparing the size of a set with that of the
    // list.
    if (compat.size() != 268 || !std::is_sorted(compat.begin(), compat.end()) ||
        std::set<char32_t>(positions.begin(), positions.end()).size() != positions.size())
        return Fail("the compatibility ideographs are not 268 distinct, increasing positions");

    std::string text;
    if (!ReadDataFile(kUnihanReadings, text, error)) return Fail(error);
    const std::vector<char32_t> readings = ForcedReadings(positions, ParseKHangul(text), error);
    if (readings.empty()) return Fail(error);
    std::vector<Run> runs = ReadingRuns(positions, readings);
    if (runs.size() != kExpectedReadings.size())
        return Fail(std::to_string(runs.size()) + " readings instead of 473");
    // Every run must match the expected list in order. Because of this, an index into
    // kExpectedReadings is also an index into runs.
    for (std::size_t i = 0; i < runs.size(); ++i)
        if (runs[i].reading != kExpectedReadings[i])
            return Fail("reading " + std::to_string(i) + " is " + Hex(runs[i].reading));
    // Finds a run through its index in kExpectedReadings, which is valid only after the order
    // check above.
    auto run = [&](char16_t reading) -> Run& { return runs[kExpectedReadings.find(reading)]; };
    for (const auto& [reading, size] : {std::pair{u'기', 64u},
                                        {u'수', 61u},
                                        {u'사', 60u},
                                        {u'유', 56u},
                                        {u'정', 55u},
                                        {u'갹', 1u}})
        if (run(reading).hanja.size() != size) return Fail("a largest or smallest group changed");

    std::vector<std::u32string> additions, kankan;
    if (!ReadHexLines(additionsPath, additions, error) || !ReadHexLines(kankanPath, kankan, error))
        return Fail(error);
    const std::set<char32_t> ksx(positions.begin(), positions.end());
    std::vector<std::u32string> added(runs.size());
    std::set<char32_t> addedChars;
    std::size_t addedCount = 0;
    for (const std::u32string& line : additions) {
        // line[0] exists because ReadHexLines never returns empty lines. A reading may appear only
        // once, since its slot in added must still be empty.
        const std::size_t at = kExpectedReadings.find(static_cast<char16_t>(line[0]));
        if (line.size() < 2 || at == kExpectedReadings.npos || !added[at].empty())
            return Fail("addition line for " + Hex(line[0]) + " is no new reading with kanji");
        // Added kanji must lie outside the standard; addedChars later decides whether kanji-table
        // values have a reading.
        for (const char32_t c : line.substr(1)) {
            if (ksx.count(c)) return Fail("addition " + Hex(c) + " is a KS X 1001 Hanja");
            addedChars.insert(c);
        }
        added[at] = line.substr(1);
        addedCount += line.size() - 1;
    }
    if (additions.size() != 68 || addedCount != 86)
        return Fail("the additions are not 68 readings with 86 kanji");

    std::set<char32_t> keys;
    for (const std::u32string& line : kankan) {
        // A line holds one key and one to four values, and each key may appear only once.
        if (line.size() < 2 || line.size() > 5 || !keys.insert(line[0]).second)
            return Fail("kanji table line for " + Hex(line[0]) + " is malformed or repeated");
        for (const char32_t c : line.substr(1))
            if (!ksx.count(c) && !addedChars.count(c))
                return Fail("kanji table value " + Hex(c) + " has no reading");
    }
    if (kankan.size() != 612) return Fail("the kanji table has not 612 entries");
    // Keys are unique and come first, so this sorts the table by key code point.
    std::sort(kankan.begin(), kankan.end());

    std::string out =
        "// The Hanja of KS X 1001 by reading, the reading list with the kanji that\n"
        "// Japanese adds, and the kanji-to-Hanja table. Generated by\n"
        "// tools/gen_hanja_tables from the system's EUC-KR converter, Unihan and\n"
        "// tools/hanja_additions.txt, tools/kankan.txt; regenerate rather than edit.\n"
        "#include \"tables/hanja.h\"\n"
        "\n"
        "namespace kirogi {\n"
        "\n"
        "const std::array<HanjaRow, kHanjaReadingCount> kHanjaRows = {{\n";
    for (std::size_t i = 0; i < runs.size(); ++i) {
        std::u32string hanja = runs[i].hanja;
        // 難 goes only into the second field of the 란 row. The third field is built from the run's
        // own Hanja plus the additions, without it.
        if (runs[i].reading == U'란') hanja += U'難';
        out += "    {u'" + Escaped(std::u32string(1, runs[i].reading)) + "', u\"" + Escaped(hanja) +
               "\", u\"" + Escaped(runs[i].hanja + added[i]) + "\"},\n";
    }
    out += "}};\n\nconst std::array<KanKanEntry, kKanKanCount> kKanKanEntries = {{\n";
    for (const std::u32string& line : kankan)
        out +=
            "    {u'" + Escaped(line.substr(0, 1)) + "', u\"" + Escaped(line.substr(1)) + "\"},\n";
    out += "}};\n\n} // namespace kirogi\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    // The exit status also reports a failed write to stdout.
    return std::fflush(stdout) == 0 ? 0 : 1;
}
