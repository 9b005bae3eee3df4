#include "engine/step_report.h"
#include "engine/text_codec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string_view>
#include <utility>
#include <string>
#include <vector>

namespace kirogi {
namespace {

LastPronun convert(std::u16string_view text) {
    Engine engine; // no table folder: only the fixed rules apply
    LastPronun last;
    last.Store(engine.GetPronun(true, text));
    return last;
}

std::vector<std::string> lines(const LastPronun& last) {
    std::vector<std::string> out;
    for (const std::u16string& line : StepReportLines(last))
        out.push_back(U8(line));
    return out;
}

// The step lines of the page: name and text of every listed step.
std::vector<std::pair<std::string, std::string>> listedSteps(const LastPronun& last) {
    const std::vector<std::string> all = lines(last);
    std::vector<std::pair<std::string, std::string>> steps;
    for (std::size_t i = 0; i + 1 < all.size(); ++i)
        if (all[i].starts_with("<p class=\"process_name\">"))
            steps.emplace_back(all[i], all[i + 1]);
    return steps;
}

// A trace in which only step 5 changed: from before to after.
LastPronun oneStep(std::u16string before, std::u16string after) {
    LastPronun last;
    last.trace.StepName[5] = Steps()[5].name;
    last.trace.StepFlg[5] = true;
    last.trace.StepStr.set(4, std::move(before));
    last.trace.StepStr.set(5, std::move(after));
    return last;
}

TEST(StepReport, ListsOnlyStep41WhenNoRuleFires) {
    const auto steps = listedSteps(convert(u"바다"));
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].first, "<p class=\"process_name\">・有声音化: ---><a "
                              "href=\"yuseionka.html#rule41\" target=\"_blank\">参照</a></p>");
    EXPECT_EQ(steps[0].second, "<p class=\"process\">바<span class=\"red\">다</span></p>");
}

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
    const LastPronun last = convert(u"<b>학교 & \"책\"</b>\r\n'x'");
    const std::vector<std::string> page = lines(last);
    for (const std::string& line : page) {
        EXPECT_EQ(line.find("<b>"), std::string::npos) << line;
        EXPECT_EQ(line.find("'x'"), std::string::npos) << line;
    }
    EXPECT_EQ(page[13],
              "<p class=\"basebun\"><span class=\"ko2\">&lt;b&gt;학교 &amp; &quot;책&quot;"
              "&lt;/b&gt;<br>&#39;x&#39;</span></p>");
    EXPECT_EQ(U8(HtmlText(u"a\nb\rc\r\nd\x01\te")), "a<br>b<br>c<br>d\xEF\xBF\xBD\te");
}

// The voiced syllables of step 41 carry the same marks as the engine's own
// display text, also around the quotes and brackets it puts back.
TEST(StepReport, Step41ShowsTheEnginesVoicingMarks) {
    for (const char* text :
         {"바다", "\"바다\" (가다)", "한국어를 공부", "ABC 다리", "‘고기’ [바보]"}) {
        const LastPronun last = convert(U16(text));
        const auto steps = listedSteps(last);
        ASSERT_FALSE(steps.empty()) << text;
        std::string shown = steps.back().second;
        shown = shown.substr(std::string("<p class=\"process\">").size());
        shown.resize(shown.size() - std::string("</p>").size());
        for (const auto& [entity, ch] : {std::pair{"&quot;", "\""}, std::pair{"&#39;", "'"}})
            for (std::size_t at; (at = shown.find(entity)) != std::string::npos;)
                shown.replace(at, std::string_view(entity).size(), ch);
        EXPECT_EQ(shown, U8(last.trace.StepStr[41])) << text;
    }
}

TEST(StepReport, FileIsUtf16WithByteOrderMarkAndCrLf) {
    const LastPronun last = convert(u"학교");
    const std::string bytes = StepReportBytes(last);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    std::u16string text;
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
    EXPECT_EQ(page[page.size() - 7], "<p class=\"result\">학꾜</p>");
    EXPECT_EQ(page[page.size() - 5], "<p class=\"result\"><span class=\"ipa\">haᵏˀkjo</span></p>");
    EXPECT_EQ(page[page.size() - 3], "<p class=\"result\"><span class=\"jp\">ハㇰキョ</span></p>");
}

TEST(StepReport, BeforeAnyConversionTheTextsAreEmpty) {
    LastPronun last;
    last.Clear();
    const std::vector<std::string> page = lines(last);
    EXPECT_EQ(page.size(), 24u);
    EXPECT_EQ(page[13], "<p class=\"basebun\"><span class=\"ko2\"></span></p>");
}

// Every page a step links to ships with the program and holds the step's
// anchor; the style sheet, logo and method page are there too.
TEST(StepReport, ShippedPagesHoldEveryLinkedAnchor) {
    const std::filesystem::path dir = std::filesystem::path(KIROGI_SOURCE_DATA_DIR) / "report";
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    for (int i = 1; i <= 41; ++i) {
        const std::string page = Steps()[i].page;
        const std::string html = read(dir / page);
        ASSERT_FALSE(html.empty()) << page;
        EXPECT_NE(html.find("id=\"rule" + std::to_string(i) + "\""), std::string::npos)
            << page << " lacks the anchor of step " << i;
        EXPECT_NE(html.find("href=\"quorel3.css\""), std::string::npos) << page;
    }
    for (const char* f : {"quorel3.css", "general.html"})
        EXPECT_FALSE(read(dir / f).empty()) << f;
    EXPECT_EQ(read(dir / "logo_8A.png").substr(0, 8), "\x89PNG\r\n\x1A\n");
}

} // namespace
} // namespace kirogi
