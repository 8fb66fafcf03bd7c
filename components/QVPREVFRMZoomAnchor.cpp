// The zoom that stays where the user looks: after a zoom step has placed the
// page as usual, the view scrolls so that the page point that was at the
// anchor (the pointer for Ctrl+wheel, else the centre of the view) is there
// again. The page grows from its corner as always; only the scroll positions
// follow, within their ranges.
#include "components/QVPREVFRM.h"
#include "components/qvPrev.h"
#include "platform/forms/image.h"
#include "platform/forms/scroll_box.h"

namespace {

// Where the point at the same fraction of After that At had of Before lies,
// along one axis.
int SamePagePoint(int at, int beforeStart, int beforeSize, int afterStart, int afterSize) {
  const double fraction = double(at - beforeStart) / beforeSize;
  return afterStart + int(fraction * afterSize);
}

}  // namespace

void TqvPrevForm::KeepZoomAnchor(const TRect& Before) {
  if (!FPrev || !FPrev->FormZoomAtPointer() || Before.Width() <= 0 || Before.Height() <= 0) return;
  const TPoint anchor =
      FZoomAnchor.value_or(Point(ScrollBox1->ClientWidth() / 2, ScrollBox1->ClientHeight() / 2));
  const TRect after = Image1->BoundsRect();
  TControlScrollBar* horz = ScrollBox1->HorzScrollBar();
  TControlScrollBar* vert = ScrollBox1->VertScrollBar();
  horz->SetPosition(
      horz->Position() +
      SamePagePoint(anchor.X, Before.Left, Before.Width(), after.Left, after.Width()) - anchor.X);
  vert->SetPosition(
      vert->Position() +
      SamePagePoint(anchor.Y, Before.Top, Before.Height(), after.Top, after.Height()) - anchor.Y);
}
