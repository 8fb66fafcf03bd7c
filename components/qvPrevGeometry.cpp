// Page geometry: printer metrics in device pixels turned into 0.1 mm, the six
// margins and their design-mode bounds, InversePrint and the page aspect.
#include <algorithm>
#include <cmath>

#include "components/qvPrev.h"
#include "components/qvSetPrinter.h"
#include "platform/graphics/drawing_state.h"

namespace {

// Kinds of TqvSetPrinter::GetDeviceValue.
enum DeviceValue : uint32_t {
  kDpiX = 1,
  kDpiY = 2,
  kPaperWidth = 3,
  kPaperHeight = 4,
  kPrintableWidth = 5,
  kPrintableHeight = 6,
  kPrintableTopEdge = 7,
  kPrintableBottomEdge = 8,
  kPrintableLeftEdge = 9,
  kPrintableRightEdge = 10,
};

// pixels x 254 in integers, then divided by the resolution in floating point.
double TenthsMm(int pixels, int dpi) { return double(int64_t(pixels) * 254) / dpi; }
// 100 pixels at 600 dpi are 42.33 tenths of a millimetre: 42 here, 43 from CeilTenthsMm.
int TruncTenthsMm(int pixels, int dpi) { return int(std::trunc(TenthsMm(pixels, dpi))); }
int CeilTenthsMm(int pixels, int dpi) { return int(std::ceil(TenthsMm(pixels, dpi))); }

// The margin fields by SetMargin index (1 top, 2 bottom, 3 left, 4 right,
// 5 header, 6 footer).
constexpr int kMarginCount = 6;

}  // namespace

int32_t TCustomqvPrev::*TCustomqvPrev::MarginField(int index) {
  static constexpr int32_t TCustomqvPrev::*kFields[kMarginCount] = {
      &TCustomqvPrev::FTopMargin,   &TCustomqvPrev::FBottomMargin, &TCustomqvPrev::FLeftMargin,
      &TCustomqvPrev::FRightMargin, &TCustomqvPrev::FHeaderMargin, &TCustomqvPrev::FFooterMargin};
  // Callers must test for null: GetMargin then reads 0 and SetMargin does nothing.
  if (index < 1 || index > kMarginCount) return nullptr;
  return kFields[index - 1];
}

void TCustomqvPrev::UpdatePageGeometry() {
  if (!FNoPrinter) {
    // Every metric is read before any field changes, so a failing query
    // leaves the geometry as it was.
    TqvSetPrinter& settings = *FqvSetPrinter;
    // Indexed by the DeviceValue kind itself, so element 0 stays unused.
    int value[kPrintableRightEdge + 1] = {};
    for (uint32_t kind = kDpiX; kind <= kPrintableRightEdge; ++kind)
      value[kind] = settings.GetDeviceValue(kind);
    // A resolution of 0 (a printer gone since construction) keeps the
    // geometry as it is, as without a printer.
    if (value[kDpiX] > 0 && value[kDpiY] > 0) ApplyDeviceMetrics(value);
  }
  FMapMode = MM_ANISOTROPIC;
  // Bounding comes last because it compares with the printable area just computed. Indexes 1 and 2
  // also cap the header and footer margins, so 5 and 6 need no turn.
  if (ComponentState().Contains(csDesigning))
    for (int index = 1; index <= 4; ++index) BoundMargin(index);
}

