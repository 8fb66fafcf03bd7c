/*
 * Ties each control to a QWidget. Setters store the value in the control and push it to the
 * widget; in the other direction an event filter sends the widget's events to FilterEvent, which
 * turns them into mouse, wheel, menu, resize and paint calls. TWinControl adds a list of children,
 * which SetParent keeps in step with each child's parent_. Fonts and colours flow down that list
 * to children that follow their parent, and a new client size first applies the anchors and then
 * lays out the aligned children.
 */
#include "platform/forms/control.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>

#include "platform/classes/exceptions.h"
#include "platform/forms/application.h"
#include "platform/forms/control_accessibility.h"
#include "platform/forms/cursor_shape.h"
#include "platform/forms/drag_tracker.h"
#include "platform/forms/popup_menu.h"

// Routes the events of a control's widget to the control.
class ControlEventFilter : public QObject {
 public:
  explicit ControlEventFilter(TControl* control) : control_(control) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Returning false leaves the event to Qt, here for a widget that is not the control's own.
    if (watched != control_->Widget()) return false;
    return control_->FilterEvent(event);
  }

 private:
  TControl* control_;
};

// Names the dynamic property that leads from a widget back to its control; FindControl reads it.
static const char* const kControlProperty = "zelkovaControl";

TControl::TControl(TComponent* owner, QWidget* widget)
    : TComponent(owner), widget_(widget), font_(std::make_unique<TFont>()) {
  filter_ = std::make_unique<ControlEventFilter>(this);
  // Stored as void*, so FindControl has to cast back to exactly TControl*, the type of this here.
  widget_->setProperty(kControlProperty, QVariant::fromValue<void*>(this));
  widget_->installEventFilter(filter_.get());
  InstallControlAccessibility();
  const QSize size = widget_->size();
  // The control starts with the widget's current geometry, so both agree before the first
  // SetBounds.
  bounds_ = Bounds(widget_->x(), widget_->y(), size.width(), size.height());
}

TControl::~TControl() {
  // The tracker can hold this control as the source of a drag and must let go of it first.
  DragTracker::Instance().Forget(this);
  if (parent_) parent_->RemoveControl(this);
  if (widget_) {
    // The widget outlives the control until deleteLater takes effect. The filter dies with the
    // control and the property points to it, so both are detached now; otherwise a late event or
    // FindControl would reach a destroyed object.
    widget_->removeEventFilter(filter_.get());
    widget_->setProperty(kControlProperty, QVariant());
    widget_->hide();
    // Deferred because the control may be destroyed from a handler of this very widget, while Qt
    // is still delivering its event.
    widget_->deleteLater();
  }
}

TControl* FindControl(QWidget* widget) {
  // Climbs from widget to its ancestors, so an inner widget of a composite control resolves to the
  // nearest enclosing control. A property set to an invalid QVariant counts as absent.
  for (; widget; widget = widget->parentWidget()) {
    const QVariant value = widget->property(kControlProperty);
    if (value.isValid()) return static_cast<TControl*>(value.value<void*>());
  }
  return nullptr;
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  // Qt would loop for ever over a widget that is its own ancestor.
  for (const TControl* ancestor = parent; ancestor; ancestor = ancestor->parent_)
    if (ancestor == this)
      throw EInvalidOperation("Control " + Name() + " cannot be its own parent or ancestor");
  // The old parent drops the control, and lays out its remaining children, before parent_ changes.
  if (parent_) parent_->RemoveControl(this);
  parent_ = parent;
  if (parent_) {
    // The widget moves before InsertControl, which tells the new parent that its children changed.
    widget_->setParent(parent_->ClientWidget());
    parent_->InsertControl(this);
    if (parentFont_) {
      font_->Assign(parent_->Font());
      FontChanged();
    }
    if (parentColor_) {
      color_ = parent_->Color();
      ApplyColorToWidget();
    }
  } else {
    widget_->setParent(nullptr);
  }
  // QWidget::setParent moves a widget to (0, 0) and hides it, so position and visibility are put
  // back from the control's own fields.
  ApplyBoundsToWidget();
  widget_->setVisible(visible_);
  if (parent_) parent_->Realign();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // Negative sizes become 0, so the stored bounds never hold one from this call.
  bounds_ = Bounds(left, top, std::max(0, width), std::max(0, height));
  ApplyBoundsToWidget();
  if (!parent_) return;
  // Realign may replace the bounds just set: an alTop control keeps only its height and gets its
  // left, top and width from the free client area.
  if (align_ != alNone) parent_->Realign();
  parent_->ChildrenChanged();
}

