// The step report page: what every step of the last conversion did, with the
// characters each step changed marked and a link to the explanation of its
// rule. The page is HTML, written from the step trace and the last results.
#pragma once

#include "engine/pronun.h"

#include <string>
#include <string_view>
#include <vector>

namespace kirogi {

// The report's file name; it lies in the system folder beside the style
// sheet, the logo and the rule pages it links to.
inline constexpr std::string_view kWorkHTMLName = "StepFile.html";

// The files the page refers to by relative names.
inline constexpr std::string_view kReportStyleSheet = "quorel3.css";
inline constexpr std::string_view kReportLogo = "logo_8A.png";
inline constexpr std::string_view kReportGeneralPage = "general.html";

// The maker's site behind the logo.
inline constexpr std::u16string_view kMakerSite = u"https://norvale.example/kirogi/";

// The link target of step n with its double quotes: the step's rule page,
// "#rule" and the step number. A step without a page (0, 42 and numbers
// outside 0 to 42) keeps only the anchor.
std::u16string GetLinkDest(int n);

// text as HTML character data: & < > " ' as references, each line break
// (CR LF, CR or LF) as <br>, other control characters but tab as U+FFFD.
std::u16string HtmlText(std::u16string_view text);

// HtmlText(text) with the characters in `marks` wrapped in
// <span class="red">, one mark around each run of marked characters. The
// ranges count UTF-16 code units of text, before escaping, so the marks fall
// on the right characters whatever the text holds.
std::u16string MarkedHtml(std::u16string_view text, const std::vector<TextRange>& marks);

// The runs of positions at which s1 differs from s0; none when the two
// differ in length.
std::vector<TextRange> ChangedRanges(std::u16string_view s0, std::u16string_view s1);

// The page's lines in order, without line ends. A step is listed when its
// flag is set; its text shows the characters that differ from the step before
// as marked runs (unmarked when the lengths differ), step 41 its voiced
// syllables. Every inserted text is escaped.
std::vector<std::u16string> StepReportLines(const PronunResult& last);

// The page file: UTF-16 little-endian with byte-order mark, CR LF after every
// line.
std::string StepReportBytes(const PronunResult& last);

} // namespace kirogi
