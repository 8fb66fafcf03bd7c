/*
 * Changes the brush data; SetColor replaces bsClear alone, so a hatch style survives a new colour.
 */
#include "platform/graphics/brush.h"

void TBrush::SetColor(TColor color) {
  data_.color = color;
  if (data_.style == bsClear) data_.style = bsSolid;
}

void TBrush::Assign(const TPersistent* source) {
  if (auto* brush = AssignedAs<TBrush>(source)) {
    data_ = brush->data_;
    return;
  }
  TPersistent::Assign(source);
}
