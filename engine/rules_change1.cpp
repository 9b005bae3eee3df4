// Sound-change rules, first group (steps 15 to 27): silencing of ㅎ, the
// readings of 의 after a consonant or inside a word, palatalisation, liaison
// into vowel-initial particles and endings, aspiration by a final ㅎ, and
// tensification of endings after listed verb stems. All of them work on the
// working notation; each replacement runs over the whole text in the order
// written below.
#include "engine/replace_plan.h"
#include "engine/rule_text.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace kirogi {
namespace {

using std::u16string;
using std::u16string_view;
using S = std::u16string;

constexpr char16_t kNoLiaison = u'\u03A6'; // Φ: no liaison across this joint
constexpr char16_t kKeepH = u'$';          // the following ㅎ keeps its sound

// Field i of every entry of a list, in the working notation. Entries whose
// field is missing or empty are left out: an empty stem or particle would
// turn a pattern into one that matches far more than the entry meant.
std::vector<u16string> jamoFields(const RuleContext& cx, ListId id, std::size_t i) {
    std::vector<u16string> out;
    for (const ListEntry& e : cx.lists.entries(id)) {
        const u16string_view f = field(e, i);
        if (!f.empty()) out.push_back(FuncNew(f));
    }
    return out;
}

// The plain stops and ㅈ that a neighbouring ㅎ turns into aspirates.
struct Aspirate {
    char16_t plain, aspirated;
};
constexpr Aspirate kAspirates[] = {{u'ㄱ', u'ㅋ'}, {u'ㄷ', u'ㅌ'}, {u'ㅂ', u'ㅍ'}, {u'ㅈ', u'ㅊ'}};

// Tenses the first consonant of an ending (ㄱ ㄷ ㅅ ㅈ → ㄲ ㄸ ㅆ ㅉ). Returns
// false when the ending starts with anything else; such endings stay as they
// are after these stems.
bool tenseFirst(u16string& ending) {
    if (ending.empty()) return false;
    for (char16_t plain : u16string_view(u"ㄱㄷㅅㅈ")) {
        if (ending[0] == getFst(plain)) {
            ending[0] = getFst(tenseOf(plain));
            return true;
        }
    }
    return false;
}

// The negation adverbs that may stand before a stem in the same word; the
// last, empty one is the bare stem.
std::vector<u16string> negationPrefixes() {
    return {FuncNew(u"안"), FuncNew(u"못"), u16string()};
}

// Palatalisation: a final `fin` before 이 or 여 (with syllable-initial `init`)
// leaves its syllable as the initial `to`; 여 loses its glide and is read 어.
// `stay` is what remains behind as the final (ㄾ leaves its ㄹ).
bool palatalise(const RuleContext& cx, u16string_view s, u16string& sx, char16_t fin, char16_t init,
                char16_t to, u16string_view stay) {
    RuleText t(cx, s);
    t.replace(S{getPat(fin), getFst(init), getSnd(u'ㅣ')}, S(stay) + S{getFst(to), getSnd(u'ㅣ')});
    t.replace(S{getPat(fin), getFst(init), getSnd(u'ㅕ')}, S(stay) + S{getFst(to), getSnd(u'ㅓ')});
    return t.finish(s, sx);
}

} // namespace

