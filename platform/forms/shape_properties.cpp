// Published properties of TShape.
#include <QWidget>

#include "platform/classes/published_properties.h"
#include "platform/forms/property_tables.h"
#include "platform/forms/shape.h"

// Registers the brush, pen and figure kind of TShape once, on the first call, listing the kind's
// names in the order of TShapeType's values.
void RegisterShapeProperties() {
  [[maybe_unused]] static const auto shape =
      PublishedProperties<TShape>("TShape", "TControl")
          .Class("Brush", &TShape::Brush)
          .Class("Pen", &TShape::Pen)
          .Enumeration("Shape", &TShape::Shape, &TShape::SetShape,
                       {"stRectangle", "stSquare", "stEllipse", "stCircle"}, stRectangle);
}
