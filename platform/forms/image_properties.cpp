// Published properties of TImage and its picture. Proportional is kept as
// stored: an image here stretches to its bounds or shows at its own size.
#include <QWidget>

#include "platform/classes/published_properties.h"
#include "platform/forms/image.h"
#include "platform/forms/property_tables.h"

void RegisterImageProperties() {
  [[maybe_unused]] static const auto picture =
      PublishedProperties<TPicture>("TPicture", "TPersistent");
  [[maybe_unused]] static const auto image =
      PublishedProperties<TImage>("TImage", "TControl")
          .Boolean("Center", &TImage::Center, &TImage::SetCenter, false)
          .Class("Picture", &TImage::Picture)
          .Boolean("Proportional", &TImage::Proportional, &TImage::SetProportional, false)
          .Boolean("Stretch", &TImage::Stretch, &TImage::SetStretch, false);
}
