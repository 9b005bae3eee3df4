/*
 * Keeps the transfer target current: Track copies a new foreground window into ForWin with a
 * shortened title and sets PasteEnableFlg, DisableAutoPaste clears both, and Caption builds the
 * main window's caption from whatever Track last stored.
 */
#include "shell/transfer_target.h"

namespace kirogi {
namespace {

bool highSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

} // namespace

bool TransferTarget::Track(ForeignWindows& windows) {
    std::optional<ForeignWindow> w = windows.ForegroundWindow();
    if (!w || w->id == 0 || w->id == ForWin.id) return false;
    if (w->title.size() > kTargetTitleLength) {
        // Cut between characters, never inside a surrogate pair.
        std::size_t keep = kTargetTitleLength;
        // With 254 units kept, a high surrogate at index 253 would lose its low half, so the cut
        // moves back to 253 units.
        if (highSurrogate(w->title[keep - 1])) --keep;
        w->title.resize(keep);
    }
    ForWin = std::move(*w);
    PasteEnableFlg = true;
    return true;
}

void TransferTarget::DisableAutoPaste() {
    PasteEnableFlg = false;
    ForWin = {};
}

std::u16string TransferTarget::Caption() const {
    if (!recorded()) return u"Kirogi";
    return u"Kirogi  転送先: [ " + ForWin.title + u" ]";
}

} // namespace kirogi