// Unlike SetBounds this tells the parent nothing, so an aligned control stays shifted only until
// the next Realign.
void TControl::ShiftBy(int dx, int dy) {
  bounds_ = Bounds(bounds_.Left + dx, bounds_.Top + dy, Width(), Height());
  ApplyBoundsToWidget();
}

void TControl::ApplyBoundsToWidget() {
  if (widget_) widget_->setGeometry(bounds_.Left, bounds_.Top, Width(), Height());
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  // Keeps the parent's count of aligned children, on which Realign's short cut depends. From
  // alNone to alTop adds 1 - 0 = 1, from alTop to alNone adds 0 - 1 = -1, and from alTop to alLeft
  // adds 0.
  if (parent_) parent_->alignedControls_ += (align != alNone) - (align_ != alNone);
  align_ = align;
  if (parent_) parent_->Realign();
}

// A control shows only if it and all its ancestors are visible; the topmost one also asks its
// widget.
bool TControl::Showing() const {
  if (!visible_) return false;
  if (parent_) return parent_->Showing();
  return widget_ && widget_->isVisible();
}

void TControl::SetVisible(bool visible) {
  visible_ = visible;
  // Without a parent, showing only records the flag, as the widget would otherwise open as a
  // window of its own. Hiding is passed on in either case.
  if (widget_ && (parent_ || !visible)) widget_->setVisible(visible);
  if (!parent_) return;
  parent_->Realign();
  parent_->ChildrenChanged();
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (widget_) widget_->setEnabled(enabled);
  EnabledChanged();
}

QFont ScreenFont(const TFont& font) {
  QFont result(QString::fromStdString(font.Name()));
  // The sign of Height is dropped, so -13 and 13 both give 13 pixels. Qt rejects a pixel size of
  // 0, hence the minimum of 1.
  result.setPixelSize(std::max(1, std::abs(font.Height())));
  result.setBold((font.Style() & fsBold) != 0);
  result.setItalic((font.Style() & fsItalic) != 0);
  result.setUnderline((font.Style() & fsUnderline) != 0);
  result.setStrikeOut((font.Style() & fsStrikeOut) != 0);
  return result;
}

void TControl::FontChanged() {
  if (widget_) {
    widget_->setFont(ScreenFont(*font_));
    // The font colour is the text of an enabled control; a disabled one
    // shows its text in the system's grey text colour.
    QPalette palette = widget_->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText}) {
      palette.setColor(QPalette::Active, role, ToQColor(font_->Color()));
      palette.setColor(QPalette::Inactive, role, ToQColor(font_->Color()));
      palette.setColor(QPalette::Disabled, role, ToQColor(clGrayText));
    }
    widget_->setPalette(palette);
  }
  if (auto* container = dynamic_cast<TWinControl*>(this)) {
    // Each child that follows the font takes a copy and passes it on through its own FontChanged.
    // A child with parentFont_ off ends the descent, so the controls below it keep their fonts.
    for (TControl* child : container->controls_) {
      if (!child->parentFont_) continue;
      child->font_->Assign(font_.get());
      child->FontChanged();
    }
  }
  Invalidate();
}

void TControl::SetParentFont(bool parentFont) {
  // Switching this off leaves the present font in place. Switched on without a parent, it takes
  // effect in SetParent.
  parentFont_ = parentFont;
  if (parentFont_ && parent_) {
    font_->Assign(parent_->Font());
    FontChanged();
  }
}

