// TControlScrollBar: one scroll bar of a scrolling control (a form or a scroll
// box) — whether it may show, its position and range in pixels, the margin
// kept past the last child and whether the content follows the thumb while it
// is dragged (Tracking).
//
// The bar holds the values; a control that scrolls (TScrollBox) listens to
// their changes through ScrollBarHost and does the scrolling. A bar without a
// host only keeps them.
#pragma once

#include <cstdint>

#include "platform/classes/component.h"

enum TScrollBarKind : uint8_t { sbHorizontal, sbVertical };

class TControlScrollBar;

class ScrollBarHost {
 public:
  virtual void ScrollBarChanged(TControlScrollBar& bar) = 0;
  // Scrolls to Position (already limited to the range by the host).
  virtual void ScrollBarMoved(TControlScrollBar& bar, int position) = 0;

 protected:
  ~ScrollBarHost() = default;
};

class TControlScrollBar : public TPersistent {
 public:
  ZELKOVA_CLASS_NAME(TControlScrollBar)

  explicit TControlScrollBar(TScrollBarKind kind, ScrollBarHost* host = nullptr)
      : kind_(kind), host_(host) {}

  TScrollBarKind Kind() const { return kind_; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  int Margin() const { return margin_; }
  void SetMargin(int margin);
  bool Tracking() const { return tracking_; }
  void SetTracking(bool tracking);
  int Position() const { return position_; }
  void SetPosition(int position);
  int Range() const { return range_; }
  void SetRange(int range);
  int Increment() const { return increment_; }
  void SetIncrement(int increment) { increment_ = increment; }

  void Assign(const TPersistent* source) override;

  // For the host: stores values it computed, without calling it back.
  void StorePosition(int position) { position_ = position; }
  void StoreRange(int range) { range_ = range; }

 private:
  void Changed();

  TScrollBarKind kind_;
  ScrollBarHost* host_;
  bool visible_ = true;
  int margin_ = 0;
  bool tracking_ = false;
  int position_ = 0;
  int range_ = 0;
  int increment_ = 8;
};
