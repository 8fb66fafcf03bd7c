/*
 * Draws the figure through a canvas laid over the Qt painter, fitting it inside the control by the
 * pen's width.
 */
#include "platform/forms/shape.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "platform/graphics/canvas.h"
#include "platform/graphics/painter_device_context.h"

TShape::TShape(TComponent* owner) : TControl(owner, new QWidget) { SetBounds(0, 0, 65, 65); }

void TShape::SetShape(TShapeType shape) {
  shape_ = shape;
  Invalidate();
}

void TShape::Paint(QPainter& painter) {
  DeviceCaps caps;
  caps.horzRes = caps.physicalWidth = Width();
  caps.vertRes = caps.physicalHeight = Height();
  PainterDeviceContext dc(painter, caps);
  TCanvas canvas(&dc);
  canvas.Pen()->Assign(&pen_);
  canvas.Brush()->Assign(&brush_);

  const int inset = pen_.Width() / 2;
  // A 65-pixel control with a pen of 5 gets inset 2 and width 61, so the figure runs from 2 to 63.
  int width = Width() - pen_.Width() + 1;
  int height = Height() - pen_.Width() + 1;
  // Pen width 0 would give 66 for 65 pixels; one less makes it the same as width 1.
  if (pen_.Width() == 0) {
    --width;
    --height;
  }
  int x = inset, y = inset;
  if (shape_ == stSquare || shape_ == stCircle) {
    const int side = std::min(width, height);
    x += (width - side) / 2;
    y += (height - side) / 2;
    width = height = side;
  }
  switch (shape_) {
    case stEllipse:
    case stCircle:
      canvas.Ellipse(x, y, x + width, y + height);
      break;
    default:
      canvas.Rectangle(x, y, x + width, y + height);
      break;
  }
}
