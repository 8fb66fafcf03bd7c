// LockWindowUpdate: freezes the drawing of one window, as the system's
// function of that name does.
//
// While a window is locked, neither it nor its child controls paint: changes
// to them show all at once when the lock goes. One window at a time can be
// locked; a window that is destroyed while locked releases the lock. A null
// window releases the lock, whichever window holds it, and has the released
// window painted again.
#pragma once

#include "platform/forms/window_handle.h"

using BOOL = int;

// Non-zero on success; 0 when a window is locked already.
BOOL LockWindowUpdate(HWND window);
