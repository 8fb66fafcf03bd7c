// Published properties of TPopupMenu and TMenuItem. The items are stored as
// child entries of the menu (and of their parent item).
#include "platform/classes/published_properties.h"
#include "platform/forms/popup_menu.h"
#include "platform/forms/property_tables.h"

// Publishes the properties and events of menus and their items, once, on the first call. Items
// describe their own caption, state and click event, while the menu adds its hotkey mode and popup
// event.
void RegisterMenuProperties() {
  [[maybe_unused]] static const auto item =
      PublishedProperties<TMenuItem>("TMenuItem", "TComponent")
          .Class("Bitmap", &TMenuItem::Bitmap)
          .String("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption)
          .Boolean("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked, false)
          .Boolean("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled, true)
          .Integer("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut, 0)
          .Boolean("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible, true)
          .Event("OnClick", &TMenuItem::OnClick);
  // The AutoHotkeys names match their enumerators by position, so their order must not change on
  // its own.
  [[maybe_unused]] static const auto menu =
      PublishedProperties<TPopupMenu>("TPopupMenu", "TComponent")
          .Enumeration("AutoHotkeys", &TPopupMenu::AutoHotkeys, &TPopupMenu::SetAutoHotkeys,
                       {"maAutomatic", "maManual", "maParent"}, maAutomatic)
          .Event("OnPopup", &TPopupMenu::OnPopup);
}
