// Hanja mode of the full-syllable page: the Hanja read with a syllable, 27
// to a page, in cells 9 to 35, the syllable itself in cell 0.
#include "input/han_input_logic.h"
#include "tables/hanja.h"

namespace kirogi {

HanInputLogic::HanjaStart HanInputLogic::StartHanja(std::u16string_view c) {
    if (c.empty()) return HanjaStart::Nothing;
    if (!IsHangul(c)) return HanjaStart::BasicPage;
    const std::u16string_view sx = gethankan(c);
    if (sx.empty()) return HanjaStart::Nothing;
    LastHan_.assign(c);
    KanjiFlg_ = true;
    kanPIndex_ = 0;
    SetHanKan(LastHan_, sx, 0);
    return HanjaStart::Started;
}

void HanInputLogic::SetHanKan(std::u16string_view han, std::u16string_view sx, int p) {
    ZenInit();
    zenCells_[0].assign(han);
    if (p < 0 || p > 2) return;
    for (std::size_t cell = 9; cell < kZenCells; ++cell) {
        const std::size_t h = 27 * static_cast<std::size_t>(p) + (cell - 9);
        if (h < sx.size()) zenCells_[cell].assign(1, sx[h]);
    }
}

void HanInputLogic::SWRadioClick(int i) {
    if (i < 0 || i > 2) return;
    kanPIndex_ = i;
    const std::u16string_view sx = LastHan_.size() == 1 ? gethankan(LastHan_) : u"";
    SetHanKan(LastHan_, sx, kanPIndex_);
}

int HanInputLogic::HanjaPageCount() const {
    const std::size_t n = gethankan(LastHan_).size();
    return n >= 55 ? 3 : n >= 28 ? 2 : 1;
}

} // namespace kirogi
