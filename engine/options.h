// Options that change what the engine produces. Each member is named as its
// settings key.
#pragma once

namespace kirogi {

struct EngineOptions {
    bool HFstMuonFlg = false; // strong silencing of initial ㅎ (step 15)
    bool Geki_h_Flg = true;   // kana of ㅊ ㅋ ㅌ ㅍ get "ʰ" after their first kana
    bool Ji_Flg = true;       // voiced ㅈ written with ジ rather than ヂ
    bool DV_S_Flg = true;     // ㅙ ㅚ ㅞ (and some ㅘ ㅝ) after a consonant in plain kana
    bool RMHTsuFlg = true;    // drop a "ッ" at the text start and after a space
};

} // namespace kirogi
