// Controls: the visible parts of a form, each one a TComponent that owns one
// Qt widget.
//
// TControl holds what every control has: its parent, bounds in pixels of the
// parent's client area, alignment and anchors, visibility, enabled state,
// font, colour, hint, popup menu, cursor and the mouse, click and drag events.
// The bounds, visibility and enabled state are kept in the control and pushed
// to the widget, so they read back as set also before the window is shown.
// TWinControl is a control that holds other controls; it arranges the aligned
// ones (top, bottom, left, right, then client) whenever its client area
// changes size.
//
// Qt events reach a control through an event filter on its widget. Every event
// handler runs inside CallHandler, so an exception escaping it goes to the
// application's exception handler and never crosses Qt's event loop.
//
// Freeing a control hides its widget and hands it to Qt for deletion once
// control returns to the event loop (deleteLater), so a control may be freed
// from inside one of its own event handlers.
#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/classes/component.h"
#include "platform/classes/events.h"
#include "platform/forms/enum_set.h"
#include "platform/forms/screen.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/font.h"
#include "platform/graphics/geometry.h"

class QPainter;
class QObject;
class QEvent;
class TWinControl;
class TPopupMenu;

enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

enum TAnchorKind : uint8_t { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;

enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };

enum TShiftStateItem : uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem>;

enum TDragState : uint8_t { dsDragEnter, dsDragLeave, dsDragMove };

// A message of the original platform, for the message hooks of forms.
struct TMessage {
  unsigned Msg = 0;
  intptr_t WParam = 0;
  intptr_t LParam = 0;
  intptr_t Result = 0;
};

using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int, int>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, int, int>;
// Sender, Shift, WheelDelta (120 per notch, positive away from the user),
// MousePos (screen), Handled.
using TMouseWheelEvent = TEvent<TObject*, TShiftState, int, TPoint, bool&>;
// Sender, Source, X, Y, State, Accept.
using TDragOverEvent = TEvent<TObject*, TObject*, int, int, TDragState, bool&>;
// Sender, Source, X, Y.
using TDragDropEvent = TEvent<TObject*, TObject*, int, int>;

class TControl : public TComponent {
 public:
  ZELKOVA_CLASS_NAME(TControl)

  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  // The control itself or a control inside it raises EInvalidOperation.
  virtual void SetParent(TWinControl* parent);