void TControl::SetColor(TColor color) {
  color_ = color;
  // A colour set explicitly ends the link to the parent, so later changes of the parent's colour
  // pass this control by.
  parentColor_ = false;
  ApplyColorToWidget();
}

void TControl::SetParentColor(bool parentColor) {
  parentColor_ = parentColor;
  if (parentColor_ && parent_) {
    color_ = parent_->Color();
    ApplyColorToWidget();
  }
}

void TControl::ApplyColorToWidget() {
  if (widget_) {
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, ToQColor(color_));
    palette.setColor(QPalette::Button, ToQColor(color_));
    widget_->setPalette(palette);
  }
  if (auto* container = dynamic_cast<TWinControl*>(this)) {
    for (TControl* child : container->controls_) {
      if (!child->parentColor_) continue;
      // Assigned directly because SetColor would clear parentColor_ and cut the child off from the
      // next change.
      child->color_ = color_;
      child->ApplyColorToWidget();
    }
  }
  Invalidate();
}

void TControl::SetCaption(const std::string& caption) {
  caption_ = caption;
  CaptionChanged();
  Invalidate();
}

void TControl::SetHint(const std::string& hint) {
  hint_ = hint;
  // Goes through SetShowHint to refresh the tool tip, which stays empty while hints are off.
  SetShowHint(showHint_);
}

void TControl::SetShowHint(bool showHint) {
  showHint_ = showHint;
  if (widget_) widget_->setToolTip(showHint_ ? QString::fromStdString(hint_) : QString());
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
  // The registration makes the menu report its destruction, upon which Notification clears
  // popupMenu_. The old menu is released first, so it no longer reports here.
  if (popupMenu_) popupMenu_->RemoveFreeNotification(this);
  popupMenu_ = menu;
  if (popupMenu_) popupMenu_->FreeNotification(this);
}

void TControl::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  if (!widget_) return;
  if (cursor_ == crDefault)
    widget_->unsetCursor();
  else
    widget_->setCursor(CursorShape(cursor_));
}

void TControl::BringToFront() {
  if (widget_) widget_->raise();
}

void TControl::SendToBack() {
  if (widget_) widget_->lower();
}

void TControl::Invalidate() {
  // Only queues a paint, and Qt merges several requests into one; Repaint paints before it
  // returns.
  if (widget_) widget_->update();
}

void TControl::Repaint() {
  if (widget_) widget_->repaint();
}

TPoint TControl::ClientToScreen(TPoint point) const {
  const QPoint global = widget_->mapToGlobal(QPoint(point.X, point.Y));
  return {global.x(), global.y()};
}

TPoint TControl::ScreenToClient(TPoint point) const {
  const QPoint local = widget_->mapFromGlobal(QPoint(point.X, point.Y));
  return {local.x(), local.y()};
}

void TControl::BeginDrag(bool immediate) { DragTracker::Instance().Begin(this, immediate); }

void TControl::EndDrag(bool drop) { DragTracker::Instance().End(drop); }

bool TControl::Dragging() const { return DragTracker::Instance().Source() == this; }

void TControl::Click() {
  if (OnClick) OnClick(this);
}

bool TControl::DialogChar(char16_t) { return false; }

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

bool TControl::MouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
  bool handled = false;
  if (OnMouseWheel) OnMouseWheel(this, shift, wheelDelta, mousePos, handled);
  return handled;
}

bool TControl::MouseHWheel(TShiftState, int, TPoint) { return false; }

void TControl::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  // With a handler the drop is accepted unless the handler clears accept; without one it is
  // refused.
  accept = OnDragOver.Assigned();
  if (OnDragOver) OnDragOver(this, source, x, y, state, accept);
}

void TControl::DragDrop(TObject* source, int x, int y) {
  if (OnDragDrop) OnDragDrop(this, source, x, y);
}

TComponent* TControl::GetParentComponent() const { return parent_; }

