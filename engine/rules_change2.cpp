// Sound-change rules, second group (steps 28 to 40): lateralisation, the ㄺ
// stems before ㄱ, liaison with the seven representative sounds, the reading
// of ㅖ, the main tensification, nasalisation, aspiration by an initial ㅎ and
// the reduction of every final to one of ㄱ ㄴ ㄷ ㄹ ㅁ ㅂ ㅇ. All of them work
// on the working notation; each replacement runs over the whole text in the
// order written below.
#include "engine/replace_plan.h"
#include "engine/rule_text.h"

#include <string>
#include <string_view>

namespace kirogi {
namespace {

using std::u16string;
using std::u16string_view;
using S = std::u16string;

// The finals that are read as the stops [k], [t] and [p], each group in the
// order its rules walk it, with the final it is reduced to.
struct StopGroup {
    u16string_view finals;
    char16_t stop;  // representative final
    char16_t nasal; // the nasal it becomes before ㄴ / ㅁ
};
constexpr StopGroup kStops[] = {
    {u"ㄱㄲㅋㄳㄺ", u'ㄱ', u'ㅇ'},
    {u"ㄷㅅㅆㅈㅊㅌㅎ", u'ㄷ', u'ㄴ'},
    {u"ㅂㅍㅄㄼㄿ", u'ㅂ', u'ㅁ'},
};

// Liaison with the seven representative sounds: a final (single or cluster)
// before a syllable-initial ㅇ leaves its syllable and is heard as `init`.
// ㅇ and ㅎ are not moved.
struct Liaison {
    u16string_view finals;
    char16_t init;
};
constexpr Liaison kLiaison7[] = {
    {u"ㄱㄲㅋㄳㄺ", u'ㄱ'}, {u"ㄷㅅㅆㅈㅊㅌ", u'ㄷ'}, {u"ㅂㅍㅄㄼㄿ", u'ㅂ'},
    {u"ㄴㄵㄶ", u'ㄴ'},     {u"ㅁㄻ", u'ㅁ'},         {u"ㄹㄽㄾㅀ", u'ㄹ'},
};

} // namespace

void AddPlainVowelAfterConsonant(ReplacePlan& p, char16_t from, char16_t to) {
    for (char16_t c = kInitialFirst; c <= kInitialLast; ++c) {
        if (c == getFst(u'ㅇ')) continue;
        p.add(S{c, getSnd(from)}, S{c, getSnd(to)});
    }
}

// Step 28: ㄹ + ㄴ is read ㄹ + ㄹ (설날 → 설랄).
bool func_RyuonRN(const RuleContext& cx, u16string_view s, u16string& sx) {
    RuleText t(cx, s);
    t.replace(S{getPat(u'ㄹ'), getFst(u'ㄴ')}, S{getPat(u'ㄹ'), getFst(u'ㄹ')});
    return t.finish(s, sx);
}

// Step 29: a cluster with ㄹ before ㄴ keeps only its ㄹ and the ㄴ becomes ㄹ
// (앓는 → 알른).
bool func_RyuonRDouble(const RuleContext& cx, u16string_view s, u16string& sx) {
    return TableRule(cx, s, sx, [](ReplacePlan& p) {
        for (char16_t f : u16string_view(u"ㄼㄽㄾㅀ"))
            p.add(S{getPat(f), getFst(u'ㄴ')}, S{getPat(u'ㄹ'), getFst(u'ㄹ')});
    });
}

// Step 30: ㄴ + ㄹ is read ㄹ + ㄹ (신라 → 실라). Words read [ㄴㄴ] instead were
// rewritten by the word rules before this step.
bool func_RyuonNR(const RuleContext& cx, u16string_view s, u16string& sx) {
    RuleText t(cx, s);
    t.replace(S{getPat(u'ㄴ'), getFst(u'ㄹ')}, S{getPat(u'ㄹ'), getFst(u'ㄹ')});
    return t.finish(s, sx);
}

// Step 31: a listed stem in ㄺ that begins a word and is followed by ㄱ keeps
// its ㄹ, and the ㄱ is tensed (읽고 → 일꼬).
bool func_PatRK(const RuleContext& cx, u16string_view s, u16string& sx) {
    return ListRule(cx, s, sx, ListId::RKGokan, Pad::Both, [&](ReplacePlan& p) {
        for (const ListEntry& e : cx.lists.entries(ListId::RKGokan)) {
            const u16string_view stem = field(e, 2);
            if (stem.empty()) continue;
            const u16string w = FuncNew(stem);
            const u16string head = u' ' + w.substr(0, w.size() - 1);
            p.add(head + w.back() + getFst(u'ㄱ'), head + S{getPat(u'ㄹ'), getFst(u'ㄲ')});
        }
    });
}

// Step 32: before a listed word that begins with a vowel, a final is heard as
// its representative sound and moves into the word's empty initial (값어치 →
// 가버치). Each word takes the whole table, in list order.
bool func_Renon7Word(const RuleContext& cx, u16string_view s, u16string& sx) {
    return ListRule(cx, s, sx, ListId::VowelWord, Pad::None, [&](ReplacePlan& p) {
        for (const ListEntry& e : cx.lists.entries(ListId::VowelWord)) {
            const u16string_view word = field(e, 1);
            if (word.empty()) continue;
            const u16string w = FuncNew(word);
            const u16string_view rest = u16string_view(w).substr(1);
            for (const Liaison& l : kLiaison7)
                for (char16_t f : l.finals)
                    p.add(getPat(f) + w, getFst(l.init) + u16string(rest));
        }
    });
}

// Step 33: every remaining final before a syllable-initial ㅇ moves over as
// its representative sound (옷안 → 오단). A space in between stops it.
bool func_Renon7(const RuleContext& cx, u16string_view s, u16string& sx) {
    return TableRule(cx, s, sx, [](ReplacePlan& p) {
        for (const Liaison& l : kLiaison7)
            for (char16_t f : l.finals)
                p.add(S{getPat(f), getFst(u'ㅇ')}, S{getFst(l.init)});
    });
}

// Step 34: ㅖ after a real consonant is read ㅔ (계속 → 게속); 예 keeps it.
bool func_Ye2Var(const RuleContext& cx, u16string_view s, u16string& sx) {
    return TableRule(cx, s, sx,
                     [](ReplacePlan& p) { AddPlainVowelAfterConsonant(p, u'ㅖ', u'ㅔ'); });
}

// Step 35: after a final read [k] [t] [p], an initial ㄱ ㄷ ㅂ ㅅ ㅈ is
// tensed and the final is reduced to its stop (학교 → 학꾜, 옷도 → 옫또). ㄼ is
// the exception: it is read with its ㄹ (넓고 → 널꼬).
bool func_NouonMain(const RuleContext& cx, u16string_view s, u16string& sx) {
    return TableRule(cx, s, sx, [](ReplacePlan& p) {
        for (const TensePair& y : kTensePairs) {
            for (const StopGroup& g : kStops) {
                for (char16_t f : g.finals) {
                    const char16_t r = f == u'ㄼ' ? u'ㄹ' : g.stop;
                    p.add(S{getPat(f), getFst(y.plain)}, S{getPat(r), getFst(y.tense)});
                }
            }
        }
    });
}

// Step 36: after ㅁ and ㅇ an initial ㄹ is read ㄴ (종로 → 종노).
bool func_BionRFst(const RuleContext& cx, u16string_view s, u16string& sx) {
    RuleText t(cx, s);
    t.replace(S{getPat(u'ㅁ'), getFst(u'ㄹ')}, S{getPat(u'ㅁ'), getFst(u'ㄴ')});
    t.replace(S{getPat(u'ㅇ'), getFst(u'ㄹ')}, S{getPat(u'ㅇ'), getFst(u'ㄴ')});
    return t.finish(s, sx);
}

// Step 37: after a [k] or [p] final an initial ㄹ becomes ㄴ, which in turn
// nasalises the final; both change at once (백로 → 뱅노, 협력 → 혐녁). ㅊ
// before ㄹ is read ㄴ + ㄴ.
bool func_BionRFst2Step(const RuleContext& cx, u16string_view s, u16string& sx) {
    return TableRule(cx, s, sx, [](ReplacePlan& p) {
        for (char16_t f : u16string_view(u"ㄱㄲㅋㄳㄺ"))
            p.add(S{getPat(f), getFst(u'ㄹ')}, S{getPat(u'ㅇ'), getFst(u'ㄴ')});
        p.add(S{getPat(u'ㅊ'), getFst(u'ㄹ')}, S{getPat(u'ㄴ'), getFst(u'ㄴ')});
        for (char16_t f : u16string_view(u"ㅂㅍㅄㄼㄿ"))
            p.add(S{getPat(f), getFst(u'ㄹ')}, S{getPat(u'ㅁ'), getFst(u'ㄴ')});
    });
}

// Step 38: a [k] [t] [p] final before ㄴ or ㅁ becomes the nasal ㅇ ㄴ ㅁ of
// its place (국물 → 궁물, 받는 → 반는).
bool func_BionMain(const RuleContext& cx, u16string_view s, u16string& sx) {
    return TableRule(cx, s, sx, [](ReplacePlan& p) {
        for (char16_t init : u16string_view(u"ㄴㅁ"))
            for (const StopGroup& g : kStops)
                for (char16_t f : g.finals)
                    p.add(S{getPat(f), getFst(init)}, S{getPat(g.nasal), getFst(init)});
    });
}

// Step 39: an initial ㅎ after a stop merges with it into the aspirate (축하 →
// 추카, 맏형 → 마텽). 닭 and 흙 before ㅎ lose their ㄹ; the other clusters
// keep their first consonant as the final.
bool func_GekionHFst(const RuleContext& cx, u16string_view s, u16string& sx) {
    static constexpr struct {
        char16_t fin, stay, asp;
    } kClusters[] = {{u'ㄺ', u'ㄹ', u'ㅋ'}, {u'ㄵ', u'ㄴ', u'ㅊ'}, {u'ㄼ', u'ㄹ', u'ㅍ'}};
    static constexpr struct {
        u16string_view finals;
        char16_t asp;
    } kSingles[] = {{u"ㄱㄲㅋㄳ", u'ㅋ'}, {u"ㄷㅌㅅㅈㅊ", u'ㅌ'}, {u"ㅂㅍㅄ", u'ㅍ'}};
    return TableRule(cx, s, sx, [](ReplacePlan& p) {
        for (u16string_view word : {u"다", u"흐"}) {
            const u16string syl = FuncNew(word);
            p.add(syl + S{getPat(u'ㄺ'), getFst(u'ㅎ')}, syl + S{getFst(u'ㅋ')});
        }
        for (const auto& c : kClusters)
            for (char16_t v : u16string_view(u"ㅣㅕ"))
                p.add(S{getPat(c.fin), getFst(u'ㅎ'), getSnd(v)},
                      S{getPat(c.stay), getFst(c.asp), getSnd(v)});
        for (char16_t v : u16string_view(u"ㅣㅕ"))
            p.add(S{getPat(u'ㅈ'), getFst(u'ㅎ'), getSnd(v)}, S{getFst(u'ㅊ'), getSnd(v)});
        for (const auto& g : kSingles)
            for (char16_t f : g.finals)
                p.add(S{getPat(f), getFst(u'ㅎ')}, S{getFst(g.asp)});
    });
}

// Step 40: every final is reduced to the one of ㄱ ㄴ ㄷ ㄹ ㅁ ㅂ ㅇ it is read
// as at the end of a syllable (부엌 → 부억, 값 → 갑, 닭 → 닥).
bool func_PatNorm(const RuleContext& cx, u16string_view s, u16string& sx) {
    static constexpr struct {
        u16string_view finals;
        char16_t to;
    } kReduce[] = {{u"ㄲㅋㄳㄺ", u'ㄱ'}, {u"ㅅㅆㅈㅊㅌㅎ", u'ㄷ'}, {u"ㅍㅄㄿ", u'ㅂ'},
                   {u"ㄵㄶ", u'ㄴ'},     {u"ㄻ", u'ㅁ'},           {u"ㄼㄽㄾㅀ", u'ㄹ'}};
    return TableRule(cx, s, sx, [](ReplacePlan& p) {
        for (const auto& r : kReduce)
            for (char16_t f : r.finals)
                p.add(S{getPat(f)}, S{getPat(r.to)});
    });
}

} // namespace kirogi