  int Left() const { return bounds_.Left; }
  int Top() const { return bounds_.Top; }
  int Width() const { return bounds_.Width(); }
  int Height() const { return bounds_.Height(); }
  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return bounds_; }
  // Moves the control without telling its parent; a scrolling parent uses it.
  void ShiftBy(int dx, int dy);
  // The area inside the control, origin (0, 0).
  virtual TRect ClientRect() const { return Rect(0, 0, Width(), Height()); }
  int ClientWidth() const { return ClientRect().Width(); }
  int ClientHeight() const { return ClientRect().Height(); }

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);
  TAnchors Anchors() const { return anchors_; }
  void SetAnchors(TAnchors anchors) { anchors_ = anchors; }

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible and so are all its parents (a form: shown on the screen).
  bool Showing() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);

  TFont* Font() const { return font_.get(); }
  // Pushes the font's attributes to the widget; call after changing Font().
  void FontChanged();
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool parentFont);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool parentColor);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool showHint);
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu);
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);

  // Stacking among the siblings: on top of or below all of them.
  void BringToFront();
  void SendToBack();
  void Invalidate();
  // Paints the control now.
  void Repaint();
  TPoint ClientToScreen(TPoint point) const;
  TPoint ScreenToClient(TPoint point) const;

  // Starts moving this control with the mouse: until the button goes up, the
  // control under the mouse receives DragOver, and the one it is released on
  // DragDrop when it accepted. Immediate: start now, without a threshold.
  void BeginDrag(bool immediate);
  // Ends a drag; Drop: deliver DragDrop to the control under the mouse when
  // it accepted.
  void EndDrag(bool drop);
  bool Dragging() const;

  // Runs OnClick; the platform calls it for a click of the left button.
  virtual void Click();
  // Alt+Key was pressed in the window: a control whose accelerator it is acts
  // on it and returns true.
  virtual bool DialogChar(char16_t key);

  QWidget* Widget() const { return widget_; }

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TMouseWheelEvent OnMouseWheel;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;

  // Called by the platform and by code that simulates the mouse.
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  // True when a handler marked the wheel event handled.
  virtual bool MouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos);
  // A sideways tilt of the wheel (positive: to the left); a control that
  // scrolls sideways does so and returns true. It is no OnMouseWheel.
  virtual bool MouseHWheel(TShiftState shift, int wheelDelta, TPoint mousePos);
  virtual void DragOver(TObject* source, int x, int y, TDragState state, bool& accept);
  virtual void DragDrop(TObject* source, int x, int y);

  void Notification(TComponent* component, TOperation operation) override;

  // Streaming: a control is stored inside its parent's entry and given its
  // parent when read; Loaded pushes the font read into it to the widget.
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;
  void Loaded() override;
  // A widget of its own, laid out and styled with its parent.
  int ReadCost() const override { return 100; }

 protected:
  // Widget: the control's widget, which the control owns from now on.
  TControl(TComponent* owner, QWidget* widget);

  // Controls that draw themselves return true and paint in Paint.
  virtual bool PaintsItself() const { return false; }
  virtual void Paint(QPainter& painter);
  // After the widget's size changed (also by alignment or the window system).
  virtual void Resized() {}
  // A Qt event the filter does not handle itself; true when consumed.
  virtual bool WidgetEvent(QEvent* event);
  // The caption as the widget shows it; controls without text ignore it.
  virtual void CaptionChanged() {}
  virtual void EnabledChanged() {}

  void ApplyBoundsToWidget();
  void ApplyColorToWidget();
  void SetBoundsField(const TRect& bounds) { bounds_ = bounds; }
  void SetVisibleField(bool visible) { visible_ = visible; }

 private:
  friend class TWinControl;
  friend class ControlEventFilter;
  friend class DragTracker;

  bool FilterEvent(QEvent* event);

  QPointer<QWidget> widget_;
  std::unique_ptr<QObject> filter_;
  TWinControl* parent_ = nullptr;
  TRect bounds_;
  TAlign align_ = alNone;
  TAnchors anchors_{akLeft, akTop};
  bool visible_ = true;
  bool enabled_ = true;
  std::unique_ptr<TFont> font_;
  bool parentFont_ = true;
  TColor color_ = clBtnFace;
  bool parentColor_ = false;
  std::string caption_;
  std::string hint_;
  bool showHint_ = false;
  TPopupMenu* popupMenu_ = nullptr;
  TCursor cursor_ = crDefault;
  bool leftPressed_ = false;
  // Distances to the parent's right and bottom edges when it was inserted.
  int anchorGapRight_ = 0;
  int anchorGapBottom_ = 0;
};

// Acts only on the removal of the popup menu, which it is linked to.
template <>
inline constexpr TNotificationInterest kNotificationInterest<TControl> =
    TNotificationInterest::Links;

class TWinControl : public TControl {
 public:
  ZELKOVA_CLASS_NAME(TWinControl)

  ~TWinControl() override;

  int ControlCount() const { return int(controls_.size()); }
  TControl* Controls(int index) const { return controls_.at(size_t(index)); }

  // The widget the children live in (the widget itself unless a control puts
  // its children into an inner widget).
  virtual QWidget* ClientWidget() const { return Widget(); }

  // Lays the aligned children out in the client area.
  void Realign();
  // Offers the key to the visible, enabled children in turn.
  bool DialogChar(char16_t key) override;
  // A child was moved, resized, shown, hidden, added or removed.
  virtual void ChildrenChanged() {}

  bool DoubleBuffered() const { return doubleBuffered_; }
  // Qt paints every widget double-buffered; the flag is kept for the code
  // that sets it.
  void SetDoubleBuffered(bool doubleBuffered) { doubleBuffered_ = doubleBuffered; }
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop);
  void SetFocus();
  bool Focused() const;
  // The position in the tab order as stored; -1 when never set.
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int order) { tabOrder_ = order; }

  // Lists the child controls that root owns (the ones stored inside this
  // control's entry).
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;

 protected:
  TWinControl(TComponent* owner, QWidget* widget);
  void Resized() override;
  // After Realign, with the part of the client area the aligned children
  // left.
  virtual void ClientAreaArranged(const TRect&) {}
  // Keeps the children anchored right or bottom at their distance from the
  // right and bottom edges.
  void ApplyAnchors();

 private:
  friend class TControl;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);

  std::vector<TControl*> controls_;
  // How many of controls_ are aligned (not alNone).
  int alignedControls_ = 0;
  TSize lastClientSize_;
  bool doubleBuffered_ = false;
  bool tabStop_ = false;
  int tabOrder_ = -1;
  bool aligning_ = false;
};

// The control that owns a widget (or the nearest one above it); nullptr when
// none does.
TControl* FindControl(QWidget* widget);
// The TShiftState of Qt keyboard modifiers and mouse buttons.
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
// The QFont that shows a TFont on the screen.
QFont ScreenFont(const TFont& font);
