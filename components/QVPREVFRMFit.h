// The preview window's page-view arithmetic: where the page image goes when
// the whole page or the page width is fitted into the scroll box, how a zoom
// step changes its width, when zooming stops, where the frame and the shadow
// sit around it, how far a wheel notch scrolls and what the status bar says.
//
// Everything is in pixels of the scroll box. Aspect is the page height
// divided by its width. Every conversion of a computed size to an integer
// truncates toward zero, so each step is reproducible to the pixel.
#pragma once

#include <string>

#include "platform/graphics/geometry.h"

// The page image's bounds as a fit or zoom step computed them.
struct TqvImageBounds {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  friend bool operator==(const TqvImageBounds&, const TqvImageBounds&) = default;
};

// The margin a fit leaves between the page and the sides it fills.
constexpr int kqvFitMargin = 15;
// Zoom out stops once the image is this narrow or narrower.
constexpr int kqvMinZoomWidth = 100;

// The whole page in a box of BoxWidth x BoxHeight: 15 pixels off the two
// sides it fills, centred between the other two. A page exactly as tall
// relative to its width as the box is fitted by width.
TqvImageBounds FitWholePage(double aspect, int boxWidth, int boxHeight);
// The page width in a client area ClientWidth wide, from (15, 15).
TqvImageBounds FitPageWidth(double aspect, int clientWidth);

// The height of an image Width wide.
int HeightForWidth(double aspect, int width);
// The width one zoom step out (x 90/100) or in (x 100/90) gives.
int ZoomedOutWidth(int width);
int ZoomedInWidth(int width);
// Whether a zoom step is still allowed for the image as it is shown now.
bool CanZoomOut(int imageWidth);
bool CanZoomIn(int imageWidth, int imageHeight, int screenWidth, int screenHeight);

// The frame: one pixel outside the page on the left and top, on its last
// column and row on the right and bottom.
TRect FrameBounds(const TRect& image);
// The shadow: 2 pixels in from the top-left corner, 4 pixels past the page
// on the right and bottom.
TRect ShadowBounds(const TRect& image);

// How far the vertical scroll position moves for a wheel turn (WheelDelta
// div 5, toward zero: one notch of 120 scrolls 24 pixels).
int WheelScrollDistance(int wheelDelta);

// The first status panel: " Page  2/5  A4".
std::string PageStatusText(int page, int pageCount, const std::string& paperName);