// Step 15: an initial ㅎ falls silent after ㄴ, the ㄴ moving over (전화 →
// 저놔), and before ㅣ also after ㅁ ㄹ ㅇ. The strong setting silences it
// after ㅁ ㄹ ㅇ and after any vowel as well. A "$" put in front of a ㅎ by
// the word rules stands between it and the final, so none of these patterns
// reaches that ㅎ; the marks are dropped at the end.
bool func_MuonHFst(const RuleContext& cx, u16string_view s, u16string& sx) {
    static const ReplacePlan table = FixedPlan([](ReplacePlan& p) {
        p.add(S{getPat(u'ㄴ'), getFst(u'ㅎ')}, S{getFst(u'ㄴ')});
        p.add(S{getPat(u'ㅁ'), getFst(u'ㅎ'), getSnd(u'ㅣ')}, S{getFst(u'ㅁ'), getSnd(u'ㅣ')});
        p.add(S{getPat(u'ㄹ'), getFst(u'ㅎ'), getSnd(u'ㅣ')}, S{getFst(u'ㄹ'), getSnd(u'ㅣ')});
        p.add(S{getPat(u'ㅇ'), getFst(u'ㅎ'), getSnd(u'ㅣ')},
              S{getPat(u'ㅇ'), getFst(u'ㅇ'), getSnd(u'ㅣ')});
    });
    static const ReplacePlan strong = FixedPlan([](ReplacePlan& p) {
        p.add(S{getPat(u'ㅁ'), getFst(u'ㅎ')}, S{getFst(u'ㅁ')});
        p.add(S{getPat(u'ㄹ'), getFst(u'ㅎ')}, S{getFst(u'ㄹ')});
        p.add(S{getPat(u'ㅇ'), getFst(u'ㅎ')}, S{getPat(u'ㅇ'), getFst(u'ㅇ')});
        for (char16_t v = kVowelFirst; v <= kVowelLast; ++v)
            p.add(S{v, getFst(u'ㅎ')}, S{v, getFst(u'ㅇ')});
    });
    RuleText t(cx, s);
    t.padBack();
    table.apply(t);
    if (cx.opt.HFstMuonFlg) strong.apply(t);
    t.stripBack();
    t.replace(S{kKeepH}, S{});
    return t.finish(s, sx);
}

// Step 16: ㅢ after a real consonant is read ㅣ (희망 → 히망). The syllable 의
// keeps its reading only where it begins a word; inside a word it is read 이
// (회의 → 회이). Both 의 and the spaces are seen directly in the composed
// text, so the decision is made in one pass over it.
bool func_Wi3VarPlus(const RuleContext& cx, u16string_view s, u16string& sx) {
    static const ReplacePlan table =
        FixedPlan([](ReplacePlan& p) { AddPlainVowelAfterConsonant(p, u'ㅢ', u'ㅣ'); });
    RuleText t(cx, s);
    table.apply(t);
    t.toSyllables();
    t.padFront();
    u16string text = t.str();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool wordStart = i == 0 || text[i - 1] == u' ';
        if (text[i] == u'의' && !wordStart) text[i] = u'이';
    }
    t.assign(std::move(text));
    t.stripFront();
    t.toJamo();
    return t.finish(s, sx);
}

// Steps 17 to 20: palatalisation of ㄷ, ㅌ, ㄷ + ㅎ and ㄾ before 이 / 여.
// Only initial and vowel are matched, so 였 follows 여 and keeps its final.
bool func_KougaionTI(const RuleContext& cx, u16string_view s, u16string& sx) {
    return palatalise(cx, s, sx, u'ㄷ', u'ㅇ', u'ㅈ', {}); // 굳이 → 구지
}

bool func_KougaionGTI(const RuleContext& cx, u16string_view s, u16string& sx) {
    return palatalise(cx, s, sx, u'ㅌ', u'ㅇ', u'ㅊ', {}); // 같이 → 가치
}

bool func_KougaionTH(const RuleContext& cx, u16string_view s, u16string& sx) {
    return palatalise(cx, s, sx, u'ㄷ', u'ㅎ', u'ㅊ', {}); // 닫혀 → 다처
}

bool func_KougaionRT(const RuleContext& cx, u16string_view s, u16string& sx) {
    const S stay{getPat(u'ㄹ')};
    return palatalise(cx, s, sx, u'ㄾ', u'ㅇ', u'ㅊ', stay); // 핥이 → 할치
}

// Step 21: a final ㅎ before a vowel is silent (좋아 → 조아).
bool func_MuonHPat(const RuleContext& cx, u16string_view s, u16string& sx) {
    RuleText t(cx, s);
    t.replace(S{getPat(u'ㅎ'), getFst(u'ㅇ')}, S{getFst(u'ㅇ')});
    return t.finish(s, sx);
}

// Step 22: in ㄶ and ㅀ before a vowel the ㅎ is silent and the ㄴ / ㄹ moves
// over (않아 → 아나, 싫어 → 시러).
bool func_MuonHDoublePat(const RuleContext& cx, u16string_view s, u16string& sx) {
    RuleText t(cx, s);
    t.replace(S{getPat(u'ㄶ'), getFst(u'ㅇ')}, S{getFst(u'ㄴ')});
    t.replace(S{getPat(u'ㅀ'), getFst(u'ㅇ')}, S{getFst(u'ㄹ')});
    return t.finish(s, sx);
}

