// Word-level sound rules (steps 4 to 14): sound changes that depend on which
// word or word combination is present. They run on text in syllables and are
// driven almost entirely by the rule word lists.
#include "engine/replace.h"
#include "engine/replace_plan.h"
#include "engine/rule_text.h"
#include "engine/rules.h"

#include <optional>
#include <string>

namespace kirogi {
namespace {

using std::u16string;
using std::u16string_view;

// Entries served by the list reader always carry their list's minimum number
// of fields, but entries handed in by other means may be shorter; such an
// entry is skipped rather than read past its end. An entry whose pattern is
// empty matches nothing, also where the pattern is only part of what the rule
// searches for (F1 + "시", F1 + space, a form + a following word).
bool usable(const ListEntry& e, std::size_t minFields, std::size_t patternField) {
    return e.size() >= minFields && !e[patternField].empty();
}

// Every pattern / replacement entry of a list (F1 by F2), in file order.
void addPairs(ReplacePlan& p, const RuleContext& cx, ListId id) {
    for (const ListEntry& e : cx.lists.entries(id))
        if (usable(e, 3, 1)) p.add(e[1], e[2]);
}

// A plan builder that adds every pattern / replacement entry of a list.
auto pairsOf(const RuleContext& cx, ListId id) {
    return [&cx, id](ReplacePlan& p) { addPairs(p, cx, id); };
}

u16string withoutSpaces(u16string_view s) {
    u16string out;
    for (char16_t c : s)
        if (c != u' ') out += c;
    return out;
}

// What a future adnominal form of "NouonRFuture.txt" is looked for as in each
// of the three passes of steps 11 and 12. A form written with a leading space
// (" 할") stands at a word start: pass 0 looks for it after a negation 안
// written together with it (안할), pass 1 after 못 (못할), pass 2 on its own,
// space included. A form without the space is a bare ending (을) and is
// looked for once, in pass 0.
std::optional<u16string> futurePrefix(int pass, const u16string& form) {
    if (!form.empty() && form.front() == u' ') {
        switch (pass) {
        case 0:
            return u"안" + form.substr(1);
        case 1:
            return u"못" + form.substr(1);
        default:
            return form;
        }
    }
    if (pass == 0) return form;
    return std::nullopt;
}

// Calls f with every prefix of the three passes, pass by pass, forms in file
// order.
template <class F> void forEachFuturePrefix(const RuleContext& cx, F&& f) {
    const auto& forms = cx.lists.entries(ListId::NouonRFuture);
    for (int pass = 0; pass < 3; ++pass)
        for (const ListEntry& e : forms) {
            if (!usable(e, 3, 2)) continue;
            if (auto prefix = futurePrefix(pass, e[2])) f(*prefix);
        }
}

} // namespace

// Native numerals may take another form before counters; the list gives each
// numeral and its reading. An entry "2" is also read before 시 (o'clock), and
// there the numeral and 시 are spoken as one word, so a space between them is
// dropped.
bool func_KoyuSusi(const RuleContext& cx, u16string_view s, u16string& sx) {
    const auto& list = cx.lists.entries(ListId::KoyuSusi);
    auto beforeHour = [](const ListEntry& e) { return usable(e, 3, 1) && e[0] == u"2"; };
    return ListRule(cx, s, sx, ListId::KoyuSusi, Pad::Both, [&](ReplacePlan& p) {
        for (const ListEntry& e : list)
            if (beforeHour(e)) p.add(e[1] + u"시", e[2] + u"시");
        for (const ListEntry& e : list)
            if (beforeHour(e)) p.add(e[1] + u" 시", e[2] + u"시");
        for (const ListEntry& e : list)
            if (usable(e, 3, 1) && (e[0] == u"1" || e[0] == u"2")) p.add(e[1], e[2]);
    });
}

// ㄴ insertion at a word joint (솜이불 → 솜니불). An entry written with a
// space is tried as written first; then, once every entry has been tried,
// each is tried again with its spaces removed, for the same words written
// together.
bool func_NInsert(const RuleContext& cx, u16string_view s, u16string& sx) {
    const auto& list = cx.lists.entries(ListId::NInsert);
    return ListRule(cx, s, sx, ListId::NInsert, Pad::None, [&](ReplacePlan& p) {
        for (const ListEntry& e : list)
            if (usable(e, 3, 1)) p.add(e[1], e[2]);
        for (const ListEntry& e : list)
            if (usable(e, 3, 1)) p.add(withoutSpaces(e[1]), e[2]);
    });
}

// Words whose initial ㅎ keeps its sound. "$" before the ㅎ tells the
// silencing of step 15 to leave it alone (and is removed there). Listed 하다
// verbs are marked in each of their stem forms: 공부한 → 공부$한.
bool func_MuonHFstSepa(const RuleContext& cx, u16string_view s, u16string& sx) {
    static constexpr u16string_view kForms[] = {u"하", u"한", u"할", u"합", u"해", u"했"};
    return ListRule(cx, s, sx, ListId::HFstNeed, Pad::None, [&](ReplacePlan& p) {
        addPairs(p, cx, ListId::HFstNeed);
        for (const ListEntry& e : cx.lists.entries(ListId::HFstNeedHada)) {
            if (!usable(e, 2, 1)) continue;
            for (u16string_view form : kForms) {
                u16string plain = e[1];
                u16string marked = e[1];
                ReplaceStr(plain, u"하다", form);
                ReplaceStr(marked, u"하다", u"$" + u16string(form));
                if (plain != marked) p.add(std::move(plain), std::move(marked));
            }
        }
    });
}

// Words in which final ㄴ + initial ㄹ is not lateralised to ㄹ + ㄹ (생산량 is
// read 생산냥); the list rewrites them before lateralisation can act.
bool func_NotRyuonNN(const RuleContext& cx, u16string_view s, u16string& sx) {
    return ListRule(cx, s, sx, ListId::NotRyuonNN, Pad::None, pairsOf(cx, ListId::NotRyuonNN));
}

// Tensification inside listed native compounds.
bool func_KoyuGosei(const RuleContext& cx, u16string_view s, u16string& sx) {
    return ListRule(cx, s, sx, ListId::KoyuGosei, Pad::None, pairsOf(cx, ListId::KoyuGosei));
}

// Tensification in listed suffix compounds. A leading space lets an entry
// that begins with a space match at the start of the text as well.
bool func_NouonSetsubiji(const RuleContext& cx, u16string_view s, u16string& sx) {
    return ListRule(cx, s, sx, ListId::NouonSetsubiji, Pad::Front,
                    pairsOf(cx, ListId::NouonSetsubiji));
}

// In two-syllable Sino-Korean words whose first syllable ends in ㄹ, a
// following ㄷ, ㅅ or ㅈ is tensed (발전 → 발쩐). Entries of another length
// are not words of this kind and are ignored.
bool func_NouonKanjigo(const RuleContext& cx, u16string_view s, u16string& sx) {
    return ListRule(cx, s, sx, ListId::NouonKanjigo, Pad::Front, [&](ReplacePlan& p) {
        for (const ListEntry& e : cx.lists.entries(ListId::NouonKanjigo)) {
            if (e.size() < 2 || e[1].size() != 2) continue;
            const u16string& word = e[1];
            u16string second = FuncNew(word.substr(1));
            for (char16_t plain : u16string_view(u"ㄷㅅㅈ"))
                ReplaceStr(second, u16string(1, getFst(plain)),
                           u16string(1, getFst(tenseOf(plain))));
            p.add(word, word.substr(0, 1) + FuncOne(second));
        }
    });
}

// After a future adnominal form (할, 갈, 먹을 ...) the next word's first
// consonant is tensed. Here the next word is written together with the form
// (할거 → 할꺼); the tensed spellings of the frequent following words come from
// "NouonRFrequent.txt".
bool func_NouonRFrequent(const RuleContext& cx, u16string_view s, u16string& sx) {
    const auto& pairs = cx.lists.entries(ListId::NouonRFrequent);
    return ListRule(cx, s, sx, ListId::NouonRFrequent, Pad::Front, [&](ReplacePlan& plan) {
        forEachFuturePrefix(cx, [&](const u16string& prefix) {
            for (const ListEntry& p : pairs)
                if (usable(p, 3, 1)) plan.add(prefix + p[1], prefix + p[2]);
        });
    });
}

// The same tensing where a space separates the form from the next word: the
// next word's initial ㄱ ㄷ ㅂ ㅅ ㅈ becomes ㄲ ㄸ ㅃ ㅆ ㅉ (할 수 → 할 쑤).
bool func_NouonRFuture(const RuleContext& cx, u16string_view s, u16string& sx) {
    RuleText t(cx, s);
    t.padFront();
    t.toJamo();
    RunPlan(cx, t, ListId::NouonRFuture, [&](ReplacePlan& p) {
        forEachFuturePrefix(cx, [&](const u16string& prefix) {
            const u16string before = FuncNew(prefix) + u' ';
            for (const TensePair& k : kTensePairs)
                p.add(before + getFst(k.plain), before + getFst(k.tense));
        });
    });
    t.toSyllables();
    t.stripFront();
    return t.finish(s, sx);
}

// The possessive particle 의 at the end of a word is read 에 (나라의 → 나라에).
// Listed words are rewritten first. A 의 closing the text is changed only when
// at least two characters precede it in its word, so that 나의 or 회의 at the
// end keep their reading; every 의 followed by a space is changed.
bool func_Wi3Var(const RuleContext& cx, u16string_view s, u16string& sx) {
    RuleText t(cx, s);
    RunPlan(cx, t, ListId::WiToI, pairsOf(cx, ListId::WiToI));
    t.padBack();
    u16string w = t.str();
    for (std::size_t j = 2; j + 1 < w.size(); ++j)
        if (w[j] == u'의' && w[j + 1] == u' ' && w[j - 1] != u' ' && w[j - 2] != u' ') w[j] = u'에';
    t.assign(std::move(w));
    t.stripBack();
    t.replace(u"의 ", u"에 ");
    return t.finish(s, sx);
}

// Listed liaisons inside words. Each entry is tried first where the word ends
// (followed by a space), then anywhere.
bool func_Renon27InVo(const RuleContext& cx, u16string_view s, u16string& sx) {
    const auto& list = cx.lists.entries(ListId::InsideVowel);
    return ListRule(cx, s, sx, ListId::InsideVowel, Pad::None, [&](ReplacePlan& p) {
        for (const ListEntry& e : list)
            if (usable(e, 3, 1)) p.add(e[1] + u' ', e[2] + u' ');
        for (const ListEntry& e : list)
            if (usable(e, 3, 1)) p.add(e[1], e[2]);
    });
}

} // namespace kirogi
