// The font names the components use, made to resolve through fontconfig to
// the metric-compatible fonts installed here ("ＭＳ Ｐゴシック" -> IPAPGothic,
// "Courier New" -> Liberation Mono, ...). The rules live in
// fonts/zelkova-fonts.conf; LoadFontAliases adds them to fontconfig's current
// configuration. Call it before the QApplication is created, so that Qt's
// font database sees them. The file is looked for in this order: the folder
// named by ZELKOVA_FONTS_DIR, fonts/ next to the executable, the installed
// share/zelkova/fonts (found from the folder of the library holding this
// code), the build tree's copy, the source tree.
#pragma once

#include <string>

// True when the alias file was found and loaded (again calls do nothing and
// return the first answer).
bool LoadFontAliases();
// The alias file that LoadFontAliases uses, empty when none is found.
std::string FontAliasesPath();
