// The standard paper sizes: each DMPAPER code with its PWG media name, its
// usual display name and its size in 0.01 mm (portrait). The built-in printer
// offers some of them, and CUPS media are mapped onto codes through them.
#pragma once

#include <cstdint>
#include <string_view>

struct StandardPaper {
  int16_t code;
  std::string_view pwgName;
  std::string_view name;
  int width;   // 0.01 mm
  int height;  // 0.01 mm
};

// The entry with this PWG media name (as "iso_a4_210x297mm"), or null.
const StandardPaper* StandardPaperByPwgName(std::string_view pwgName);
// The entry with this DMPAPER code, or null.
const StandardPaper* StandardPaperByCode(int code);
// Pixels across Hundredths (0.01 mm) at Dpi, rounded to the nearest.
int HundredthsMmToPixels(int hundredths, int dpi);
// Tenths of a millimetre across Pixels at Dpi, rounded to the nearest.
int PixelsToTenthsMm(int pixels, int dpi);
