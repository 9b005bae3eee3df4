/*
 * Tests the HTML step report built from a conversion's trace: which steps it lists, how it marks
 * changed and voiced characters, how it escapes text and links to rule pages, and how it writes
 * the page as bytes. Each engine-driven test converts text with a fresh `Engine`, turns the report
 * lines into UTF-8 with `lines`, and picks out step name and text pairs with `listedSteps`. Other
 * tests build a `PronunResult` by hand with `oneStep`, or call the marking helpers `VoicedText`,
 * `ChangedRanges`, `MarkedHtml` and `HtmlText` directly. The last tests check the shipped report
 * pages and word lists on disk.
 */
#include "engine/step_report.h"
#include "engine/text_codec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kirogi {
namespace {

// "[" and "]" in an expectation stand for the opening and closing mark.
std::string marked(std::string s) {
    // Builds the expected HTML by swapping each bracket for a tag, so "한[구거]" becomes "한<span
    // class=\"red\">구거</span>"; an expectation therefore cannot hold a literal bracket.
    std::string out;
    for (char c : s) {
        if (c == '[')
            out += "<span class=\"red\">";
        else if (c == ']')
            out += "</span>";
        else
            out += c;
    }
    return out;
}

// A new engine is made for every call, so no word list or earlier conversion can affect the
// result.
PronunResult convert(std::u16string_view text) {
    Engine engine; // no table folder: only the fixed rules apply
    PronunResult last = engine.GetPronun(true, text);
    return last;
}

// Report lines are UTF-16; converting them lets each test compare against narrow UTF-8 literals.
std::vector<std::string> lines(const PronunResult& last) {
    std::vector<std::string> out;
    for (const std::u16string& line : StepReportLines(last))
        out.push_back(U8(line));
    return out;
}

// The step lines of the page: name and text of every listed step.
std::vector<std::pair<std::string, std::string>> listedSteps(const PronunResult& last) {
    // A listed step is a line that starts with the "process_name" paragraph, paired with the line
    // right after it, which holds that step's text.
    const std::vector<std::string> all = lines(last);
    std::vector<std::pair<std::string, std::string>> steps;
    // Writing the bound as `i + 1 < size` rather than `i < size - 1` keeps an empty page from
    // wrapping the unsigned bound; a name line that is the very last line is not paired.
    for (std::size_t i = 0; i + 1 < all.size(); ++i)
        if (all[i].starts_with("<p class=\"process_name\">"))
            steps.emplace_back(all[i], all[i + 1]);
    return steps;
}

// A trace in which only step 5 changed: from before to after.
PronunResult oneStep(std::u16string before, std::u16string after) {
    // Only step 5 is flagged, so the page lists exactly one step; `StepStr[4]` is the text before
    // step 5 and `StepStr[5]` the text after it, which the page compares to place its marks.
    PronunResult last;
    // The name is taken from the `Steps()` table, so the name line matches the one the engine
    // would produce.
    last.trace.StepName[5] = Steps()[5].name;
    last.trace.StepFlg[5] = true;
    last.trace.StepStr.set(4, std::move(before));
    last.trace.StepStr.set(5, std::move(after));
    return last;
}

// With no word lists, "바다" changes under no other rule; step 41 is still listed, and its text
// marks the voiced syllable 다.
TEST(StepReport, ListsOnlyStep41WhenNoRuleFires) {
    const auto steps = listedSteps(convert(u"바다"));
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].first, "<p class=\"process_name\">・有声音化: ---><a "
                              "href=\"yuseionka.html#rule41\" target=\"_blank\">参照</a></p>");
    EXPECT_EQ(steps[0].second, "<p class=\"process\">바<span class=\"red\">다</span></p>");
}

