// Where the hard copy puts the window's picture on the printed sheet.
#pragma once

#include "platform/graphics/geometry.h"

// The picture's rectangle in printer pixels for a printable width of
// PrintableWidth and a picture Ratio (height / width) times as tall as it is
// wide: a tenth of the width off the left and right edges, half that from
// the top, as tall as the ratio asks (rounded to the nearest pixel, a half
// to the even one), even past the bottom of the sheet.
TRect HardCopyRect(int printableWidth, double ratio);
