// Points, sizes and rectangles of the drawing interface, in 32-bit integer
// coordinates. A rectangle spans Left..Right and Top..Bottom; like the original
// platform's, its right and bottom edges lie just outside the area it covers,
// and a rectangle whose corners are given in the other order (Right < Left or
// Bottom < Top) is kept as given, because a stretch-draw into such a rectangle
// mirrors the picture.
#pragma once

#include <cstdint>

struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  constexpr TPoint() = default;
  constexpr TPoint(int32_t x, int32_t y) : X(x), Y(y) {}
  friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  int32_t cx = 0;
  int32_t cy = 0;
  constexpr TSize() = default;
  constexpr TSize(int32_t width, int32_t height) : cx(width), cy(height) {}
  friend constexpr bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  constexpr TRect() = default;
  constexpr TRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
      : Left(left), Top(top), Right(right), Bottom(bottom) {}
  constexpr TRect(TPoint topLeft, TPoint bottomRight)
      : TRect(topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y) {}
  constexpr int32_t Width() const { return Right - Left; }
  constexpr int32_t Height() const { return Bottom - Top; }
  constexpr TPoint TopLeft() const { return {Left, Top}; }
  constexpr TPoint BottomRight() const { return {Right, Bottom}; }
  // True when the rectangle covers no area (also when its corners are swapped).
  constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

// The names the drawing functions use for the same structures.
using POINT = TPoint;
using SIZE = TSize;
using RECT = TRect;

constexpr TRect Rect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return {left, top, right, bottom};
}
constexpr TRect Bounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  return {left, top, left + width, top + height};
}
constexpr TPoint Point(int32_t x, int32_t y) { return {x, y}; }

// Number * Numerator / Denominator in 64 bits, rounded half away from zero;
// -1 when Denominator is 0 (as the original platform's MulDiv).
constexpr int32_t MulDiv(int32_t number, int32_t numerator, int32_t denominator) {
  if (denominator == 0) return -1;
  int64_t product = int64_t(number) * numerator;
  int64_t divisor = denominator;
  if (divisor < 0) {
    product = -product;
    divisor = -divisor;
  }
  const int64_t half = divisor / 2;
  return int32_t(product >= 0 ? (product + half) / divisor : -((-product + half) / divisor));
}