void TControl::SetParentComponent(TComponent* parent) {
  // A parent that is null or not a TWinControl is ignored and the present parent stays.
  if (auto* container = dynamic_cast<TWinControl*>(parent)) SetParent(container);
}

void TControl::Loaded() {
  TComponent::Loaded();
  FontChanged();
}

void TControl::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == popupMenu_) popupMenu_ = nullptr;
}

void TControl::Paint(QPainter&) {}

bool TControl::WidgetEvent(QEvent*) { return false; }

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState shift;
  if (modifiers & Qt::ShiftModifier) shift.Include(ssShift);
  if (modifiers & Qt::AltModifier) shift.Include(ssAlt);
  if (modifiers & Qt::ControlModifier) shift.Include(ssCtrl);
  if (buttons & Qt::LeftButton) shift.Include(ssLeft);
  if (buttons & Qt::RightButton) shift.Include(ssRight);
  if (buttons & Qt::MiddleButton) shift.Include(ssMiddle);
  return shift;
}

// Returns false for other buttons and leaves button unset, so callers must check the result before
// reading it.
static bool ButtonOf(Qt::MouseButton qtButton, TMouseButton& button) {
  switch (qtButton) {
    case Qt::LeftButton:
      button = mbLeft;
      return true;
    case Qt::RightButton:
      button = mbRight;
      return true;
    case Qt::MiddleButton:
      button = mbMiddle;
      return true;
    default:
      return false;
  }
}

// Returning true keeps the event from the widget; false lets the widget handle it as well.
bool TControl::FilterEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      TMouseButton button;
      if (!enabled_ || !ButtonOf(mouse->button(), button)) return false;
      const QPoint at = mouse->position().toPoint();
      // On a release Qt leaves the released button out of buttons(), so OnMouseUp for a lone left
      // button comes without ssLeft.
      TShiftState shift = ShiftStateOf(mouse->modifiers(), mouse->buttons());
      if (event->type() == QEvent::MouseButtonRelease) {
        // A click needs the left button pressed on this control and released inside it. On a
        // widget 80 wide, a release at x = 90 gives MouseUp but no Click.
        const bool clicked = button == mbLeft && leftPressed_ && widget_->rect().contains(at);
        if (button == mbLeft) leftPressed_ = false;
        // One guarded call covers all three steps: a drag ends first, then MouseUp, then Click. An
        // exception in one skips the rest.
        CallHandler(this, [&] {
          if (DragTracker::Instance().Source() == this) DragTracker::Instance().End(true);
          MouseUp(button, shift, at.x(), at.y());
          if (clicked) Click();
        });
      } else {
        // Qt sends the second press of a double click as this event in place of a press, so it
        // also has to run MouseDown and set leftPressed_. The second release then gives another
        // Click. OnDblClick has its own guard, so an exception in it does not suppress MouseDown.
        if (event->type() == QEvent::MouseButtonDblClick) {
          shift.Include(ssDouble);
          CallHandler(this, [&] {
            if (OnDblClick) OnDblClick(this);
          });
        }
        if (button == mbLeft) leftPressed_ = true;
        CallHandler(this, [&] { MouseDown(button, shift, at.x(), at.y()); });
      }
      event->accept();
      return true;
    }
    case QEvent::MouseMove: {
      if (!enabled_) return false;
      auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint at = mouse->position().toPoint();
      const TShiftState shift = ShiftStateOf(mouse->modifiers(), mouse->buttons());
      CallHandler(this, [&] {
        if (DragTracker::Instance().Source() == this) {
          // The tracker gets screen coordinates, while MouseMove gets those of this control.
          const QPoint global = mouse->globalPosition().toPoint();
          DragTracker::Instance().Move({global.x(), global.y()});
        }
        MouseMove(shift, at.x(), at.y());
      });
      event->accept();
      return true;
    }
    case QEvent::Wheel: {
      if (!enabled_) return false;
      auto* wheel = static_cast<QWheelEvent*>(event);
      const QPoint global = wheel->globalPosition().toPoint();
      const QPoint delta = wheel->angleDelta();
      // Only a purely horizontal turn counts as sideways. A delta of (30, 120) goes to MouseWheel
      // as 120 and its horizontal part is dropped.
      const bool sideways = delta.y() == 0 && delta.x() != 0;
      // Offered to this control, then to its parents until one handles it;
      // Qt's own propagation is not used, so each control sees it once.
      const TShiftState shift = ShiftStateOf(wheel->modifiers(), wheel->buttons());
      const TPoint at{global.x(), global.y()};
      CallHandler(this, [&] {
        for (TControl* control = this; control; control = control->parent_) {
          // A disabled ancestor is passed over, but the search goes on above it.
          if (!control->enabled_) continue;
          if (sideways ? control->MouseHWheel(shift, delta.x(), at)
                       : control->MouseWheel(shift, delta.y(), at))
            break;
        }
      });
      wheel->accept();
      return true;
    }
    case QEvent::ContextMenu:
      if (!popupMenu_) return false;
      CallHandler(this, [&] {
        const QPoint global = static_cast<QContextMenuEvent*>(event)->globalPos();
        popupMenu_->Popup(global.x(), global.y());
      });
      return true;
    case QEvent::Resize:
      CallHandler(this, [&] { Resized(); });
      // The widget still needs the event for its own layout.
      return false;
    case QEvent::Paint: {
      // For a control that paints itself, Paint replaces the widget's own drawing; for others Qt
      // paints as usual.
      if (!PaintsItself()) return false;
      QPainter painter(widget_);
      CallHandler(this, [&] { Paint(painter); });
      return true;
    }
    default:
      return WidgetEvent(event);
  }
}

