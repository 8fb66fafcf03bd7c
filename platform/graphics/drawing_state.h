// The drawing state of a device context, as the original drawing interface
// keeps it: mapping mode, window and viewport origins and extents, the clip
// rectangle (in device pixels, fixed when it is set), background mode and
// colour, text colour, the selected pen, brush and font, and the current
// position. A device context and a metafile player each keep one and change it
// with the same state records (ApplyRecord), so recording and playback agree.
//
// Logical to device: device = (logical - windowOrg) * viewportExt / windowExt
// + viewportOrg, the extents used only in MM_ISOTROPIC and MM_ANISOTROPIC
// (MM_ISOTROPIC uses the smaller of the two scales in both directions).
// Converted points are rounded into +-kMaxDeviceCoordinate, far beyond any
// device, so that the extent of a rectangle between two of them, and a pen's
// band around it, fit an int for any recorded value.
#pragma once

#include <QPointF>
#include <QRect>
#include <QTransform>
#include <optional>

#include "platform/graphics/brush.h"
#include "platform/graphics/font_records.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/pen.h"

constexpr int MM_TEXT = 1;
constexpr int MM_ISOTROPIC = 7;
constexpr int MM_ANISOTROPIC = 8;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

struct DrawingState {
  int mapMode = MM_TEXT;
  TPoint windowOrg;
  TPoint viewportOrg;
  TSize windowExt{1, 1};
  TSize viewportExt{1, 1};
  // Device pixels; none = the whole device.
  std::optional<QRect> clip;
  int bkMode = OPAQUE;
  TColor bkColor = clWhite;
  TColor textColor = clBlack;
  PenData pen{clBlack, 0, psSolid, pmCopy};
  BrushData brush;
  LOGFONTA font;
  TPoint position;

  DrawingState();
};

constexpr double kMaxDeviceCoordinate = 1 << 29;

// Value rounded half away from zero into +-kMaxDeviceCoordinate (NaN: 0).
int32_t RoundToDeviceRange(double value);

// The logical-to-device transform of the state (real-valued, unrounded).
QTransform LogicalToDevice(const DrawingState& state);
// Device pixels of a text's character cell whose top-left corner is at the
// logical Origin: the text stays upright under the state's mapping (only its
// scale applies) and turns by the font's escapement.
QTransform TextCellToDevice(const DrawingState& state, TPoint origin);
// A logical point in device pixels, rounded half away from zero.
TPoint LogicalPointToDevice(const DrawingState& state, TPoint logical);
// A device point in logical units, rounded half away from zero.
TPoint DevicePointToLogical(const DrawingState& state, TPoint device);
// A logical rectangle as the device rectangle it covers: both corners
// converted, then ordered (Left <= Right, Top <= Bottom).
QRect LogicalRectToDevice(const DrawingState& state, const TRect& logical);
