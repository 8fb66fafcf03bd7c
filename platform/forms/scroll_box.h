// TScrollBox: a container whose children can be scrolled into view.
//
// Children sit in an inner viewport; their Left and Top are relative to the
// visible area, so scrolling moves them (a position of 30 puts a child placed
// at 15 at -15). With AutoScroll each bar's range is the extent of the
// children (the farthest right or bottom edge, plus the position) plus the
// bar's Margin; without it the range is what the code set. A bar shows when it
// is Visible and its range exceeds the visible area; hiding a bar scrolls its
// direction back to 0. Tracking: the content follows the thumb while it is
// dragged, else only when it is let go.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/scroll_bar.h"

class QScrollBar;

class TScrollBox : public TWinControl, private ScrollBarHost {
 public:
  ZELKOVA_CLASS_NAME(TScrollBox)

  explicit TScrollBox(TComponent* owner);
  ~TScrollBox() override;

  TControlScrollBar* HorzScrollBar() { return &horzScrollBar_; }
  TControlScrollBar* VertScrollBar() { return &vertScrollBar_; }
  bool AutoScroll() const { return autoScroll_; }
  void SetAutoScroll(bool autoScroll);
  // bsNone or bsSingle (a sunken 2-pixel border).
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);

  QWidget* ClientWidget() const override { return viewport_; }
  TRect ClientRect() const override;
  // True when the bar of that kind is on the screen now.
  bool ScrollBarShown(TScrollBarKind kind) const;
  // Scrolls the children by (dx, dy) pixels without touching the bars.
  void ScrollBy(int dx, int dy);

  void ChildrenChanged() override;
  // Between these, moving children leaves the ranges as they are; the last
  // EnableAutoRange brings them up to date at once, so that children placed
  // together scroll together.
  void DisableAutoRange() { ++autoRangeHeld_; }
  void EnableAutoRange();
  // A sideways wheel tilt scrolls the horizontal bar by the system's wheel
  // lines of the bar's Increment per notch.
  bool MouseHWheel(TShiftState shift, int wheelDelta, TPoint mousePos) override;

 protected:
  void Resized() override;
  bool PaintsItself() const override { return true; }
  void Paint(QPainter& painter) override;

 private:
  void ScrollBarChanged(TControlScrollBar& bar) override;
  void ScrollBarMoved(TControlScrollBar& bar, int position) override;
  // Ranges, bar visibility and layout of viewport and bars.
  void UpdateBars();
  int ContentExtent(TScrollBarKind kind) const;
  QScrollBar* QtBar(TScrollBarKind kind) const;

  TControlScrollBar horzScrollBar_;
  TControlScrollBar vertScrollBar_;
  QWidget* viewport_;
  QScrollBar* horzBar_;
  QScrollBar* vertBar_;
  bool autoScroll_ = true;
  TFormBorderStyle borderStyle_ = bsSingle;
  bool updating_ = false;
  int autoRangeHeld_ = 0;
};
