// The pictures of the preview window's tool buttons and menu items, drawn in
// code with the classic 16-colour palette.
//
// A button glyph is a 48 x 24 strip of two 24 x 24 images side by side: the
// normal one, then the disabled one (the dark strokes of the normal image in
// grey with a white highlight one pixel down and right). The background of
// every picture is kqvGlyphTransparent, the colour its bottom-left pixel
// shows, which the button and the menu leave out when they draw it.
#pragma once

#include <QImage>
#include <QRgb>

enum class TqvButtonGlyph {
  Print,
  PrinterSet,
  FirstPage,
  PriorPage,
  NextPage,
  LastPage,
  ZoomDown,
  ZoomUp,
  PageWhole,
  PageWidth,
  Help,
  Info,
  Close
};

enum class TqvMenuGlyph { PageCopy, ScreenCopy, HardCopy };

constexpr int kqvGlyphSize = 24;
constexpr int kqvMenuGlyphSize = 16;
// clBtnFace as ColorToRGB resolves it.
constexpr QRgb kqvGlyphTransparent = 0xFFF0F0F0;

// The 48 x 24 strip (NumGlyphs 2) of a tool button; with Scale 2 the same
// strip drawn at 96 x 48 for screens of twice the pixel density.
QImage ButtonGlyphStrip(TqvButtonGlyph glyph, int scale = 1);
// The 16 x 16 picture of a popup-menu item.
QImage MenuGlyph(TqvMenuGlyph glyph);
