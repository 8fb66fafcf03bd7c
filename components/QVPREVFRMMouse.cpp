// The preview window's mouse: the wheel scrolls (with Ctrl it zooms), the
// right button opens the copy menu at the click, the left button drags the
// page image.
#include "components/QVPREVFRM.h"
#include "components/QVPREVFRMFit.h"
#include "components/qvPrev.h"
#include "platform/forms/image.h"
#include "platform/forms/popup_menu.h"
#include "platform/forms/scroll_box.h"
#include "platform/forms/shape.h"

namespace {

void MoveBy(TControl* control, int dx, int dy) {
  control->SetBounds(control->Left() + dx, control->Top() + dy, control->Width(),
                     control->Height());
}

}  // namespace

void TqvPrevForm::ScrollBox1MouseWheel(TObject*, TShiftState Shift, int WheelDelta, TPoint MousePos,
                                       bool& Handled) {
  if (Shift.Contains(ssCtrl)) {
    ZoomByWheel(WheelDelta, MousePos);
    Handled = true;
    return;
  }
  TControlScrollBar* bar = ScrollBox1->VertScrollBar();
  // Subtracting makes a positive delta, the wheel turned away from the user, scroll up.
  bar->SetPosition(bar->Position() - WheelScrollDistance(WheelDelta));
  Handled = true;
}

// Small turns add up in FWheelZoomDelta until a full notch is reached: two deltas of 80 give one
// zoom step and leave 40 for the next turn.
void TqvPrevForm::ZoomByWheel(int WheelDelta, TPoint MousePos) {
  constexpr int kNotch = 120;
  FZoomAnchor = ScrollBox1->ScreenToClient(MousePos);
  // The destructor clears the anchor on every way out, including an exception from a button
  // handler, so it is set only during a wheel zoom.
  struct Forget {
    std::optional<TPoint>& anchor;
    ~Forget() { anchor.reset(); }
  } forget{FZoomAnchor};
  FWheelZoomDelta += WheelDelta;
  // A disabled button ignores the press, but the notch is still used up, so turns past a zoom
  // limit do not pile up.
  for (; FWheelZoomDelta >= kNotch; FWheelZoomDelta -= kNotch) PressButton(ZoomUpBtn);
  for (; FWheelZoomDelta <= -kNotch; FWheelZoomDelta += kNotch) PressButton(ZoomDownBtn);
}

// The grab point is kept in image coordinates; the drag handlers measure every move from it.
void TqvPrevForm::Image1MouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  FDragX = X;
  FDragY = Y;
  if (!FPrev) return;
  if (Button == mbRight) {
    PopupMenu1->SetAutoHotkeys(maManual);
    if (FPrev->FNoPrinter) {
      N2->SetEnabled(false);
      N3->SetEnabled(false);
    }
    const TPoint at = Image1->ClientToScreen(Point(X, Y));
    PopupMenu1->Popup(at.X, at.Y);
  } else if (Button == mbLeft && FPrev->ImageDrag()) {
    Image1->BeginDrag(true);
    ScrollBox1->HorzScrollBar()->SetVisible(true);
    ScrollBox1->VertScrollBar()->SetVisible(true);
    ScrollBox1->SetAutoScroll(true);
    FDragging = true;
  }
}

// X and Y are relative to the image, which moves along, so the grab point stays as it is. Grabbed
// at 50 with the pointer at 60, the image moves by 10 and the pointer is over 50 again. Shape1 and
// Shape2 take the same step to stay aligned with the page.
void TqvPrevForm::Image1DragOver(TObject*, TObject* Source, int X, int Y, TDragState,
                                 bool& Accept) {
  if (!FDragging) return;
  auto* image = dynamic_cast<TImage*>(Source);
  Accept = image != nullptr;
  if (!Accept) return;
  const int dx = X - FDragX;
  const int dy = Y - FDragY;
  MoveBy(image, dx, dy);
  MoveBy(Shape1, dx, dy);
  MoveBy(Shape2, dx, dy);
  ScrollBox1->Repaint();
}

void TqvPrevForm::Image1DragDrop(TObject*, TObject* Source, int X, int Y) {
  if (!FDragging || Source != Image1) return;
  // This adds whatever distance is left since the last DragOver before the drag is ended.
  const int dx = X - FDragX;
  const int dy = Y - FDragY;
  MoveBy(Image1, dx, dy);
  MoveBy(Shape1, dx, dy);
  MoveBy(Shape2, dx, dy);
  Image1->EndDrag(true);
  FDragging = false;
}
