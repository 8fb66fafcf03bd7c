// TShape: a rectangle or ellipse drawn with a pen and a brush, through the
// graphics layer's canvas so that it covers exactly the pixels the original
// platform covers. As there, the outline sits inside the control: a pen of
// width w draws the figure from w div 2 to the control's size minus w, and
// a pen of width 0 (the thinnest line) one pixel less.
#pragma once

#include "platform/forms/control.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/pen.h"

enum TShapeType : uint8_t { stRectangle, stSquare, stEllipse, stCircle };

class TShape : public TControl {
 public:
  ZELKOVA_CLASS_NAME(TShape)

  explicit TShape(TComponent* owner);

  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType shape);
  TPen* Pen() { return &pen_; }
  TBrush* Brush() { return &brush_; }
  // Redraws after a change of Pen() or Brush().
  void StyleChanged() { Invalidate(); }

 protected:
  bool PaintsItself() const override { return true; }
  void Paint(QPainter& painter) override;

 private:
  TShapeType shape_ = stRectangle;
  TPen pen_;
  TBrush brush_;
};
