// The one drag of a control that can be under way: it remembers the dragged
// control (the source) and the control under the mouse that last accepted it,
// sends DragOver as the mouse moves and DragDrop when the drag ends there.
// Targets are found under the mouse within the source's window.
#pragma once

#include "platform/forms/control.h"

class DragTracker {
 public:
  static DragTracker& Instance();

  TControl* Source() const { return source_; }
  void Begin(TControl* source, bool immediate);
  // The mouse moved to Global (screen pixels).
  void Move(TPoint global);
  void End(bool drop);
  // A control going away stops taking part.
  void Forget(TControl* control);

 private:
  TControl* TargetAt(TPoint global) const;

  TControl* source_ = nullptr;
  TControl* target_ = nullptr;
  TPoint lastGlobal_;
  bool accepted_ = false;
};