// ---------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* owner, QWidget* widget) : TControl(owner, widget) {}

TWinControl::~TWinControl() {
  // Owned components go first, while this control is still whole; children
  // that belong to other owners only lose their parent.
  DestroyComponents();
  // Cleared directly, so a child destroyed later does not call RemoveControl on a parent that is
  // gone.
  for (TControl* child : controls_) child->parent_ = nullptr;
  controls_.clear();
}

void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
  if (control->align_ != alNone) ++alignedControls_;
  ChildrenChanged();
  // The distances from the control's right and bottom edges to those of the client area, which
  // ApplyAnchors keeps. In a client area 200 wide, a control at 120 with width 50 has a gap of 30.
  control->anchorGapRight_ = ClientWidth() - (control->Left() + control->Width());
  control->anchorGapBottom_ = ClientHeight() - (control->Top() + control->Height());
}

void TWinControl::RemoveControl(TControl* control) {
  // Searched from the end: controls mostly go newest first.
  auto it = std::find(controls_.rbegin(), controls_.rend(), control);
  if (it != controls_.rend()) {
    // A reverse iterator's base lies one element further on, so the next one's base is the element
    // found.
    controls_.erase(std::next(it).base());
    if (control->align_ != alNone) --alignedControls_;
  }
  // The control has left the list by now, so the layout does not touch it, even when its
  // destructor made the call.
  Realign();
  ChildrenChanged();
}

bool TWinControl::DialogChar(char16_t key) {
  // Goes through the children in list order and stops at the first that takes the key. A hidden or
  // disabled child is skipped along with everything inside it.
  for (TControl* child : controls_)
    if (child->visible_ && child->enabled_ && child->DialogChar(key)) return true;
  return false;
}

void TWinControl::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  for (TControl* control : controls_)
    if (control->Owner() == root) proc(control);
}

void TWinControl::SetTabStop(bool tabStop) {
  tabStop_ = tabStop;
  // StrongFocus accepts focus by Tab and by click, NoFocus by neither.
  if (Widget()) Widget()->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
}

