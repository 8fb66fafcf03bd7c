// Published properties of TSpeedButton. The glyph is a class property whose
// pixels the buttons of this library draw in code.
#include <QWidget>

#include "platform/classes/published_properties.h"
#include "platform/forms/property_tables.h"
#include "platform/forms/speed_button.h"

// Registers the speed button's published properties with their accessors and with defaults that
// repeat the member initialisers, so a changed initial value has to be changed here as well.
void RegisterSpeedButtonProperties() {
  // Built once, on the first call. Setters are given rather than fields, so a NumGlyphs outside
  // 1..4 is ignored by SetNumGlyphs here too, and the others ask for their repaint.
  [[maybe_unused]] static const auto speedButton =
      PublishedProperties<TSpeedButton>("TSpeedButton", "TControl")
          .Boolean("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat, false)
          .Class("Glyph", &TSpeedButton::Glyph)
          .Integer("GroupIndex", &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex, 0)
          .Enumeration("Layout", &TSpeedButton::Layout, &TSpeedButton::SetLayout,
                       {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"}, blGlyphLeft)
          .Integer("Margin", &TSpeedButton::Margin, &TSpeedButton::SetMargin, -1)
          .Integer("NumGlyphs", &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs, 1)
          .Integer("Spacing", &TSpeedButton::Spacing, &TSpeedButton::SetSpacing, 4)
          .Boolean("Transparent", &TSpeedButton::Transparent, &TSpeedButton::SetTransparent, true);
}
