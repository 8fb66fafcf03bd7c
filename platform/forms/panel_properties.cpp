// Published properties of TPanel and TCoolBar.
#include <QWidget>

#include "platform/classes/published_properties.h"
#include "platform/forms/panel.h"
#include "platform/forms/property_tables.h"

namespace {

// In the order of TBevelCut's values, so that bvLowered, value 1, is the second name. A change to
// the enumeration has to be made here too.
const std::vector<std::string> kBevelCuts = {"bvNone", "bvLowered", "bvRaised", "bvSpace"};

}  // namespace

void RegisterPanelProperties() {
  // Function-local statics are initialised on the first call and skipped on later ones. The
  // defaults repeat the member initialisers in TPanel and have to change with them.
  [[maybe_unused]] static const auto panel =
      PublishedProperties<TPanel>("TPanel", "TWinControl")
          .Enumeration("BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner, kBevelCuts,
                       bvNone)
          .Enumeration("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter, kBevelCuts,
                       bvRaised)
          .Integer("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth, 1);
  [[maybe_unused]] static const auto band =
      PublishedProperties<TCoolBand>("TCoolBand", "TCollectionItem");
  // The border names follow TEdgeBorder's order, and the default set equals the initialiser of
  // edgeBorders_.
  [[maybe_unused]] static const auto coolBar =
      PublishedProperties<TCoolBar>("TCoolBar", "TWinControl")
          .Boolean("AutoSize", &TCoolBar::AutoSize, &TCoolBar::SetAutoSize, false)
          .Collection("Bands", &TCoolBar::Bands)
          .Set("EdgeBorders", SetBitsGetter(&TCoolBar::EdgeBorders),
               SetBitsSetter(&TCoolBar::SetEdgeBorders), {"ebLeft", "ebTop", "ebRight", "ebBottom"},
               TEdgeBorders{ebLeft, ebTop, ebRight}.Bits());
}
