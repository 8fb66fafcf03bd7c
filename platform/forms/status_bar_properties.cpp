// Published properties of TStatusBar and its panels.
#include <QWidget>

#include "platform/classes/published_properties.h"
#include "platform/forms/property_tables.h"
#include "platform/forms/status_bar.h"

// Builds the property tables of a panel, the panel collection and the bar, pairing property names
// with getters and setters. The tables are function-local statics, so the first call builds them
// and later calls change nothing.
void RegisterStatusBarProperties() {
  // Enumeration names stand in the order of the enumerators: taCenter is 2 and comes third. The
  // defaults repeat the initial values in TStatusPanel and must change with them.
  [[maybe_unused]] static const auto panel =
      PublishedProperties<TStatusPanel>("TStatusPanel", "TCollectionItem")
          .Enumeration("Alignment", &TStatusPanel::Alignment, &TStatusPanel::SetAlignment,
                       {"taLeftJustify", "taRightJustify", "taCenter"}, taLeftJustify)
          .Enumeration("Style", &TStatusPanel::Style, &TStatusPanel::SetStyle,
                       {"psText", "psOwnerDraw"}, psText)
          .String("Text", &TStatusPanel::Text, &TStatusPanel::SetText)
          .Integer("Width", &TStatusPanel::Width, &TStatusPanel::SetWidth, noDefault);
  [[maybe_unused]] static const auto panels =
      PublishedProperties<TStatusPanels>("TStatusPanels", "TCollection");
  [[maybe_unused]] static const auto statusBar =
      PublishedProperties<TStatusBar>("TStatusBar", "TWinControl")
          .Collection("Panels", &TStatusBar::Panels)
          .Boolean("SimplePanel", &TStatusBar::SimplePanel, &TStatusBar::SetSimplePanel, noDefault)
          .String("SimpleText", &TStatusBar::SimpleText, &TStatusBar::SetSimpleText)
          .Boolean("SizeGrip", &TStatusBar::SizeGrip, &TStatusBar::SetSizeGrip, true);
}
