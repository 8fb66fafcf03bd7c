/*
 * Stores a scroll bar's values and tells the host, if there is one, about changes. With a host,
 * SetPosition stores nothing itself: the request goes to the host, which can write the resulting
 * position back with StorePosition.
 */
#include "platform/forms/scroll_bar.h"

#include <algorithm>

void TControlScrollBar::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Changed();
}

void TControlScrollBar::SetMargin(int margin) {
  margin_ = std::max(0, margin);
  Changed();
}

void TControlScrollBar::SetTracking(bool tracking) {
  tracking_ = tracking;
  Changed();
}

void TControlScrollBar::SetPosition(int position) {
  if (host_)
    host_->ScrollBarMoved(*this, position);
  else
    position_ = std::max(0, position);
}

void TControlScrollBar::SetRange(int range) {
  range_ = std::max(0, range);
  Changed();
}

void TControlScrollBar::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TControlScrollBar*>(source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  visible_ = other->visible_;
  margin_ = other->margin_;
  tracking_ = other->tracking_;
  range_ = other->range_;
  increment_ = other->increment_;
  Changed();
  // Goes last, so that a host limiting the position has already been told of the copied range.
  SetPosition(other->position_);
}

void TControlScrollBar::Changed() {
  if (host_) host_->ScrollBarChanged(*this);
}