// Each destination includes its surrounding quotes. Steps inside the table (1, 13, 14, 41) get
// their own page. Numbers outside it (0, 42, -1, 43) get only a bare "#rule" anchor.
TEST(StepReport, LinksEachStepToItsRulePage) {
    const struct {
        int step;
        const char* link;
    } cases[] = {
        {13, "\"wi3vars.html#rule13\""},
        {14, "\"renonka.html#rule14\""},
        {1, "\"kspecial.html#rule1\""},
        {41, "\"yuseionka.html#rule41\""},
        {0, "\"#rule0\""},
        {42, "\"#rule42\""},
        {-1, "\"#rule-1\""},
        {43, "\"#rule43\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(U8(GetLinkDest(c.step)), c.link) << c.step;
}

// When the lengths are equal, positions are compared one by one and adjacent differences share one
// span, as in "닭을"→"달글". A different length gives no marks at all. Marks are placed on the raw
// text and escaping is done afterwards, so "&" appears as "&amp;" inside its span.
TEST(StepReport, MarksChangedCharactersOnlyWhenTheLengthStays) {
    const struct {
        const char* before;
        const char* after;
        const char* shown;
    } cases[] = {
        {"학교", "학꾜", "학<span class=\"red\">꾜</span>"},
        {"abcd", "xbcy", "<span class=\"red\">x</span>bc<span class=\"red\">y</span>"},
        {"abc", "axyc", "axyc"}, // longer: no marks
        {"닭을", "달글", "<span class=\"red\">달글</span>"},
        {"a<b", "a&b", "a<span class=\"red\">&amp;</span>b"}, // marked, then escaped
        {"x\"y", "x\"z", "x&quot;<span class=\"red\">z</span>"},
    };
    for (const auto& c : cases) {
        const auto steps = listedSteps(oneStep(U16(c.before), U16(c.after)));
        ASSERT_EQ(steps.size(), 1u) << c.after;
        EXPECT_EQ(steps[0].second, std::string("<p class=\"process\">") + c.shown + "</p>")
            << c.after;
    }
}

// Every text the page takes from the user or the engine is escaped, so a
// browser shows it as it was typed.
TEST(StepReport, EscapesEveryInsertedText) {
    // The input mixes a tag, an ampersand, double quotes, a CR LF pair and apostrophes, so each
    // kind of escaping is exercised.
    const PronunResult last = convert(u"<b>학교 & \"책\"</b>\r\n'x'");
    const std::vector<std::string> page = lines(last);
    // No raw tag or raw apostrophe may survive on any line of the page, including the step and
    // result lines.
    for (const std::string& line : page) {
        EXPECT_EQ(line.find("<b>"), std::string::npos) << line;
        EXPECT_EQ(line.find("'x'"), std::string::npos) << line;
    }
    // Index 13 is the original-text line that follows the fixed header; the CR LF pair becomes a
    // single `<br>`.
    EXPECT_EQ(page[13],
              "<p class=\"basebun\"><span class=\"ko2\">&lt;b&gt;학교 &amp; &quot;책&quot;"
              "&lt;/b&gt;<br>&#39;x&#39;</span></p>");
    // Each of LF, CR and CR LF becomes one `<br>`. The control character 0x01 becomes U+FFFD
    // (bytes EF BF BD), while the tab is kept.
    EXPECT_EQ(U8(HtmlText(u"a\nb\rc\r\nd\x01\te")), "a<br>b<br>c<br>d\xEF\xBF\xBD\te");
}

// The voiced syllables of step 41 carry the same marks as the engine's own
// display text, also around the quotes and brackets it puts back.
TEST(StepReport, Step41ShowsTheEnginesVoicingMarks) {
    constexpr std::string_view kOpen = "<span class=\"red\">";
    constexpr std::string_view kClose = "</span>";
    for (const char* text :
         {"바다", "\"바다\" (가다)", "한국어를 공부", "ABC 다리", "‘고기’ [바보]"}) {
        const PronunResult last = convert(U16(text));
        const auto steps = listedSteps(last);
        ASSERT_FALSE(steps.empty()) << text;
        // The last listed step is taken as step 41's line, because for these inputs step 41 is
        // listed last.
        std::string shown = steps.back().second;
        shown = shown.substr(std::string("<p class=\"process\">").size());
        shown.resize(shown.size() - std::string("</p>").size());
        // Quotes and apostrophes are unescaped back to raw characters so the line can be compared
        // with the engine's raw text. None of these inputs contains "&" or "<", so no other entity
        // needs undoing.
        for (const auto& [entity, ch] : {std::pair{"&quot;", "\""}, std::pair{"&#39;", "'"}})
            for (std::size_t at; (at = shown.find(entity)) != std::string::npos;)
                shown.replace(at, std::string_view(entity).size(), ch);
        // Without its marks the line is the engine's text; the marks enclose
        // exactly the engine's voiced ranges of it.
        const std::u16string engineText = last.trace.StepStr[41];
        std::string plain;
        std::vector<std::string> markedParts;
        // Walks the line from mark to mark, rebuilding the unmarked text in `plain` and collecting
        // each marked piece in order.
        for (std::size_t at = 0; at < shown.size();) {
            const std::size_t open = shown.find(kOpen, at);
            // When no opening mark remains, `open` is npos and `substr` clamps the count, so the
            // whole rest of the line is appended before the loop breaks.
            plain += shown.substr(at, open - at);
            if (open == std::string::npos) break;
            const std::size_t close = shown.find(kClose, open);
            ASSERT_NE(close, std::string::npos) << text;
            markedParts.push_back(shown.substr(open + kOpen.size(), close - open - kOpen.size()));
            plain += markedParts.back();
            // Scanning resumes after the closing tag, so the next search cannot find the same mark
            // twice.
            at = close + kClose.size();
        }
        EXPECT_EQ(plain, U8(engineText)) << text;
        // The engine's recorded ranges are turned into substrings of step 41's text, so both sides
        // compare as text in the same order.
        std::vector<std::string> voicedParts;
        for (const TextRange& r : last.trace.VoicedMarks)
            voicedParts.push_back(U8(engineText.substr(r.begin, r.end - r.begin)));
        EXPECT_EQ(markedParts, voicedParts) << text;
    }
}

// The voiced syllables of a reading Hangul as the engine records them for
// step 41, shown as the page shows them.
TEST(StepReportMarks, MarksVoicedRuns) {
    // Each digit belongs to one character of the text. A "2" marks that character as voiced; a "1"
    // (unvoiced Hangul) or "0" (not Hangul) leaves it unmarked. Adjacent voiced characters share
    // one mark.
    struct Case {
        const char* text;
        const char* digits;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"", "", ""},
        {"가다", "22", "[가다]"},
        {"한구거", "122", "한[구거]"},
        {"아가나", "121", "아[가]나"},
        {"가 다", "202", "[가] [다]"},
        {"ABC 다리", "000011", "ABC 다리"},
        // Characters beyond the digits count as not Hangul.
        {"가다라", "12", "가[다]라"},
        {"가다", "", "가다"},
        // A look-alike put back as its bracket: the marks count the
        // characters of the text shown.
        {"가\u02C8 다", "2002", "[가]([다]"},
    };
    // `SCOPED_TRACE` tags every failure in the loop with the input text, because several cases
    // share an expectation form.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<TextRange> voiced;
        const std::u16string shown = VoicedText(U16(c.text), U16(c.digits), voiced);
        EXPECT_EQ(U8(MarkedHtml(shown, voiced)), marked(c.expected));
    }
    // The vector starts out non-empty, so this checks that `VoicedText` replaces the ranges rather
    // than appending to them.
    std::vector<TextRange> voiced{{7, 9}};
    // The four characters 가, ˈ, space and 다 come out as three, "가(다", because the look-alike and
    // its space become one "(".
    EXPECT_EQ(U8(VoicedText(U16("가\u02C8 다"), u"2002", voiced)), "가(다");
    // Because of that, 다 (digit index 3) is marked at shown index 2: the ranges count characters
    // of the returned text, not of the input.
    EXPECT_EQ(voiced, (std::vector<TextRange>{{0, 1}, {2, 3}}));
}

