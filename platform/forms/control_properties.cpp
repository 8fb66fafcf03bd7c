// Published properties of TControl, TWinControl and the scroll bars of
// scrolling controls, and the cursor constants.
#include <QWidget>

#include "platform/classes/published_properties.h"
#include "platform/forms/control.h"
#include "platform/forms/popup_menu.h"
#include "platform/forms/property_tables.h"
#include "platform/forms/scroll_bar.h"

// The names under which cursor values are published, each spelled as its constant. The table is
// built on the first call and lives until the program ends, so the returned reference stays valid
// and callers can share it. A cursor constant added elsewhere has no name here until it gets a
// pair of its own.
const std::vector<TIdentMapEntry>& CursorIdents() {
  static const std::vector<TIdentMapEntry> idents = {
      {crDefault, "crDefault"},     {crNone, "crNone"},
      {crArrow, "crArrow"},         {crCross, "crCross"},
      {crIBeam, "crIBeam"},         {crSizeNESW, "crSizeNESW"},
      {crSizeNS, "crSizeNS"},       {crSizeNWSE, "crSizeNWSE"},
      {crSizeWE, "crSizeWE"},       {crUpArrow, "crUpArrow"},
      {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"},
      {crNoDrop, "crNoDrop"},       {crNo, "crNo"},
      {crAppStart, "crAppStart"},   {crHelp, "crHelp"},
      {crHandPoint, "crHandPoint"}, {crSizeAll, "crSizeAll"},
  };
  return idents;
}

// Registers through the initialisers of function-local statics: the first call runs them in order,
// TControl before the TWinControl entry that names it as its base, and later calls find them done.
// The variables are never read, hence maybe_unused; only the effect of the chains counts.
void RegisterControlProperties() {
  // The names of Align and Anchors carry no values, so they must keep the order of their enums:
  // alClient is the sixth name and has the value 5. Defaults repeat the initial values of
  // TControl's fields, such as clBtnFace, and have to change with them. Idents and Stored name no
  // property and refer to the one just before. Color is stored only when it is not the parent's.
  // Font is stored also without a parent to take it from: with ParentFont true, a form still
  // stores its font, a button on it does not.
  [[maybe_unused]] static const auto control =
      PublishedProperties<TControl>("TControl", "TComponent")
          .Integer("Left", &TControl::Left, &TControl::SetLeft, noDefault)
          .Integer("Top", &TControl::Top, &TControl::SetTop, noDefault)
          .Integer("Width", &TControl::Width, &TControl::SetWidth, noDefault)
          .Integer("Height", &TControl::Height, &TControl::SetHeight, noDefault)
          .Enumeration("Align", &TControl::Align, &TControl::SetAlign,
                       {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"},
                       alNone)
          .Set("Anchors", SetBitsGetter(&TControl::Anchors), SetBitsSetter(&TControl::SetAnchors),
               {"akLeft", "akTop", "akRight", "akBottom"}, TAnchors{akLeft, akTop}.Bits())
          .Boolean("Visible", &TControl::Visible, &TControl::SetVisible, true)
          .Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled, true)
          .String("Hint", &TControl::Hint, &TControl::SetHint)
          .Boolean("ShowHint", &TControl::ShowHint, &TControl::SetShowHint, false)
          .String("Caption", &TControl::Caption, &TControl::SetCaption)
          .Integer("Color", &TControl::Color, &TControl::SetColor, clBtnFace)
          .Idents(ColorIdents())
          .Stored([](const TControl& self) { return !self.ParentColor(); })
          .Class("Font", &TControl::Font)
          .Stored([](const TControl& self) { return !self.ParentFont() || !self.Parent(); })
          .Boolean("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, false)
          .Boolean("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true)
          .Integer("Cursor", &TControl::Cursor, &TControl::SetCursor, crDefault)
          .Idents(CursorIdents())
          .Component("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu)
          .Event("OnClick", &TControl::OnClick)
          .Event("OnDblClick", &TControl::OnDblClick)
          .Event("OnMouseDown", &TControl::OnMouseDown)
          .Event("OnMouseMove", &TControl::OnMouseMove)
          .Event("OnMouseUp", &TControl::OnMouseUp)
          .Event("OnMouseWheel", &TControl::OnMouseWheel)
          .Event("OnDragOver", &TControl::OnDragOver)
          .Event("OnDragDrop", &TControl::OnDragDrop);
  // TabOrder defaults to -1, the field's value when never set, because 0 is itself a position.
  [[maybe_unused]] static const auto winControl =
      PublishedProperties<TWinControl>("TWinControl", "TControl")
          .Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, false)
          .Integer("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder, -1);
  // The scroll bar object is a TPersistent, not a control, so Visible here is a separate property
  // from the one of TControl above.
  [[maybe_unused]] static const auto scrollBar =
      PublishedProperties<TControlScrollBar>("TControlScrollBar", "TPersistent")
          .Integer("Margin", &TControlScrollBar::Margin, &TControlScrollBar::SetMargin, 0)
          .Integer("Position", &TControlScrollBar::Position, &TControlScrollBar::SetPosition, 0)
          .Integer("Range", &TControlScrollBar::Range, &TControlScrollBar::SetRange, 0)
          .Boolean("Tracking", &TControlScrollBar::Tracking, &TControlScrollBar::SetTracking, false)
          .Boolean("Visible", &TControlScrollBar::Visible, &TControlScrollBar::SetVisible, true);
}
