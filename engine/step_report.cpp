/*
 * Turns a finished conversion trace into an HTML page that lists every step that changed the text
 * and marks the changed characters in red. StepReportLines walks the trace: for each flagged step
 * it compares that step's text with the previous one through ChangedRanges, then MarkedHtml
 * escapes the text character by character and wraps the ranges in spans. StepReportBytes encodes
 * the same lines as file bytes.
 */
#include "engine/step_report.h"

#include "engine/text_codec.h"

#include <string>

namespace kirogi {
namespace {

// The pair is always emitted together, open before close, so the output's spans stay balanced.
constexpr std::u16string_view kMarkOpen = u"<span class=\"red\">";
constexpr std::u16string_view kMarkClose = u"</span>";

// One character as HTML; prev is the character before it (a LF right after a
// CR belongs to the CR's line break).
void appendHtmlChar(std::u16string& out, char16_t c, char16_t prev) {
    switch (c) {
    case u'&':
        out += u"&amp;";
        return;
    case u'<':
        out += u"&lt;";
        return;
    case u'>':
        out += u"&gt;";
        return;
    case u'"':
        out += u"&quot;";
        return;
    case u'\'':
        out += u"&#39;";
        return;
    // A CR, a lone LF and a CR LF pair each give exactly one <br>; the LF case checks prev for
    // this.
    case u'\r':
        out += u"<br>";
        return;
    case u'\n':
        if (prev != u'\r') out += u"<br>";
        return;
    case u'\t':
        out += c;
        return;
    default:
        // Other control characters and DEL become U+FFFD rather than being copied raw into the
        // page.
        out += (c < 0x20 || c == 0x7F) ? u'\uFFFD' : c;
    }
}

// Digits and a minus sign are ASCII, so widening each byte of std::to_string gives the same text
// in UTF-16.
std::u16string decimal(int n) {
    const std::string s = std::to_string(n);
    return {s.begin(), s.end()};
}

} // namespace

// The quotes are included, so callers paste the result straight after href=. A step number outside
// 0 to kStepCount-1 gets no page name, only "#ruleN".
std::u16string GetLinkDest(int n) {
    std::u16string out = u"\"";
    if (n >= 0 && n < kStepCount)
        for (const char* p = Steps()[n].page; *p; ++p)
            out += static_cast<char16_t>(*p);
    out += u"#rule";
    out += decimal(n);
    out += u'"';
    return out;
}

std::u16string HtmlText(std::u16string_view text) {
    return MarkedHtml(text, {});
}

// The marks must be sorted and must not overlap, because the iterator only moves forward. Example:
// "abcd" with the range [1,3) gives a<span class="red">bc</span>d.
std::u16string MarkedHtml(std::u16string_view text, const std::vector<TextRange>& marks) {
    std::u16string out;
    out.reserve(text.size());
    auto mark = marks.begin();
    bool open = false;
    char16_t prev = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        while (mark != marks.end() && mark->end <= i)
            ++mark;
        const bool marked = mark != marks.end() && mark->begin <= i;
        if (marked && !open) out += kMarkOpen;
        if (!marked && open) out += kMarkClose;
        open = marked;
        appendHtmlChar(out, text[i], prev);
        prev = text[i];
    }
    if (open) out += kMarkClose;
    return out;
}

// Compares code units position by position and merges neighbouring differences: "abcd" against
// "aXYd" gives the single range [1,3).
std::vector<TextRange> ChangedRanges(std::u16string_view s0, std::u16string_view s1) {
    std::vector<TextRange> ranges;
    // When a step changed the length, positions no longer line up, so nothing is marked.
    if (s0.size() != s1.size()) return ranges;
    for (std::size_t i = 0; i < s1.size(); ++i) {
        if (s0[i] == s1[i]) continue;
        if (!ranges.empty() && ranges.back().end == i)
            ranges.back().end = i + 1;
        else
            ranges.push_back({i, i + 1});
    }
    return ranges;
}

std::vector<std::u16string> StepReportLines(const PronunResult& last) {
    const StepTrace& t = last.trace;
    std::vector<std::u16string> lines = {
        u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
        u"\"http://www.w3.org/TR/html4/loose.dtd\">",
        u"<html lang=\"ja\">",
        u"<head>",
        u"<meta http-equiv=\"Content-Type\" content=\"text/html;\">",
        u"<meta http-equiv=\"Content-Style-Type\" content=\"text/css\">",
        u"<link rel=\"stylesheet\" href=\"quorel3.css\" type=\"text/css\">",
        u"<title>Hangul Pronunciation</title>",
        u"</head>",
        u"<body>",
        u"<p><a href=\"" + std::u16string(kMakerSite) +
            u"\" target=\"_blank\"><img src=\"logo_8A.png\" align=\"top\" alt=\"Kirogi\"></a></p>",
        u"<h1>ハングル発音変化　（<a href=\"general.html\" target=\"_blank\">変換方法</a>）</h1>",
        u"<hr>",
        u"<p class=\"basebun_name\">■元の文章：</p>",
        u"<p class=\"basebun\"><span class=\"ko2\">" + HtmlText(t.StepStr[0]) + u"</span></p>",
        u"<hr>",
    };
    // StepStr holds the original at 0, steps 1 to 41, and the final reading at 42; only steps
    // whose flag is set are shown.
    for (int i = 1; i <= 41; ++i) {
        if (!t.StepFlg[i]) continue;
        lines.push_back(u"<p class=\"process_name\">・" + HtmlText(t.StepName[i]) +
                        u": ---><a href=" + GetLinkDest(i) + u" target=\"_blank\">参照</a></p>");
        const std::u16string text = t.StepStr[i];
        // Step 41 shows its voiced syllables; without any, it is compared
        // with the step before like every other step.
        const std::vector<TextRange> marks = i == 41 && !t.VoicedMarks.empty()
                                                 ? t.VoicedMarks
                                                 : ChangedRanges(t.StepStr[i - 1], text);
        lines.push_back(u"<p class=\"process\">" + MarkedHtml(text, marks) + u"</p>");
    }
    const std::vector<std::u16string> tail = {
        u"<hr>",
        u"<p class=\"result_name\">■読みハングル：</p>",
        u"<p class=\"result\">" + HtmlText(t.StepStr[42]) + u"</p>",
        u"<p class=\"result_name\">■発音記号：</p>",
        u"<p class=\"result\"><span class=\"ipa\">" + HtmlText(last.GloIpa) + u"</span></p>",
        u"<p class=\"result_name\">■発音カナ：</p>",
        u"<p class=\"result\"><span class=\"jp\">" + HtmlText(last.GloKana) + u"</span></p>",
        u"</body>",
        u"</html>",
    };
    lines.insert(lines.end(), tail.begin(), tail.end());
    return lines;
}

std::string StepReportBytes(const PronunResult& last) {
    return EncodeTextFileLines(StepReportLines(last));
}

} // namespace kirogi
