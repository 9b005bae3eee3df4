/*
 * Turns Korean text into its reading Hangul, IPA and katakana through 43 numbered steps, recording
 * what each one did. GetPronun records the input as step 0, runs steps 1 to 3 on the VsFilter
 * form, 4 to 14 on syllables and 15 to 40 on the working notation, then renders the result and
 * records steps 41 and 42 itself. StepTexts copies only the texts of steps that changed something
 * into one buffer and turns them into their shown form only when one is read. Steps must be
 * recorded in ascending order, because an unchanged step takes its shown text from the step before
 * it.
 */
#include "engine/pronun.h"

#include "engine/hangul.h"
#include "engine/render.h"
#include "engine/replace.h"

namespace kirogi {
namespace {

// Indexed by step number. Only steps 0, 41 and 42 have no procedure, and GetPronun records those
// directly instead of passing them to runSteps.
constexpr std::array<StepInfo, kStepCount> kSteps{{
    /*  0 */ {u"原文", "", nullptr, ""},
    /*  1 */ {u"特殊な読み対応", "KRspecial", KRspecial, "kspecial.html"},
    /*  2 */ {u"間違えやすい語の一時保護", "TempProtect", TempProtect, "removeWakachi.html"},
    /*  3 */ {u"分かち書き調整", "DelWakachi", DelWakachi, "removeWakachi.html"},
    /*  4 */ {u"固有数詞＋助数詞の読み", "func_KoyuSusi", func_KoyuSusi, "susi.html"},
    /*  5 */ {u"N挿入", "func_NInsert", func_NInsert, "nInsert.html"},
    /*  6 */
    {u"ㅎ初声の無音化　その 1　単語で決まる無音化", "func_MuonHFstSepa", func_MuonHFstSepa,
     "muonka.html"},
    /*  7 */
    {u"流音化しないㄴパッチム＋ㄹ初声", "func_NotRyuonNN", func_NotRyuonNN, "ryuonka.html"},
    /*  8 */ {u"固有語合成語の濃音化", "func_KoyuGosei", func_KoyuGosei, "nouonka.html"},
    /*  9 */ {u"接尾辞合成語の濃音化", "func_NouonSetsubiji", func_NouonSetsubiji, "nouonka.html"},
    /* 10 */ {u"ㄹパッチム漢字語の濃音化", "func_NouonKanjigo", func_NouonKanjigo, "nouonka.html"},
    /* 11 */
    {u"未来連体形の濃音化　その 1　分かち書きがない場合", "func_NouonRFrequent",
     func_NouonRFrequent, "nouonka.html"},
    /* 12 */
    {u"未来連体形の濃音化　その2　分かち書きがある場合", "func_NouonRFuture", func_NouonRFuture,
     "nouonka.html"},
    /* 13 */ {u"의の3変化　その 1　初声がㅇの場合のみ", "func_Wi3Var", func_Wi3Var, "wi3vars.html"},
    /* 14 */
    {u"27種の連音化　その1　語中の母音", "func_Renon27InVo", func_Renon27InVo, "renonka.html"},
    /* 15 */
    {u"ㅎ初声の無音化　その2　前のパッチムとの関連性で決まる無音化", "func_MuonHFst", func_MuonHFst,
     "muonka.html"},
    /* 16 */
    {u"의の3変化　その2　初声がㅇ以外の場合", "func_Wi3VarPlus", func_Wi3VarPlus, "wi3vars.html"},
    /* 17 */
    {u"口蓋音化　その 1　ㄷパッチム＋이", "func_KougaionTI", func_KougaionTI, "kougaionka.html"},
    /* 18 */
    {u"口蓋音化　その2　ㅌパッチム＋이、여、였", "func_KougaionGTI", func_KougaionGTI,
     "kougaionka.html"},
    /* 19 */
    {u"口蓋音化　その3　ㄷパッチム＋히、혀、혔", "func_KougaionTH", func_KougaionTH,
     "kougaionka.html"},
    /* 20 */
    {u"口蓋音化　その4　ㄾパッチム＋이、여、였", "func_KougaionRT", func_KougaionRT,
     "kougaionka.html"},
    /* 21 */
    {u"ㅎパッチムの無音化　その 1　ㅎパッチム単独", "func_MuonHPat", func_MuonHPat, "muonka.html"},
    /* 22 */
    {u"ㅎパッチムの無音化　その2　ㅎを含む二重パッチム", "func_MuonHDoublePat", func_MuonHDoublePat,
     "muonka.html"},
    /* 23 */
    {u"27種の連音化　その 2　母音で始まる助詞・語尾", "func_Renon27", func_Renon27, "renonka.html"},
    /* 24 */ {u"ㅎパッチムの激音化", "func_GekionHPat", func_GekionHPat, "gekionka.html"},
    /* 25 */
    {u"ㅎを含む二重パッチムの激音化", "func_GekionHDoublePat", func_GekionHDoublePat,
     "gekionka.html"},
    /* 26 */
    {u"[n][m]音の終声語幹の濃音化", "func_NouonNMGokan", func_NouonNMGokan, "nouonka.html"},
    /* 27 */
    {u"ㄼ、ㄾパッチム語幹の濃音化", "func_NouonRpRTGokan", func_NouonRpRTGokan, "nouonka.html"},
    /* 28 */ {u"流音化　その 1　ㄹパッチム＋ㄴ初声", "func_RyuonRN", func_RyuonRN, "ryuonka.html"},
    /* 29 */
    {u"流音化　その2　ㄹを含む二重パッチム＋ㄴ初声", "func_RyuonRDouble", func_RyuonRDouble,
     "ryuonka.html"},
    /* 30 */ {u"流音化　その3　ㄴパッチム＋ㄹ初声", "func_RyuonNR", func_RyuonNR, "ryuonka.html"},
    /* 31 */
    {u"7つの終声への集約　その１　ㄺパッチムを含む語", "func_PatRK", func_PatRK, "final7cons.html"},
    /* 32 */
    {u"7種の連音化　その 1　母音で始まる単語", "func_Renon7Word", func_Renon7Word, "renonka.html"},
    /* 33 */ {u"7種の連音化　その2　締め", "func_Renon7", func_Renon7, "renonka.html"},
    /* 34 */ {u"ㅖの2変化", "func_Ye2Var", func_Ye2Var, "je2vars.html"},
    /* 35 */
    {u"メインの濃音化　[k][t][p]音終声＋ㄱ、ㄷ、ㅂ、ㅅ、ㅈ初声", "func_NouonMain", func_NouonMain,
     "nouonka.html"},
    /* 36 */
    {u"ㄹ初声の鼻音化　その 1　[m][ŋ]音終声＋ㄹ初声", "func_BionRFst", func_BionRFst,
     "bionka.html"},
    /* 37 */
    {u"ㄹ初声の鼻音化　その2　[k][p]音終声＋ㄹ初声　2段階鼻音化", "func_BionRFst2Step",
     func_BionRFst2Step, "bionka.html"},
    /* 38 */
    {u"メインの鼻音化　[k][t][p]音の終声＋ㄴ、ㅁ初声", "func_BionMain", func_BionMain,
     "bionka.html"},
    /* 39 */ {u"ㅎ初声の激音化", "func_GekionHFst", func_GekionHFst, "gekionka.html"},
    /* 40 */ {u"7つの終声への集約　その２　締め", "func_PatNorm", func_PatNorm, "final7cons.html"},
    /* 41 */ {u"有声音化", "", nullptr, "yuseionka.html"},
    /* 42 */ {u"読みハングル", "", nullptr, ""},
}};

// How a step's text is shown in the trace.
std::u16string displayText(int step, std::u16string_view text) {
    // The form follows the step's range: up to step 3 the text is still filtered; up to 14 it is
    // syllables that may hold Φ; from 15 on it is working notation that FuncOne must compose
    // first.
    if (step <= 3) return VsRestore(text);
    if (step <= 14) return VsRestore(DispPhiFilter(text));
    return VsRestore(DispPhiFilter(FuncOne(text)));
}

// Runs steps first..last, each on the output of the one before.
std::u16string runSteps(const RuleContext& cx, int first, int last, std::u16string_view text,
                        StepTrace& trace) {
    std::u16string cur(text);
    std::u16string next;
    for (int i = first; i <= last; ++i) {
        trace.StepName[i] = kSteps[i].name;
        next.clear();
        // The procedure writes its output into the cleared `next` and returns whether it changed
        // anything.
        trace.StepFlg[i] = kSteps[i].run(cx, cur, next);
        // A step that changed nothing shows what the step before it showed
        // (both are shown the same way within one run of steps).
        if (trace.StepFlg[i] || i == first)
            trace.StepStr.keep(i, next);
        else
            trace.StepStr.same(i);
        // Swapping makes this output the next step's input and reuses the old buffer, which is
        // cleared at the top of the loop.
        cur.swap(next);
    }
    return cur;
}

// The text is stored already in its shown form and the step counts as changed, so later steps that
// changed nothing can refer to it.
void recordFixed(StepTrace& trace, int step, std::u16string_view text) {
    trace.StepName[step] = kSteps[step].name;
    trace.StepFlg[step] = true;
    trace.StepStr.set(step, text);
}

} // namespace

const std::array<StepInfo, kStepCount>& Steps() {
    return kSteps;
}

const std::u16string StepTexts::operator[](int step) const {
    const int from = source_[step];
    // -1 means the step was never recorded in this trace.
    if (from < 0) return {};
    const std::u16string_view text =
        std::u16string_view(texts_).substr(begin_[from], length_[from]);
    // The form is chosen by `from`, the step that kept the text, so a copied step shows its
    // source's form.
    return working_[from] ? displayText(from, text) : std::u16string(text);
}

void StepTexts::keep(int step, std::u16string_view text) {
    // Offsets rather than views are stored, because appending to texts_ may move its storage.
    begin_[step] = texts_.size();
    length_[step] = text.size();
    texts_ += text;
    working_[step] = true;
    source_[step] = static_cast<std::int8_t>(step);
}

void StepTexts::set(int step, std::u16string_view shown) {
    keep(step, shown);
    // Marked as already shown, so operator[] returns it without displayDext processing.
    working_[step] = false;
}

void StepTexts::clear() {
    texts_.clear();
    working_.fill(false);
    // begin_ and length_ are left as they are; they are read only through a source_ entry, and
    // keep rewrites both before setting one.
    source_.fill(-1);
}

void StepTrace::clear() {
    StepName.fill({});
    StepFlg.fill(false);
    StepStr.clear();
    VoicedMarks.clear();
}

void MainConvA(const RuleContext& cx, std::u16string_view text, std::u16string& result,
               StepTrace& trace) {
    result = runSteps(cx, 4, 14, text, trace);
}

void MainConvB(const RuleContext& cx, std::u16string_view text, std::u16string& result,
               StepTrace& trace) {
    result = runSteps(cx, 15, 40, text, trace);
}

PronunResult GetPronun(const RuleContext& cx, bool GenBunFlg, std::u16string_view s1) {
    PronunResult r;
    StepTrace& trace = r.trace;
    recordFixed(trace, 0, s1);

    const std::u16string filtered = VsFilter(s1);
    std::u16string prepared = runSteps(cx, 1, 3, filtered, trace);
    // μ and ^ are removed only after the preparation steps have run, and before the text becomes
    // `mid`.
    RemoveChar(prepared, u'\u03BC');
    RemoveChar(prepared, u'^');

    // With GenBunFlg false, steps 1 to 3 still appear in the trace, but their output is not used.
    r.mid = GenBunFlg ? prepared : filtered;
    std::u16string a;
    MainConvA(cx, r.mid, a, trace);
    std::u16string b;
    // Steps 15 to 40 work on the working notation, so the syllables from step 14 are decomposed
    // first.
    MainConvB(cx, FuncNew(a), b, trace);
    // | is removed before composing, so that FuncOne sees the jamo of each syllable next to each
    // other.
    RemoveChar(b, u'|');
    r.GloYomih = VsRestore(FuncOne(b));

    // `usei` is filled here, and VoicedText reads it for step 41.
    GetIPAKana(cx.opt, r.GloYomih, r.GloIpa, r.GloKana, r.usei);
    recordFixed(trace, 41, VoicedText(r.GloYomih, r.usei, trace.VoicedMarks));
    recordFixed(trace, 42, VsRestore(r.GloYomih));
    return r;
}

// Refreshing the lists at every call makes an edited word list take effect from this conversion
// on.
PronunResult Engine::GetPronun(bool GenBunFlg, std::u16string_view s1) {
    lists_.refresh();
    const RuleContext cx{options, lists_};
    return kirogi::GetPronun(cx, GenBunFlg, s1);
}

} // namespace kirogi