// Step 23: before a listed particle or ending that begins with a vowel, a
// final moves over whole into the empty initial: a single final leaves its
// syllable, a cluster leaves its first consonant behind (닭을 → 달글, 값을 →
// 갑슬, with ㅅ read ㅆ). ㅇ never moves and ㅎ was silenced before. A "Φ"
// in the text marks a joint across which nothing moves.
bool func_Renon27(const RuleContext& cx, u16string_view s, u16string& sx) {
    struct Liaison {
        char16_t fin;  // final before the particle
        char16_t stay; // what remains as the final, 0 for nothing
        char16_t init; // the particle's new initial
    };
    static constexpr Liaison kLiaison[] = {
        {u'ㄱ', 0, u'ㄱ'},     {u'ㄲ', 0, u'ㄲ'},     {u'ㅋ', 0, u'ㅋ'},     {u'ㄳ', u'ㄱ', u'ㅆ'},
        {u'ㄺ', u'ㄹ', u'ㄱ'}, {u'ㄷ', 0, u'ㄷ'},     {u'ㅅ', 0, u'ㅅ'},     {u'ㅆ', 0, u'ㅆ'},
        {u'ㅈ', 0, u'ㅈ'},     {u'ㅊ', 0, u'ㅊ'},     {u'ㅌ', 0, u'ㅌ'},     {u'ㅂ', 0, u'ㅂ'},
        {u'ㅍ', 0, u'ㅍ'},     {u'ㅄ', u'ㅂ', u'ㅆ'}, {u'ㄼ', u'ㄹ', u'ㅂ'}, {u'ㄿ', u'ㄹ', u'ㅍ'},
        {u'ㄴ', 0, u'ㄴ'},     {u'ㄵ', u'ㄴ', u'ㅈ'}, {u'ㄶ', 0, u'ㄴ'},     {u'ㅁ', 0, u'ㅁ'},
        {u'ㄻ', u'ㄹ', u'ㅁ'}, {u'ㄹ', 0, u'ㄹ'},     {u'ㄽ', u'ㄹ', u'ㅅ'}, {u'ㄾ', u'ㄹ', u'ㅌ'},
        {u'ㅀ', 0, u'ㄹ'},
    };
    // The past tense 었 / 았 before an ending: its ㅆ moves over.
    static constexpr u16string_view kFixed[][2] = {
        {u"있었", u"이썼"}, {u"없었", u"업섰"}, {u"았을", u"아쓸"},
        {u"었을", u"어쓸"}, {u"였을", u"여쓸"},
    };

    static const ReplacePlan fixed = FixedPlan([](ReplacePlan& p) {
        for (const auto& f : kFixed)
            p.add(FuncNew(f[0]), FuncNew(f[1]));
    });
    RuleText t(cx, s);
    t.padBack();
    t.replace(S{kNoLiaison}, S{u' ', kNoLiaison});
    fixed.apply(t);

    RunPlan(cx, t, ListId::JyosiGobi, [&](ReplacePlan& p) {
        for (const ListEntry& e : cx.lists.entries(ListId::JyosiGobi)) {
            const u16string_view particle = field(e, 1);
            if (particle.empty()) continue;
            const u16string pattern = FuncNew(particle);
            // The particle without the silent ㅇ of its first syllable.
            u16string rest = FuncNew(particle.substr(0, 1));
            std::erase(rest, getFst(u'ㅇ'));
            rest += FuncNew(particle.substr(1));
            for (const Liaison& l : kLiaison) {
                S moved = l.stay ? S{getPat(l.stay), getFst(l.init)} : S{getFst(l.init)};
                p.add(getPat(l.fin) + pattern, moved + rest);
            }
        }
    });

    t.replace(S{u' ', kNoLiaison}, S{});
    t.stripBack();
    return t.finish(s, sx);
}

