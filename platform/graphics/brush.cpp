#include "platform/graphics/brush.h"

void TBrush::Assign(const TPersistent* source) {
  if (auto* brush = dynamic_cast<const TBrush*>(source)) {
    data_ = brush->data_;
    return;
  }
  TPersistent::Assign(source);
}
