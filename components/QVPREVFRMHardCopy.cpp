#include "components/QVPREVFRMHardCopy.h"

#include <cmath>

TRect HardCopyRect(int printableWidth, double ratio) {
  const int margin = printableWidth / 10;
  const int top = margin / 2;
  // The default rounding mode rounds a half to the even neighbour.
  const int height = int(std::nearbyint((printableWidth - 2 * margin) * ratio));
  return TRect(margin, top, printableWidth - margin, top + height);
}
