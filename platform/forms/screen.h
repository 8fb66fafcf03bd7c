// The screen object: the mouse cursor the program shows and the size of the
// primary screen, reached through Screen().
//
// A cursor other than crDefault is shown over every window of the program as
// an override cursor; setting crDefault again removes it.
#pragma once

#include <cstdint>

#include "platform/graphics/geometry.h"

using TCursor = int16_t;

constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;

class TScreen {
 public:
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);

  // Size of the primary screen in pixels; 0 when there is no screen.
  int Width() const;
  int Height() const;
  // The primary screen without the task bars and panels of the desktop.
  TRect WorkArea() const;

 private:
  TCursor cursor_ = crDefault;
};

// The process-wide screen object.
TScreen* Screen();
