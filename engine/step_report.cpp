#include "engine/step_report.h"

#include "engine/hangul.h"

#include <string>

namespace kirogi {
namespace {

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
        out += (c < 0x20 || c == 0x7F) ? u'\uFFFD' : c;
    }
}

// A text cut into runs that are marked or not.
struct Run {
    std::u16string text;
    bool marked;
};

void addChar(std::vector<Run>& runs, char16_t c, bool marked) {
    if (runs.empty() || runs.back().marked != marked) runs.push_back({{}, marked});
    runs.back().text += c;
}

std::u16string runsHtml(const std::vector<Run>& runs) {
    std::u16string out;
    char16_t prev = 0;
    for (const Run& run : runs) {
        if (run.marked) out += kMarkOpen;
        for (char16_t c : run.text) {
            appendHtmlChar(out, c, prev);
            prev = c;
        }
        if (run.marked) out += kMarkClose;
    }
    return out;
}

// s1 with the characters that differ from s0 marked; unmarked when the two
// differ in length.
std::vector<Run> diffRuns(std::u16string_view s0, std::u16string_view s1) {
    std::vector<Run> runs;
    const bool sameLength = s0.size() == s1.size();
    for (std::size_t i = 0; i < s1.size(); ++i)
        addChar(runs, s1[i], sameLength && s0[i] != s1[i]);
    return runs;
}

// The text of step 41: the reading Hangul with its voiced syllables marked,
// the look-alikes of quotes and brackets put back run by run. Those
// look-alikes are never voiced, so no run boundary falls inside one and the
// runs restore exactly as the whole text does.
std::vector<Run> voicedRuns(std::u16string_view yomih, std::u16string_view usei) {
    std::vector<Run> raw;
    for (std::size_t i = 0; i < yomih.size(); ++i)
        addChar(raw, yomih[i], i < usei.size() && usei[i] == u'2');
    for (Run& run : raw)
        run.text = VsRestore(run.text);
    return raw;
}

bool anyMarked(const std::vector<Run>& runs) {
    for (const Run& run : runs)
        if (run.marked) return true;
    return false;
}

std::u16string plain(const std::vector<Run>& runs) {
    std::u16string out;
    for (const Run& run : runs)
        out += run.text;
    return out;
}

std::u16string decimal(int n) {
    const std::string s = std::to_string(n);
    return {s.begin(), s.end()};
}

} // namespace

void LastPronun::Store(const PronunResult& r) {
    trace = r.trace;
    GloYomih = r.yomih;
    GloIpa = r.ipa;
    GloKana = r.kana;
    usei = r.usei;
}

void LastPronun::Clear() {
    trace.clear();
    GloYomih.clear();
    GloIpa.clear();
    GloKana.clear();
    usei.clear();
}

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
    std::u16string out;
    out.reserve(text.size());
    char16_t prev = 0;
    for (char16_t c : text) {
        appendHtmlChar(out, c, prev);
        prev = c;
    }
    return out;
}

std::vector<std::u16string> StepReportLines(const LastPronun& last) {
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
    for (int i = 1; i <= 41; ++i) {
        if (!t.StepFlg[i]) continue;
        lines.push_back(u"<p class=\"process_name\">・" + HtmlText(t.StepName[i]) +
                        u": ---><a href=" + GetLinkDest(i) + u" target=\"_blank\">参照</a></p>");
        std::vector<Run> runs;
        if (i < 41) {
            runs = diffRuns(t.StepStr[i - 1], t.StepStr[i]);
        } else {
            // Voiced syllables carry the marks; without any, the step is
            // compared with the one before like every other.
            runs = voicedRuns(last.GloYomih, last.usei);
            if (!anyMarked(runs)) runs = diffRuns(t.StepStr[40], plain(runs));
        }
        lines.push_back(u"<p class=\"process\">" + runsHtml(runs) + u"</p>");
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

std::string StepReportBytes(const LastPronun& last) {
    std::string out = "\xFF\xFE";
    auto put = [&out](char16_t c) {
        out += static_cast<char>(c & 0xFF);
        out += static_cast<char>(c >> 8);
    };
    for (const std::u16string& line : StepReportLines(last)) {
        for (char16_t c : line)
            put(c);
        put(u'\r');
        put(u'\n');
    }
    return out;
}

} // namespace kirogi