// `ChangedRanges` marks differing positions only when the lengths match. For "abcd"→"xbyz",
// position 0 and positions 2–3 form two runs. "ab"→"abc" and "abc"→"ab" give no ranges.
TEST(StepReportMarks, MarksChangedRuns) {
    struct Case {
        const char* before;
        const char* after;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"", "", ""},
        {"학교", "학교", "학교"},
        {"학교", "학꾜", "학[꾜]"},
        {"abc", "xbc", "[x]bc"},
        {"abcd", "xbyz", "[x]b[yz]"},
        {"abc", "xyz", "[xyz]"},
        {"ab", "abc", "abc"},
        {"abc", "ab", "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
        const std::u16string after = U16(c.after);
        // `after` is kept in a variable because the same text is both compared and rendered.
        EXPECT_EQ(U8(MarkedHtml(after, ChangedRanges(U16(c.before), after))), marked(c.expected));
    }
}

// Ranges as the page takes them: adjacent ones make one mark, and parts
// beyond the text are left out; the text is escaped inside and outside.
TEST(StepReportMarks, MarkedHtmlRanges) {
    // Ranges count code units of the unescaped text "a<b&c". In the cases, {0,1} and {1,3} touch
    // and make one span, and {4,9} is clipped to the last character. An empty range {2,2} or one
    // wholly past the end gives no mark.
    const struct {
        std::vector<TextRange> marks;
        const char* expected;
    } cases[] = {
        {{}, "a&lt;b&amp;c"},
        {{{0, 1}, {1, 3}}, "[a&lt;b]&amp;c"},
        {{{1, 2}, {4, 9}}, "a[&lt;]b&amp;[c]"},
        {{{2, 2}, {9, 12}}, "a&lt;b&amp;c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(U8(MarkedHtml(u"a<b&c", c.marks)), marked(c.expected)) << c.expected;
}

TEST(StepReport, FileIsUtf16WithByteOrderMarkAndCrLf) {
    const PronunResult last = convert(u"학교");
    const std::string bytes = StepReportBytes(last);
    // At least the two byte-order-mark bytes must be present before they are inspected.
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    std::u16string text;
    // Bytes are paired low byte first after the mark, matching UTF-16 LE; a trailing odd byte
    // would be ignored by the bound.
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
        text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                      static_cast<unsigned char>(bytes[i + 1]) << 8);
    const std::vector<std::u16string> expected = StepReportLines(last);
    std::u16string joined;
    for (const std::u16string& line : expected)
        joined += line + u"\r\n";
    EXPECT_EQ(text, joined);
    const std::vector<std::string> page = lines(last);
    EXPECT_EQ(page.front(), "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                            "\"http://www.w3.org/TR/html4/loose.dtd\">");
    EXPECT_EQ(page[5], "<link rel=\"stylesheet\" href=\"quorel3.css\" type=\"text/css\">");
    // 학교 fires the main tensification (35) and step 41.
    EXPECT_EQ(page.size(), 24u + 2 * listedSteps(last).size());
    // Counted from the end, the last two lines are `</body>` and `</html>`. Index size-3 is the
    // kana result, size-5 the IPA result and size-7 the reading Hangul; each is preceded by its
    // heading line.
    EXPECT_EQ(page[page.size() - 7], "<p class=\"result\">학꾜</p>");
    EXPECT_EQ(page[page.size() - 5], "<p class=\"result\"><span class=\"ipa\">haᵏˀkjo</span></p>");
    EXPECT_EQ(page[page.size() - 3], "<p class=\"result\"><span class=\"jp\">ハㇰキョ</span></p>");
}

// Whole pages of real sentences, with the shipped word lists, as the report
// wrote them before its marks moved out of the engine's trace: the page from
// the original text down to the end, one line each.
TEST(StepReport, PagesOfRealSentencesStayTheSame) {
    // The shipped word-list folder is loaded here, so the list-driven steps (such as rules 2, 3
    // and 23) can fire.
    Engine engine(std::filesystem::path(KIROGI_SOURCE_DATA_DIR) / "Tbl");
    const struct {
        const char* text;
        const char* page;
    } cases[] = {
        {"한국어를 배운 지 벌써 일 년이 되었어요.",
         "<p class=\"basebun\"><span class=\"ko2\">한국어를 배운 지 벌써 일 년이 "
         "되었어요.</span></p>\n"
         "<hr>\n"
         "<p class=\"process_name\">・27種の連音化　その 2　母音で始まる助詞・語尾: ---><a "
         "href=\"renonka.html#rule23\" target=\"_blank\">参照</a></p>\n"
         "<p class=\"process\">한국어를 배운 지 벌써 일 <span class=\"red\">녀니</span> 되<span "
         "class=\"red\">어써</span>요.</p>\n"
         "<p class=\"process_name\">・7種の連音化　その2　締め: ---><a "
         "href=\"renonka.html#rule33\" target=\"_blank\">参照</a></p>\n"
         "<p class=\"process\">한<span class=\"red\">구거</span>를 배운 지 벌써 일 녀니 "
         "되어써요.</p>\n"
         "<p class=\"process_name\">・有声音化: ---><a href=\"yuseionka.html#rule41\" "
         "target=\"_blank\">参照</a></p>\n"
         "<p class=\"process\">한<span class=\"red\">구거</span>를 배운 지 벌써 일 녀니 "
         "되어써요.</p>\n"
         "<hr>\n"
         "<p class=\"result_name\">■読みハングル：</p>\n"
         "<p class=\"result\">한구거를 배운 지 벌써 일 녀니 되어써요.</p>\n"
         "<p class=\"result_name\">■発音記号：</p>\n"
         "<p class=\"result\"><span class=\"ipa\">hangugɔrɯl pɛun ʧi pɔlˀsɔ il njɔni "
         "tweɔˀsɔjo.</span></p>\n"
         "<p class=\"result_name\">■発音カナ：</p>\n"
         "<p class=\"result\"><span class=\"jp\">ハングゴルㇽ ペウン チ ポㇽッソ イㇽ ニョニ "
         "テオッソヨ.</span></p>\n"
         "</body>\n"
         "</html>\n"},
        {"학교 앞에 새로 생긴 식당은 음식이 정말 맛있어요.",
         "<p class=\"basebun\"><span class=\"ko2\">학교 앞에 새로 생긴 식당은 음식이 정말 "
         "맛있어요.</span></p>\n"
         "<hr>\n"
         "<p class=\"process_name\">・間違えやすい語の一時保護: ---><a "
         "href=\"removeWakachi.html#rule2\" target=\"_blank\">参照</a></p>\n"
         "<p class=\"process\">학교 앞에 새로 생긴 식당은 음식이 정말 <span "
         "class=\"red\">마싰</span>어요.</p>\n"
         "<p class=\"process_name\">・27種の連音化　その 2　母音で始まる助詞・語尾: ---><a "
         "href=\"renonka.html#rule23\" target=\"_blank\">参照</a></p>\n"
         "<p class=\"process\">학교 <span class=\"red\">아페</span> 새로 생긴 식당은 음<span "
         "class=\"red\">시기</span> 정말 마<span class=\"red\">시써</span>요.</p>\n"
         "<p class=\"process_name\">・メインの濃音化　[k][t][p]音終声＋ㄱ、ㄷ、ㅂ、ㅅ、ㅈ初声: "
         "---><a href=\"nouonka.html#rule35\" target=\"_blank\">参照</a></p>\n"
         "<p class=\"process\">학<span class=\"red\">꾜</span> 아페 새로 생긴 식<span "
         "class=\"red\">땅</span>은 음시기 정말 마시써요.</p>\n"
         "<p class=\"process_name\">・有声音化: ---><a href=\"yuseionka.html#rule41\" "
         "target=\"_blank\">参照</a></p>\n"
         "<p class=\"process\">학꾜 아페 새로 생<span class=\"red\">긴</span> 식땅은 음시<span "
         "class=\"red\">기</span> 정말 마시써요.</p>\n"
         "<hr>\n"
         "<p class=\"result_name\">■読みハングル：</p>\n"
         "<p class=\"result\">학꾜 아페 새로 생긴 식땅은 음시기 정말 마시써요.</p>\n"
         "<p class=\"result_name\">■発音記号：</p>\n"
         "<p class=\"result\"><span class=\"ipa\">haᵏˀkjo apʰe sɛro sɛŋgin ʃiᵏˀtaŋɯn ɯmʃigi ʧɔŋmal "
         "maʃiˀsɔjo.</span></p>\n"
         "<p class=\"result_name\">■発音カナ：</p>\n"
         "<p class=\"result\"><span class=\"jp\">ハㇰキョ アペʰ セロ センギン シㇰタンウン "
         "ウㇺシギ チョンマㇽ マシッソヨ.</span></p>\n"
         "</body>\n"
         "</html>\n"},
        {"\"좋아\" (신라) ‘닭을’ [국물] 할 수 있지만 알지만",
         "<p class=\"basebun\"><span class=\"ko2\">&quot;좋아&quot; (신라) ‘닭을’ [국물] 할 수 "
         "있지만 알지만</span></p>\n"
         "<hr>\n"
         "<p class=\"process_name\">・間違えやすい語の一時保護: ---><a "
         "href=\"removeWakachi.html#rule2\" target=\"_blank\">参照</a></p>\n"
         "<p class=\"process\">&quot;좋아&quot; (신라) ‘닭을’ [국물] 할 수 있지만 알|지만</p>\n"
         "<p class=\"process_name\">・未来連体形の濃音化　その2　分かち書きがある場合: ---><a "
         "href=\"nouonka.html#rule12\" target=\"_blank\">参照</a></p>\n"
         "<p class=\"process\">&quot;좋아&quot; (신라) ‘닭을’ [국물] 할 <span "
         "class=\"red\">쑤</span> 있지만 알|지만</p>\n"
         "<p class=\"process_name\">・ㅎパッチムの無音化　その 1　ㅎパッチム単独: ---><a "
         "href=\"muonka.html#rule21\" target=\"_blank\">参照</a></p>\n"
         "<p class=\"process\">&quot;<span class=\"red\">조</span>아&quot; (신라) ‘닭을’ [국물] 할 "
         "쑤 있지만 알|지만</p>\n"
         "<p class=\"process_name\">・27種の連音化　その 2　母音で始まる助詞・語尾: ---><a "
         "href=\"renonka.html#rule23\" target=\"_blank\">参照</a></p>\n"
         "<p class=\"process\">&quot;조아&quot; (신라) ‘<span class=\"red\">달글</span>’ [국물] 할 "
         "쑤 있지만 알|지만</p>\n"
         "<p class=\"process_name\">・流音化　その3　ㄴパッチム＋ㄹ初声: ---><a "
         "href=\"ryuonka.html#rule30\" target=\"_blank\">参照</a></p>\n"
         "<p class=\"process\">&quot;조아&quot; (<span class=\"red\">실</span>라) ‘달글’ [국물] 할 "
         "쑤 있지만 알|지만</p>\n"
         "<p class=\"process_name\">・メインの濃音化　[k][t][p]音終声＋ㄱ、ㄷ、ㅂ、ㅅ、ㅈ初声: "
         "---><a href=\"nouonka.html#rule35\" target=\"_blank\">参照</a></p>\n"
         "<p class=\"process\">&quot;조아&quot; (실라) ‘달글’ [국물] 할 쑤 <span "
         "class=\"red\">읻찌</span>만 알|지만</p>\n"
         "<p class=\"process_name\">・メインの鼻音化　[k][t][p]音の終声＋ㄴ、ㅁ初声: ---><a "
         "href=\"bionka.html#rule38\" target=\"_blank\">参照</a></p>\n"
         "<p class=\"process\">&quot;조아&quot; (실라) ‘달글’ [<span class=\"red\">궁</span>물] 할 "
         "쑤 읻찌만 알|지만</p>\n"
         "<p class=\"process_name\">・有声音化: ---><a href=\"yuseionka.html#rule41\" "
         "target=\"_blank\">参照</a></p>\n"
         "<p class=\"process\">&quot;조아&quot; (실라) ‘달<span class=\"red\">글</span>’ [궁물] 할 "
         "쑤 읻찌만 알<span class=\"red\">지</span>만</p>\n"
         "<hr>\n"
         "<p class=\"result_name\">■読みハングル：</p>\n"
         "<p class=\"result\">&quot;조아&quot; (실라) ‘달글’ [궁물] 할 쑤 읻찌만 알지만</p>\n"
         "<p class=\"result_name\">■発音記号：</p>\n"
         "<p class=\"result\"><span class=\"ipa\">&quot;ʧoa&quot; (ʃilla) ‘talgɯl’ [kuŋmul] hal "
         "ˀsu iᵗˀʧiman alʤiman</span></p>\n"
         "<p class=\"result_name\">■発音カナ：</p>\n"
         "<p class=\"result\"><span class=\"jp\">&quot;チョア&quot; (シㇽラ) ‘タㇽグㇽ’ [クンムㇽ] "
         "ハㇽ ス イッチマン アㇽジマン</span></p>\n"
         "</body>\n"
         "</html>\n"},
        {"<b>값 & 'x'</b>\r\n꽃잎 맏형 악Φ학 몇 월",
         "<p class=\"basebun\"><span class=\"ko2\">&lt;b&gt;값 &amp; &#39;x&#39;&lt;/b&gt;<br>꽃잎 "
         "맏형 악Φ학 몇 월</span></p>\n"
         "<hr>\n"
         "<p class=\"process_name\">・間違えやすい語の一時保護: ---><a "
         "href=\"removeWakachi.html#rule2\" target=\"_blank\">参照</a></p>\n"
         "<p class=\"process\">&lt;b&gt;값 &amp; &#39;x&#39;&lt;/b&gt;<br>꽃잎 <span "
         "class=\"red\">마텽</span> 악Φ학 몇 월</p>\n"
         "<p class=\"process_name\">・分かち書き調整: ---><a href=\"removeWakachi.html#rule3\" "
         "target=\"_blank\">参照</a></p>\n"
         "<p class=\"process\">&lt;b&gt;값 &amp; &#39;x&#39;&lt;/b&gt;<br>꽃<span "
         "class=\"red\">임</span> 마텽 악Φ<span class=\"red\">항</span> <span "
         "class=\"red\">며</span> <span class=\"red\">둴</span></p>\n"
         "<p class=\"process_name\">・27種の連音化　その 2　母音で始まる助詞・語尾: ---><a "
         "href=\"renonka.html#rule23\" target=\"_blank\">参照</a></p>\n"
         "<p class=\"process\">&lt;b&gt;값 &amp; &#39;x&#39;&lt;/b&gt;<br>꼬침 마텽 악항 며 "
         "둴</p>\n"
         "<p class=\"process_name\">・ㅎ初声の激音化: ---><a href=\"gekionka.html#rule39\" "
         "target=\"_blank\">参照</a></p>\n"
         "<p class=\"process\">&lt;b&gt;값 &amp; &#39;x&#39;&lt;/b&gt;<br>꼬침 마텽 <span "
         "class=\"red\">아캉</span> 며 둴</p>\n"
         "<p class=\"process_name\">・7つの終声への集約　その２　締め: ---><a "
         "href=\"final7cons.html#rule40\" target=\"_blank\">参照</a></p>\n"
         "<p class=\"process\">&lt;b&gt;<span class=\"red\">갑</span> &amp; "
         "&#39;x&#39;&lt;/b&gt;<br>꼬침 마텽 아캉 며 둴</p>\n"
         "<p class=\"process_name\">・有声音化: ---><a href=\"yuseionka.html#rule41\" "
         "target=\"_blank\">参照</a></p>\n"
         "<p class=\"process\">&lt;b&gt;갑 &amp; &#39;x&#39;&lt;/b&gt;<br>꼬침 마텽 아캉 며 "
         "둴</p>\n"
         "<hr>\n"
         "<p class=\"result_name\">■読みハングル：</p>\n"
         "<p class=\"result\">&lt;b&gt;갑 &amp; &#39;x&#39;&lt;/b&gt;<br>꼬침 마텽 아캉 며 둴</p>\n"
         "<p class=\"result_name\">■発音記号：</p>\n"
         "<p class=\"result\"><span class=\"ipa\">&lt;b&gt;kaᵖ &amp; "
         "&#39;x&#39;&lt;/b&gt;<br>ˀkoʧʰim matʰjɔŋ akʰaŋ mjɔ twɔl</span></p>\n"
         "<p class=\"result_name\">■発音カナ：</p>\n"
         "<p class=\"result\"><span class=\"jp\">&lt;b&gt;カプ &amp; "
         "&#39;x&#39;&lt;/b&gt;<br>ッコチʰㇺ マテʰョン アカʰン ミョ トォㇽ</span></p>\n"
         "</body>\n"
         "</html>\n"},
        {"밭 팥 칼 ˈ 킬 놀지 마",
         "<p class=\"basebun\"><span class=\"ko2\">밭 팥 칼 ˈ 킬 놀지 마</span></p>\n"
         "<hr>\n"
         "<p class=\"process_name\">・間違えやすい語の一時保護: ---><a "
         "href=\"removeWakachi.html#rule2\" target=\"_blank\">参照</a></p>\n"
         "<p class=\"process\">밭 팥 칼 (킬 놀|지 마</p>\n"
         "<p class=\"process_name\">・7つの終声への集約　その２　締め: ---><a "
         "href=\"final7cons.html#rule40\" target=\"_blank\">参照</a></p>\n"
         "<p class=\"process\"><span class=\"red\">받</span> <span class=\"red\">팓</span> 칼 (킬 "
         "놀|지 마</p>\n"
         "<p class=\"process_name\">・有声音化: ---><a href=\"yuseionka.html#rule41\" "
         "target=\"_blank\">参照</a></p>\n"
         "<p class=\"process\">받 팓 칼 (킬 놀<span class=\"red\">지</span> 마</p>\n"
         "<hr>\n"
         "<p class=\"result_name\">■読みハングル：</p>\n"
         "<p class=\"result\">받 팓 칼 (킬 놀지 마</p>\n"
         "<p class=\"result_name\">■発音記号：</p>\n"
         "<p class=\"result\"><span class=\"ipa\">paᵗ pʰaᵗ kʰal (kʰil nolʤi ma</span></p>\n"
         "<p class=\"result_name\">■発音カナ：</p>\n"
         "<p class=\"result\"><span class=\"jp\">パッ パʰッ カʰㇽ (キʰㇽ ノㇽジ マ</span></p>\n"
         "</body>\n"
         "</html>\n"},
    };
    for (const auto& c : cases) {
        PronunResult last = engine.GetPronun(true, U16(c.text));
        const std::vector<std::string> page = lines(last);
        std::string shown;
        // Starting at index 13 skips the fixed header, so each expectation covers the
        // original-text line down to `</html>`, joined with "\n".
        for (std::size_t i = 13; i < page.size(); ++i)
            shown += page[i] + "\n";
        EXPECT_EQ(shown, c.page) << c.text;
    }
}

// A default result has no flagged steps, so only the 24 fixed lines appear and the original-text
// paragraph is empty.
TEST(StepReport, BeforeAnyConversionTheTextsAreEmpty) {
    PronunResult last;
    const std::vector<std::string> page = lines(last);
    EXPECT_EQ(page.size(), 24u);
    EXPECT_EQ(page[13], "<p class=\"basebun\"><span class=\"ko2\"></span></p>");
}

// Every page a step links to ships with the program and holds the step's
// anchor; the style sheet, logo and method page are there too.
TEST(StepReport, ShippedPagesHoldEveryLinkedAnchor) {
    // The pages are read from the source data folder, the same place whose `Tbl` folder the engine
    // tests load.
    const std::filesystem::path dir = std::filesystem::path(KIROGI_SOURCE_DATA_DIR) / "report";
    // A file that cannot be opened reads as an empty string, which the emptiness checks below then
    // report.
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    // Steps 1 through 41 are exactly the numbers the link test expects to have their own pages.
    for (int i = 1; i <= 41; ++i) {
        const std::string page = Steps()[i].page;
        const std::string html = read(dir / page);
        ASSERT_FALSE(html.empty()) << page;
        // The anchor must match the "#ruleN" fragment that `GetLinkDest` writes for the same step.
        EXPECT_NE(html.find("id=\"rule" + std::to_string(i) + "\""), std::string::npos)
            << page << " lacks the anchor of step " << i;
        EXPECT_NE(html.find("href=\"quorel3.css\""), std::string::npos) << page;
    }
    for (const char* f : {"quorel3.css", "general.html"})
        EXPECT_FALSE(read(dir / f).empty()) << f;
    // The first eight bytes must be the standard PNG signature, so a file that exists but is not a
    // PNG also fails.
    EXPECT_EQ(read(dir / "logo_8A.png").substr(0, 8), "\x89PNG\r\n\x1A\n");
}

} // namespace
} // namespace kirogi
