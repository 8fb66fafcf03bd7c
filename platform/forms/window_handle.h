// HWND: an opaque window handle. On this platform it is the window's QWidget.
#pragma once

using HWND = void*;