void TWinControl::SetFocus() {
  if (Widget()) Widget()->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const { return Widget() && Widget()->hasFocus(); }

void TWinControl::Resized() {
  const TSize size(ClientWidth(), ClientHeight());
  // A resize that leaves the client area as it was needs no layout. The new size is stored before
  // the layout, so a nested call for the same size also ends here.
  if (size == lastClientSize_) return;
  lastClientSize_ = size;
  ApplyAnchors();
  Realign();
}

void TWinControl::ApplyAnchors() {
  for (TControl* child : controls_) {
    // Realign places the aligned children; anchors count only for the others.
    if (child->align_ != alNone) continue;
    int left = child->Left(), top = child->Top();
    int width = child->Width(), height = child->Height();
    // With a gap of 30 and a client width grown from 200 to 260, the right edge goes to 230. A
    // control 50 wide at 120 moves to 180 if only akRight is set, or with akLeft too stays at 120
    // and becomes 110 wide. The vertical case below works alike.
    if (child->anchors_.Contains(akRight)) {
      const int right = ClientWidth() - child->anchorGapRight_;
      if (child->anchors_.Contains(akLeft))
        width = std::max(0, right - left);
      else
        left = right - width;
    }
    if (child->anchors_.Contains(akBottom)) {
      const int bottom = ClientHeight() - child->anchorGapBottom_;
      if (child->anchors_.Contains(akTop))
        height = std::max(0, bottom - top);
      else
        top = bottom - height;
    }
    if (left != child->Left() || top != child->Top() || width != child->Width() ||
        height != child->Height()) {
      // Written directly, since SetBounds would call ChildrenChanged for each child moved.
      child->bounds_ = Bounds(left, top, width, height);
      child->ApplyBoundsToWidget();
    }
  }
}

void TWinControl::Realign() {
  // Stops recursion: if ClientAreaArranged calls SetBounds on an aligned child, for example, that
  // leads back here.
  if (aligning_) return;
  // Without aligned children the whole client area is left.
  if (alignedControls_ == 0) return ClientAreaArranged(ClientRect());
  aligning_ = true;
  TRect area = ClientRect();
  auto place = [](TControl* child, const TRect& bounds) {
    child->bounds_ = bounds;
    child->ApplyBoundsToWidget();
  };
  // The order decides who gets the corners. In a 300 by 200 area, an alTop child 30 high takes the
  // full width, an alLeft child 50 wide then gets height 170, and alClient is left with 250 by 170
  // at (50, 30).
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
    std::vector<TControl*> aligned;
    // Hidden children take up no room, which is why SetVisible calls Realign.
    for (TControl* child : controls_)
      if (child->align_ == align && child->visible_) aligned.push_back(child);
    // Children with the same alignment are placed from the outer edge inwards by their present
    // position, so moving one past another swaps them. The stable sort keeps ties in list order.
    std::stable_sort(aligned.begin(), aligned.end(), [align](TControl* a, TControl* b) {
      switch (align) {
        case alTop:
          return a->Top() < b->Top();
        case alBottom:
          return a->Top() + a->Height() > b->Top() + b->Height();
        case alLeft:
          return a->Left() < b->Left();
        case alRight:
          return a->Left() + a->Width() > b->Left() + b->Width();
        default:
          return false;
      }
    });
    for (TControl* child : aligned) {
      switch (align) {
        case alTop:
          place(child, Bounds(area.Left, area.Top, area.Width(), child->Height()));
          area.Top += child->Height();
          break;
        case alBottom:
          place(child,
                Bounds(area.Left, area.Bottom - child->Height(), area.Width(), child->Height()));
          area.Bottom -= child->Height();
          break;
        case alLeft:
          place(child, Bounds(area.Left, area.Top, child->Width(), area.Height()));
          area.Left += child->Width();
          break;
        case alRight:
          place(child,
                Bounds(area.Right - child->Width(), area.Top, child->Width(), area.Height()));
          area.Right -= child->Width();
          break;
        default:
          // Does not shrink the area, so several alClient children share the same bounds. The
          // sizes are clamped because the children before may have used more room than there was.
          place(child,
                Bounds(area.Left, area.Top, std::max(0, area.Width()), std::max(0, area.Height())));
          break;
      }
    }
  }
  ClientAreaArranged(area);
  aligning_ = false;
}
