// Text preparation (steps 1 to 3): special readings, temporary protection of
// easily misread words, and word-spacing adjustment. All three work on
// syllables and take their patterns from the rule word lists.
#include "engine/hangul.h"
#include "engine/replace_plan.h"
#include "engine/rule_text.h"
#include "engine/rules.h"

#include <array>

namespace kirogi {
namespace {

// Entries of a pattern / replacement list whose F1 is worth trying. Lists put
// in with WordLists::set() bypass the reader's field count, so the count is
// checked here as well.
template <typename F> void forEachPattern(const RuleContext& cx, ListId id, F&& f) {
    for (const ListEntry& e : cx.lists.entries(id)) {
        if (e.size() < ListMinFields(id) || e[1].empty()) continue;
        f(e);
    }
}

} // namespace

// Step 1: readings of special expressions (symbols, abbreviations, ...). The
// text is not padded, so a pattern with a space matches only inside the text.
bool KRspecial(const RuleContext& cx, std::u16string_view s, std::u16string& sx) {
    return ListRule(cx, s, sx, ListId::KRspecial, Pad::None, [&](ReplacePlan& p) {
        forEachPattern(cx, ListId::KRspecial, [&](const ListEntry& e) { p.add(e[1], e[2]); });
    });
}

// Step 2: listed words that later rules would misread are rewritten, and a
// morpheme bar goes between a listed ㄹ-final verb stem and the endings that
// follow it directly, so that the stem's ㄹ and the ending are never taken for
// one sound context. The bar leaves the text after the sound rules.
bool TempProtect(const RuleContext& cx, std::u16string_view s, std::u16string& sx) {
    static constexpr std::array<std::u16string_view, 6> kEndings{
        u"지 않", u"지 마", u"지 말", u"지 못", u"지만", u"게",
    };
    // One space on each side lets a pattern that begins or ends with a space
    // match a whole word at the edges of the text as well.
    return ListRule(cx, s, sx, ListId::TempProtect, Pad::Both, [&](ReplacePlan& p) {
        forEachPattern(cx, ListId::TempProtect, [&](const ListEntry& e) { p.add(e[1], e[2]); });
        forEachPattern(cx, ListId::RieulGokan, [&](const ListEntry& e) {
            const std::u16string& stem = e[1];
            for (std::u16string_view ending : kEndings) {
                std::u16string sub = stem;
                sub += ending;
                std::u16string rep = stem;
                rep += u'|';
                rep += ending;
                p.add(std::move(sub), std::move(rep));
            }
        });
    });
}

// Step 3: word spacing. The patterns are matched in the working notation, in
// which a lone consonant letter of the list stands for that final consonant:
// "ㄹ 수" matches every syllable ending in ㄹ, a space and 수.
bool DelWakachi(const RuleContext& cx, std::u16string_view s, std::u16string& sx) {
    RuleText t(cx, s);
    t.padBoth();
    t.toJamo();
    RunPlan(cx, t, ListId::RemoveWakachi1, [&](ReplacePlan& p) {
        forEachPattern(cx, ListId::RemoveWakachi1, [&](const ListEntry& e) {
            std::u16string sub = FuncNewPat(e[1]);
            // ㄸ ㅃ ㅉ have no final and turn into U+0000, which must match
            // nothing, even in a text that happens to hold that character.
            if (sub.find(u'\0') != std::u16string::npos) return;
            p.add(std::move(sub), FuncNewPat(e[2]));
        });
    });
    t.toSyllables();
    t.stripFront();
    t.stripBack();
    return t.finish(s, sx);
}

} // namespace kirogi
