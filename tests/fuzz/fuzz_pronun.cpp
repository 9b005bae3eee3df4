// Feeds arbitrary UTF-16 text (any code units, including unpaired surrogates,
// control characters, conjoining jamo and the engine's own marker characters)
// through the whole pipeline with a small set of word lists.
#include "engine/pronun.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Builds the word lists once, on the first call, through a function-local static initialised by
// the lambda; every later fuzz run reuses the same object.
kirogi::WordLists& lists() {
    static kirogi::WordLists l = [] {
        using kirogi::ListId;
        kirogi::WordLists w;
        w.set(ListId::KRspecial, {{u"1", u"%", u"퍼센트"}});
        w.set(ListId::TempProtect, {{u"1", u" 맛있", u" 마싰"}});
        w.set(ListId::RieulGokan, {{u"1", u"알", u""}});
        w.set(ListId::RemoveWakachi1, {{u"1", u"ㄹ 수", u"ㄹ수"}});
        // KoyuSusi is the one list here with a switch value of 2 beside 1, matching the only
        // exception the list reader accepts.
        w.set(ListId::KoyuSusi, {{u"2", u"네", u"너"}, {u"1", u"세 시", u"세시"}});
        w.set(ListId::NInsert, {{u"1", u"솜 이불", u"솜니불"}});
        w.set(ListId::HFstNeed, {{u"1", u"전화", u"전$화"}});
        w.set(ListId::HFstNeedHada, {{u"1", u"공부하다"}});
        w.set(ListId::NotRyuonNN, {{u"1", u"의견란", u"의견난"}});
        w.set(ListId::KoyuGosei, {{u"1", u"눈동자", u"눈똥자"}});
        w.set(ListId::NouonSetsubiji, {{u"1", u" 손가락", u" 손까락"}});
        w.set(ListId::NouonKanjigo, {{u"1", u"발전"}});
        // Several entries leave their second field empty, so the rules also meet empty patterns.
        w.set(ListId::NouonRFuture, {{u"1", u"", u" 할"}, {u"1", u"", u"을"}});
        w.set(ListId::NouonRFrequent, {{u"1", u"거", u"꺼"}});
        w.set(ListId::WiToI, {{u"1", u"의의", u"의이"}});
        w.set(ListId::InsideVowel, {{u"1", u"맛있", u"마싰"}});
        w.set(ListId::JyosiGobi, {{u"1", u"을"}, {u"1", u"이에요"}});
        w.set(ListId::NouonNMGokan, {{u"1", u"", u"신"}});
        w.set(ListId::KTSCGobi, {{u"1", u"", u"고"}, {u"1", u"", u"지"}});
        w.set(ListId::NouonRpRTGokan, {{u"1", u"", u"넓"}});
        w.set(ListId::RKGokan, {{u"1", u"", u"읽"}});
        w.set(ListId::VowelWord, {{u"1", u"안"}});
        return w;
    }();
    return l;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte holds the flags, so an empty input has nothing to run.
    if (size < 1) return 0;
    kirogi::EngineOptions opt;
    // Bits 0 to 4 set the options, bit 5 the context's third field, and bit 6 is inverted into
    // GetPronun's second argument: 0x41 sets HFstMuonFlg and passes false.
    const std::uint8_t flags = data[0];
    opt.HFstMuonFlg = flags & 1;
    opt.Geki_h_Flg = flags & 2;
    opt.Ji_Flg = flags & 4;
    opt.DV_S_Flg = flags & 8;
    opt.RMHTsuFlg = flags & 16;
    // The remaining bytes become (size - 1) / 2 units in host byte order; for size 6, five bytes
    // give two units and the last byte is dropped.
    std::u16string text((size - 1) / 2, u'\0');
    std::memcpy(text.data(), data + 1, text.size() * 2);
    const kirogi::RuleContext cx{opt, lists(), (flags & 32) != 0};
    const kirogi::PronunResult r = kirogi::GetPronun(cx, (flags & 64) == 0, text);
    // The trace always holds all 43 steps.
    if (r.trace.StepName[42].empty()) __builtin_trap();
    return 0;
}