// Expects both resolutions above 0, since each conversion divides by one of them.
void TCustomqvPrev::ApplyDeviceMetrics(const int* value) {
  FPhysWidth = value[kPaperWidth];
  FPhysHeight = value[kPaperHeight];
  const int offsetX = value[kPrintableLeftEdge];
  const int offsetY = value[kPrintableTopEdge];
  const int farMarginX = FPhysWidth - value[kPrintableRightEdge];
  const int farMarginY = FPhysHeight - value[kPrintableBottomEdge];
  // On a page turned by 180 degrees the far unprintable strips become the near ones: with 100
  // pixels at the left and 60 at the right, FDevMarginLeft is 60.
  if (FInversePrint) {
    FDevMarginLeft = farMarginX;
    FDevMarginTop = farMarginY;
    FDevMarginRight = offsetX;
    FDevMarginBottom = offsetY;
  } else {
    FDevMarginLeft = offsetX;
    FDevMarginTop = offsetY;
    FDevMarginRight = farMarginX;
    FDevMarginBottom = farMarginY;
  }
  FDpiY = value[kDpiY];
  FDpiX = value[kDpiX];
  FHorzRes = value[kPrintableWidth];
  FVertRes = value[kPrintableHeight];
  FPageWidth = TruncTenthsMm(FPhysWidth, FDpiX);
  FPageHeight = TruncTenthsMm(FPhysHeight, FDpiY);
  // Near edges round up, while far margins round down before the subtraction. A 4961-pixel sheet
  // at 600 dpi with 100 pixels unprintable on both sides gives width 2100, left 43 and right 2100
  // - 42 = 2058.
  FPrintableLeft = CeilTenthsMm(FDevMarginLeft, FDpiX);
  FPrintableTop = CeilTenthsMm(FDevMarginTop, FDpiY);
  FPrintableRight = FPageWidth - TruncTenthsMm(FDevMarginRight, FDpiX);
  FPrintableBottom = FPageHeight - TruncTenthsMm(FDevMarginBottom, FDpiY);
}

int TCustomqvPrev::GetMargin(int index) const {
  const auto field = MarginField(index);
  return field ? this->*field : 0;
}

void TCustomqvPrev::SetMargin(int index, int value) {
  const auto field = MarginField(index);
  if (!field) return;
  const bool designing = ComponentState().Contains(csDesigning);
  // The refresh can itself raise this margin, so it has to precede the comparison with the new
  // value. Outside design mode the value is stored unbounded.
  if (designing) UpdatePageGeometry();
  if (this->*field == value) return;
  this->*field = value;
  if (designing) BoundMargin(index);
}

// The outer margin is raised to the printable edge before the header or footer is capped by it.
// With FPrintableTop 43, a top margin of 30 becomes 43 and a header margin of 50 then drops to 43.
void TCustomqvPrev::BoundMargin(int index) {
  switch (index) {
    case 1:
      FTopMargin = std::max(FTopMargin, FPrintableTop);
      FHeaderMargin = std::min(FHeaderMargin, FTopMargin);
      break;
    case 2:
      FBottomMargin = std::max(FBottomMargin, FPageHeight - FPrintableBottom);
      FFooterMargin = std::min(FFooterMargin, FBottomMargin);
      break;
    case 3:
      FLeftMargin = std::max(FLeftMargin, FPrintableLeft);
      break;
    case 4:
      FRightMargin = std::max(FRightMargin, FPageWidth - FPrintableRight);
      break;
    case 5:
      FHeaderMargin = std::min(FHeaderMargin, FTopMargin);
      break;
    case 6:
      FFooterMargin = std::min(FFooterMargin, FBottomMargin);
      break;
  }
}

void TCustomqvPrev::SetInversePrint(bool value) {
  if (value == FInversePrint) return;
  FInversePrint = value;
  // The swapped device margins are derived afresh from the printer's metrics; without a printer
  // they stay as they were.
  UpdatePageGeometry();
}

void TCustomqvPrev::SetDocPageWidth(int value) {
  // A negative width is ignored; 0 lets OpenPageCanvas take the printer's page width when it next
  // creates the work metafile.
  if (value >= 0) FDocPageWidth = value;
}

void TCustomqvPrev::SetDocPageHeight(int value) {
  if (value >= 0) FDocPageHeight = value;
}

double TCustomqvPrev::GetDocPageAspect() const {
  // Height over width, so 2100 x 2970 gives about 1.414. The 64-bit product can't overflow, and a
  // zero in either size falls back to the printer's page.
  if (int64_t(FDocPageWidth) * FDocPageHeight > 0) return double(FDocPageHeight) / FDocPageWidth;
  if (FPageWidth > 0) return double(FPageHeight) / FPageWidth;
  return 0.0;
}

int TCustomqvPrev::RoundToInt(double x) {
  // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
  return int(x >= 0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5));
}
