// The preview window's page-view arithmetic.
#include "components/QVPREVFRMFit.h"

#include <cstdint>

namespace {

int Trunc(double value) { return static_cast<int>(value); }

}  // namespace

// For example, aspect 1.414 in an 800 x 600 box (box aspect 0.75) is fitted by height: Height 570,
// Width 403 from 403.1, and Left 198 from 198.5.
TqvImageBounds FitWholePage(double aspect, int boxWidth, int boxHeight) {
  const double boxAspect = static_cast<double>(boxHeight) / boxWidth;
  TqvImageBounds bounds;
  if (aspect > boxAspect) {
    bounds.Top = kqvFitMargin;
    bounds.Height = boxHeight - 2 * kqvFitMargin;
    bounds.Width = Trunc(bounds.Height / aspect);
    bounds.Left = Trunc((boxWidth - bounds.Width) / 2.0);
  } else {
    bounds.Left = kqvFitMargin;
    bounds.Width = boxWidth - 2 * kqvFitMargin;
    bounds.Height = HeightForWidth(aspect, bounds.Width);
    bounds.Top = Trunc((boxHeight - bounds.Height) / 2.0);
  }
  return bounds;
}

TqvImageBounds FitPageWidth(double aspect, int clientWidth) {
  const int width = clientWidth - 2 * kqvFitMargin;
  return {kqvFitMargin, kqvFitMargin, width, HeightForWidth(aspect, width)};
}

int HeightForWidth(double aspect, int width) { return Trunc(aspect * width); }

// Integer division truncates toward zero like Trunc of the exact quotient,
// without the rounding error a floating-point 100/90 would bring in.
int ZoomedOutWidth(int width) { return static_cast<int>(int64_t(width) * 90 / 100); }

// The product is formed in 64 bits so that width * 100 cannot overflow. Truncation means that in
// and out need not cancel: 100 grows to 111, which shrinks to 99.
int ZoomedInWidth(int width) { return static_cast<int>(int64_t(width) * 100 / 90); }

// The test looks at the width before the step, so 101 may still shrink to 90.
bool CanZoomOut(int imageWidth) { return imageWidth > kqvMinZoomWidth; }

bool CanZoomIn(int imageWidth, int imageHeight, int screenWidth, int screenHeight) {
  return imageWidth < 2 * screenWidth && imageHeight < 3 * screenHeight;
}

// An image at (15, 15) sized 100 x 200 gives a frame from (14, 14) to (115, 215), the same right
// and bottom as the image.
TRect FrameBounds(const TRect& image) {
  return Bounds(image.Left - 1, image.Top - 1, image.Width() + 1, image.Height() + 1);
}

TRect ShadowBounds(const TRect& image) {
  return Bounds(image.Left + 2, image.Top + 2, image.Width() + 2, image.Height() + 2);
}

// The sign is kept and callers subtract the result, so a delta of -120 moves the position 24
// further down.
int WheelScrollDistance(int wheelDelta) { return wheelDelta / 5; }

std::string PageStatusText(int page, int pageCount, const std::string& paperName) {
  return " Page  " + std::to_string(page) + "/" + std::to_string(pageCount) + "  " + paperName;
}
