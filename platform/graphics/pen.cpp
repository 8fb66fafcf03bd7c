/*
 * Copies the attributes of another TPen as one value; other sources go to TPersistent.
 */
#include "platform/graphics/pen.h"

void TPen::Assign(const TPersistent* source) {
  if (auto* pen = AssignedAs<TPen>(source)) {
    data_ = pen->data_;
    return;
  }
  TPersistent::Assign(source);
}
