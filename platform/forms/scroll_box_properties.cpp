// Published properties of TScrollBox.
#include <QWidget>

#include "platform/classes/published_properties.h"
#include "platform/forms/property_tables.h"
#include "platform/forms/scroll_box.h"

// Registers the scroll box's published properties by name, with TWinControl as the parent class
// and defaults equal to the member initialisers in the class.
void RegisterScrollBoxProperties() {
  // A static local is built once, so further calls register nothing again.
  [[maybe_unused]] static const auto scrollBox =
      PublishedProperties<TScrollBox>("TScrollBox", "TWinControl")
          .Class("HorzScrollBar", &TScrollBox::HorzScrollBar)
          .Class("VertScrollBar", &TScrollBox::VertScrollBar)
          .Boolean("AutoScroll", &TScrollBox::AutoScroll, &TScrollBox::SetAutoScroll, true)
          .Enumeration("BorderStyle", &TScrollBox::BorderStyle, &TScrollBox::SetBorderStyle,
                       {"bsNone", "bsSingle"}, bsSingle);
}