// Step 24: a final ㅎ aspirates a following ㄱ ㄷ ㅂ ㅈ (좋고 → 조코).
bool func_GekionHPat(const RuleContext& cx, u16string_view s, u16string& sx) {
    return TableRule(cx, s, sx, [](ReplacePlan& p) {
        for (const Aspirate& a : kAspirates)
            p.add(S{getPat(u'ㅎ'), getFst(a.plain)}, S{getFst(a.aspirated)});
    });
}

// Step 25: the ㅎ of ㄶ and ㅀ aspirates a following ㄱ ㄷ ㅂ ㅈ and the ㄴ or
// ㄹ stays as the final (않고 → 안코, 싫다 → 실타).
bool func_GekionHDoublePat(const RuleContext& cx, u16string_view s, u16string& sx) {
    static constexpr struct { char16_t fin, stay; } kClusters[] = {{u'ㄶ', u'ㄴ'}, {u'ㅀ', u'ㄹ'}};
    return TableRule(cx, s, sx, [](ReplacePlan& p) {
        for (const auto& c : kClusters)
            for (const Aspirate& a : kAspirates)
                p.add(S{getPat(c.fin), getFst(a.plain)}, S{getPat(c.stay), getFst(a.aspirated)});
    });
}

// Step 26: after a listed verb stem ending in an [n] or [m] sound (신다 →
// 신따, 감고 → 감꼬) a listed ending beginning with ㄱ ㄷ ㅅ ㅈ is tensed. The
// word must consist of exactly the stem and the ending, optionally preceded
// by 안 or 못, so nouns that merely contain the same letters stay untouched.
bool func_NouonNMGokan(const RuleContext& cx, u16string_view s, u16string& sx) {
    return ListRule(cx, s, sx, ListId::NouonNMGokan, Pad::Both, [&](ReplacePlan& p) {
        const std::vector<u16string> stems = jamoFields(cx, ListId::NouonNMGokan, 2);
        const std::vector<u16string> endings = jamoFields(cx, ListId::KTSCGobi, 2);
        for (const u16string& prefix : negationPrefixes()) {
            for (const u16string& stem : stems) {
                const u16string head = u' ' + prefix + stem;
                for (const u16string& ending : endings) {
                    u16string tensed = ending;
                    if (!tenseFirst(tensed)) continue;
                    p.add(head + ending + u' ', head + tensed + u' ');
                }
            }
        }
    });
}

// Step 27: stems in ㄼ and ㄾ are read with ㄹ alone, and the ending's first
// consonant is tensed (넓고 → 널꼬, 핥다 → 할따); 밟 is read 밥 wherever it
// stands. Endings in 기 / 겨 (the nominaliser and the passive) are not
// tensed here. The stem must begin a word, what follows the ending is free.
bool func_NouonRpRTGokan(const RuleContext& cx, u16string_view s, u16string& sx) {
    RuleText t(cx, s);
    t.padBoth();
    t.replace(S{getFst(u'ㅂ'), getSnd(u'ㅏ'), getPat(u'ㄼ')},
              S{getFst(u'ㅂ'), getSnd(u'ㅏ'), getPat(u'ㅂ')});
    RunPlan(cx, t, ListId::NouonRpRTGokan, [&](ReplacePlan& p) {
        const std::vector<u16string> stems = jamoFields(cx, ListId::NouonRpRTGokan, 2);
        const std::vector<u16string> endings = jamoFields(cx, ListId::KTSCGobi, 2);
        for (const u16string& prefix : negationPrefixes()) {
            for (const u16string& stem : stems) {
                u16string reduced = stem;
                if (reduced.back() == getPat(u'ㄼ') || reduced.back() == getPat(u'ㄾ'))
                    reduced.back() = getPat(u'ㄹ');
                const u16string head = u' ' + prefix;
                for (const u16string& ending : endings) {
                    u16string tensed = ending;
                    if (!tenseFirst(tensed)) continue;
                    if (ending.size() >= 2 && ending[0] == getFst(u'ㄱ') &&
                        (ending[1] == getSnd(u'ㅣ') || ending[1] == getSnd(u'ㅕ')))
                        continue;
                    p.add(head + stem + ending, head + reduced + tensed);
                }
            }
        }
    });
    t.stripFront();
    t.stripBack();
    return t.finish(s, sx);
}

} // namespace kirogi
