// Published properties of the drawing objects a control holds (font, pen,
// brush, pictures), and the colour and character-set constants.
#include "platform/classes/published_properties.h"
#include "platform/forms/property_tables.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/font.h"
#include "platform/graphics/font_records.h"
#include "platform/graphics/icon.h"
#include "platform/graphics/pen.h"

// Supplies the name tables and property lists for fonts, pens, brushes and graphics. The colour
// and character-set tables are built on first use and then shared by reference, so they exist
// whenever a registration asks for them, whatever the order of static initialisation.
// RegisterGraphicsProperties attaches them to integer properties, which lets a value such as
// clBtnFace appear by name instead of as a number. One colour table serves fonts, pens and
// brushes, so a colour added to it becomes known to all three.
const std::vector<TIdentMapEntry>& ColorIdents() {
  static const std::vector<TIdentMapEntry> idents = {
      {clBlack, "clBlack"},
      {clMaroon, "clMaroon"},
      {clGreen, "clGreen"},
      {clOlive, "clOlive"},
      {clNavy, "clNavy"},
      {clPurple, "clPurple"},
      {clTeal, "clTeal"},
      {clGray, "clGray"},
      {clSilver, "clSilver"},
      {clRed, "clRed"},
      {clLime, "clLime"},
      {clYellow, "clYellow"},
      {clBlue, "clBlue"},
      {clFuchsia, "clFuchsia"},
      {clAqua, "clAqua"},
      {clWhite, "clWhite"},
      {clMoneyGreen, "clMoneyGreen"},
      {clSkyBlue, "clSkyBlue"},
      {clCream, "clCream"},
      {clMedGray, "clMedGray"},
      {clNone, "clNone"},
      {clDefault, "clDefault"},
      {clScrollBar, "clScrollBar"},
      {clBackground, "clBackground"},
      {clActiveCaption, "clActiveCaption"},
      {clInactiveCaption, "clInactiveCaption"},
      {clMenu, "clMenu"},
      {clWindow, "clWindow"},
      {clWindowFrame, "clWindowFrame"},
      {clMenuText, "clMenuText"},
      {clWindowText, "clWindowText"},
      {clCaptionText, "clCaptionText"},
      {clActiveBorder, "clActiveBorder"},
      {clInactiveBorder, "clInactiveBorder"},
      {clAppWorkSpace, "clAppWorkSpace"},
      {clHighlight, "clHighlight"},
      {clHighlightText, "clHighlightText"},
      {clBtnFace, "clBtnFace"},
      {clBtnShadow, "clBtnShadow"},
      {clGrayText, "clGrayText"},
      {clBtnText, "clBtnText"},
      {clInactiveCaptionText, "clInactiveCaptionText"},
      {clBtnHighlight, "clBtnHighlight"},
      {cl3DDkShadow, "cl3DDkShadow"},
      {cl3DLight, "cl3DLight"},
      {clInfoText, "clInfoText"},
      {clInfoBk, "clInfoBk"},
  };
  return idents;
}

// Hands out the name table for TFont's Charset. The reference stays valid for the rest of the
// program, as the table is a function-local static.
const std::vector<TIdentMapEntry>& CharsetIdents() {
  static const std::vector<TIdentMapEntry> idents = {
      {ANSI_CHARSET, "ANSI_CHARSET"},
      {DEFAULT_CHARSET, "DEFAULT_CHARSET"},
      {SYMBOL_CHARSET, "SYMBOL_CHARSET"},
      {SHIFTJIS_CHARSET, "SHIFTJIS_CHARSET"},
      {HANGEUL_CHARSET, "HANGEUL_CHARSET"},
      {GB2312_CHARSET, "GB2312_CHARSET"},
      {CHINESEBIG5_CHARSET, "CHINESEBIG5_CHARSET"},
      {OEM_CHARSET, "OEM_CHARSET"},
  };
  return idents;
}

// Registers each class once, through statics that are initialised on the first call. Idents
// applies to the Integer entry directly before it, so the two must stay together when entries are
// moved or inserted.
void RegisterGraphicsProperties() {
  // Height is registered with noDefault, as is Style, while Charset and Color name the value that
  // counts as usual. The Style names stand for set members by position.
  [[maybe_unused]] static const auto font =
      PublishedProperties<TFont>("TFont", "TPersistent")
          .Integer("Charset", &TFont::Charset, &TFont::SetCharset, DEFAULT_CHARSET)
          .Idents(CharsetIdents())
          .Integer("Color", &TFont::Color, &TFont::SetColor, clWindowText)
          .Idents(ColorIdents())
          .Integer("Height", &TFont::Height, &TFont::SetHeight, noDefault)
          .String("Name", &TFont::Name, &TFont::SetName)
          .Set("Style", &TFont::Style, &TFont::SetStyle,
               {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}, noDefault);
  // The sixteen Mode names and seven Style names are matched to their enumerators by position, so
  // their order must follow the enumerations. The defaults describe a solid black pen of width 1
  // that copies its colour.
  [[maybe_unused]] static const auto pen =
      PublishedProperties<TPen>("TPen", "TPersistent")
          .Integer("Color", &TPen::Color, &TPen::SetColor, clBlack)
          .Idents(ColorIdents())
          .Enumeration("Mode", &TPen::Mode, &TPen::SetMode,
                       {"pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy",
                        "pmMergePenNot", "pmMaskPenNot", "pmMergeNotPen", "pmMaskNotPen", "pmMerge",
                        "pmNotMerge", "pmMask", "pmNotMask", "pmXor", "pmNotXor"},
                       pmCopy)
          .Enumeration("Style", &TPen::Style, &TPen::SetStyle,
                       {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear",
                        "psInsideFrame"},
                       psSolid)
          .Integer("Width", &TPen::Width, &TPen::SetWidth, 1);
  // The default here is clWhite, unlike the pen's clBlack and the font's clWindowText, although
  // all three share the colour table.
  [[maybe_unused]] static const auto brush =
      PublishedProperties<TBrush>("TBrush", "TPersistent")
          .Integer("Color", &TBrush::Color, &TBrush::SetColor, clWhite)
          .Idents(ColorIdents())
          .Enumeration("Style", &TBrush::Style, &TBrush::SetStyle,
                       {"bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal",
                        "bsBDiagonal", "bsCross", "bsDiagCross"},
                       bsSolid);
  // TGraphic, TBitmap and TIcon publish no properties of their own. Their entries record the class
  // chain, from TBitmap and TIcon through TGraphic to TPersistent.
  [[maybe_unused]] static const auto graphic =
      PublishedProperties<TGraphic>("TGraphic", "TPersistent");
  [[maybe_unused]] static const auto bitmap = PublishedProperties<TBitmap>("TBitmap", "TGraphic");
  [[maybe_unused]] static const auto icon = PublishedProperties<TIcon>("TIcon", "TGraphic");
}
