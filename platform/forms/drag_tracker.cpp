/*
 * Follows one drag at a time from Begin through Move to End, telling the controls under the mouse
 * when it enters, moves over or leaves them. The source, the current target and that target's
 * latest answer are shared between the calls, and End decides on the drop from them alone. Forget
 * takes a control out of that state so that it is not called again.
 */
#include "platform/forms/drag_tracker.h"

#include <QCursor>
#include <QWidget>

DragTracker& DragTracker::Instance() {
  static DragTracker tracker;
  return tracker;
}

void DragTracker::Begin(TControl* source, bool) {
  source_ = source;
  target_ = nullptr;
  accepted_ = false;
  const QPoint global = QCursor::pos();
  lastGlobal_ = {global.x(), global.y()};
}

TControl* DragTracker::TargetAt(TPoint global) const {
  QWidget* window = source_->Widget() ? source_->Widget()->window() : nullptr;
  if (!window) return nullptr;
  const QPoint local = window->mapFromGlobal(QPoint(global.X, global.Y));
  // Where no child lies at the point, the window itself stands in, so bare form area still finds
  // the form.
  QWidget* under = window->childAt(local);
  return FindControl(under ? under : window);
}

void DragTracker::Move(TPoint global) {
  if (!source_) return;
  lastGlobal_ = global;
  TControl* target = TargetAt(global);
  if (target != target_ && target_) {
    const TPoint at = target_->ScreenToClient(global);
    bool ignored = false;
    target_->DragOver(source_, at.X, at.Y, dsDragLeave, ignored);
  }
  const TDragState state = target == target_ ? dsDragMove : dsDragEnter;
  target_ = target;
  // Acceptance counts for one move only; the target has to accept again each time.
  accepted_ = false;
  // The leave handler above may have ended the drag, which clears source_.
  if (!target_ || !source_) return;
  const TPoint at = target_->ScreenToClient(global);
  target_->DragOver(source_, at.X, at.Y, state, accepted_);
}

void DragTracker::End(bool drop) {
  TControl* source = source_;
  TControl* target = target_;
  const bool accepted = accepted_;
  // Cleared before DragDrop runs, so its handler finds no drag in progress and can begin a new
  // one.
  source_ = target_ = nullptr;
  accepted_ = false;
  if (drop && source && target && accepted) {
    const TPoint at = target->ScreenToClient(lastGlobal_);
    target->DragDrop(source, at.X, at.Y);
  }
}

void DragTracker::Forget(TControl* control) {
  if (control == target_) target_ = nullptr;
  if (control == source_) source_ = target_ = nullptr;
}
