// The fonts Kirogi names and the families installed here.
#pragma once

namespace kirogi {

// The settings and the windows name the fonts of the desktop Kirogi was
// first made for ("Malgun Gothic" for Hangul, "Yu Gothic UI" for Japanese,
// "Segoe UI" for IPA). Maps each to installed families that have the glyphs
// and the regional forms meant, so text renders as intended; the names stay
// what the settings store.
void InstallFontSubstitutions();

// The interface font of the windows: "Yu Gothic UI" at 15 pixels.
void SetInterfaceFont();

} // namespace kirogi
