// TFont: the text attributes of a canvas, kept as the LOGFONTA that a device
// context selects. Height is in the logical units of the device context
// (negative: em height, positive: cell height); Size is the point size derived
// from Height through PixelsPerInch (Size = -Height * 72 / PixelsPerInch,
// rounded), and setting Size sets Height the other way round.
//
// Handle() gives an HFONT for the current attributes, owned by the font.
// SetHandle(h) adopts a font object (for instance one made by
// CreateFontIndirectA from a record with an explicit lfWidth): the font takes
// its attributes and owns the handle. Setting an attribute to a different
// value makes a new font object from the attributes, which drops an explicit
// width; setting it to the value it already has changes nothing.
//
// The default font is "ＭＳ Ｐゴシック", height -12 (9 points at 96 pixels per
// inch), regular, DEFAULT_CHARSET, black.
#pragma once

#include <string>

#include "platform/classes/component.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/font_handles.h"

enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
// A set of TFontStyle flags.
using TFontStyles = uint8_t;

enum TFontPitch : uint8_t { fpDefault, fpVariable, fpFixed };

using TFontCharset = uint8_t;

class TFont : public TPersistent {
 public:
  ZELKOVA_CLASS_NAME(TFont)

  TFont();
  ~TFont() override;
  TFont(const TFont&) = delete;
  TFont& operator=(const TFont&) = delete;

  std::string Name() const;
  // Names longer than 31 bytes are cut at a character boundary.
  void SetName(const std::string& name);
  int Height() const { return logFont_.lfHeight; }
  void SetHeight(int height);
  int Size() const;
  void SetSize(int points);
  int PixelsPerInch() const { return pixelsPerInch_; }
  // Changes only how Size and Height convert; Height stays. Values <= 0 are
  // ignored.
  void SetPixelsPerInch(int pixelsPerInch);
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }
  TFontStyles Style() const;
  void SetStyle(TFontStyles style);
  TFontCharset Charset() const { return logFont_.lfCharSet; }
  void SetCharset(TFontCharset charset);
  TFontPitch Pitch() const;
  void SetPitch(TFontPitch pitch);
  // Rotation of the text in tenths of a degree, counter-clockwise.
  int Orientation() const { return logFont_.lfEscapement; }
  void SetOrientation(int tenthsOfDegree);

  HFONT Handle() const;
  void SetHandle(HFONT handle);
  // The explicit width (0: none) that adopting a handle made from the font's
  // record with this lfWidth would give, without making one.
  void SetWidth(int width);

  // The record the font stands for (with an explicit width if its handle has
  // one).
  const LOGFONTA& LogFont() const { return logFont_; }

  // Copies attributes, colour, pixels per inch and explicit width from another
  // TFont.
  void Assign(const TPersistent* source) override;

 private:
  void Change(const LOGFONTA& changed);
  void ReleaseHandle();

  LOGFONTA logFont_;
  TColor color_ = clWindowText;
  int pixelsPerInch_ = 96;
  mutable HFONT handle_ = nullptr;
};
