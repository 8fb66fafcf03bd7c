/*
 * Turns the mapping fields of a drawing state into transforms and converts points and rectangles
 * through them. LogicalToDevice builds the one real-valued transform on which the text, point and
 * rectangle conversions rest, so a change to the mapping rule belongs there alone. Rounding to
 * whole units comes last, in RoundToDeviceRange, which also bounds the converted points.
 */
#include "platform/graphics/drawing_state.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/graphics/font.h"

int32_t RoundToDeviceRange(double value) {
  // The clamp passes NaN through and lround has no defined result for it, so it is caught first.
  if (std::isnan(value)) return 0;
  return int32_t(std::lround(std::clamp(value, -kMaxDeviceCoordinate, kMaxDeviceCoordinate)));
}

namespace {

const LOGFONTA& DefaultFont() {
  // Built once and then copied into each new state.
  static const LOGFONTA font = TFont().LogFont();
  return font;
}

// A logical point under Mapping, rounded into the device range.
TPoint MapRounded(const QTransform& mapping, TPoint logical) {
  const QPointF device = mapping.map(QPointF(logical.X, logical.Y));
  return {RoundToDeviceRange(device.x()), RoundToDeviceRange(device.y())};
}

}  // namespace

DrawingState::DrawingState() : font(DefaultFont()) {}

QTransform LogicalToDevice(const DrawingState& state) {
  double sx = 1;
  double sy = 1;
  if (state.mapMode == MM_ANISOTROPIC || state.mapMode == MM_ISOTROPIC) {
    // An extent of 0 gives scale 0 instead of a division by zero; the transform then has no
    // inverse, and DevicePointToLogical answers {0, 0}.
    sx = state.windowExt.cx ? double(state.viewportExt.cx) / state.windowExt.cx : 0;
    sy = state.windowExt.cy ? double(state.viewportExt.cy) / state.windowExt.cy : 0;
    if (state.mapMode == MM_ISOTROPIC) {
      // Scales 2 and -0.5 become 0.5 and -0.5: the smaller size wins and each axis keeps its
      // direction.
      const double unit = std::min(std::fabs(sx), std::fabs(sy));
      sx = std::copysign(unit, sx);
      sy = std::copysign(unit, sy);
    }
  }
  // device = (logical - windowOrg) * s + viewportOrg
  return QTransform(sx, 0, 0, sy, state.viewportOrg.X - state.windowOrg.X * sx,
                    state.viewportOrg.Y - state.windowOrg.Y * sy);
}

QTransform TextCellToDevice(const DrawingState& state, TPoint origin) {
  const QTransform mapping = LogicalToDevice(state);
  const QPointF at = mapping.map(QPointF(origin.X, origin.Y));
  QTransform cell;
  cell.translate(at.x(), at.y());
  cell.scale(std::abs(mapping.m11()), std::abs(mapping.m22()));
  // The font counts tenths of a degree counter-clockwise, while Qt turns clockwise with y down:
  // 900 becomes -90.
  if (state.font.lfEscapement) cell.rotate(state.font.lfEscapement / -10.0);
  return cell;
}

TPoint LogicalPointToDevice(const DrawingState& state, TPoint logical) {
  return MapRounded(LogicalToDevice(state), logical);
}

TPoint DevicePointToLogical(const DrawingState& state, TPoint device) {
  bool invertible = false;
  const QTransform inverse = LogicalToDevice(state).inverted(&invertible);
  if (!invertible) return {0, 0};
  const QPointF logical = inverse.map(QPointF(device.X, device.Y));
  return {RoundToDeviceRange(logical.x()), RoundToDeviceRange(logical.y())};
}

QRect LogicalRectToDevice(const DrawingState& state, const TRect& logical) {
  // Pages set the same clip under the same mapping: the last conversion of
  // this thread is given again.
  struct Conversion {
    int mapMode;
    TPoint windowOrg, viewportOrg;
    TSize windowExt, viewportExt;
    TRect logical;
    QRect device;
  };
  thread_local std::optional<Conversion> last;
  // The key holds every field LogicalToDevice reads; a new mapping field must join it, or a stale
  // rectangle comes back.
  if (last && last->logical == logical && last->mapMode == state.mapMode &&
      last->windowOrg == state.windowOrg && last->viewportOrg == state.viewportOrg &&
      last->windowExt == state.windowExt && last->viewportExt == state.viewportExt)
    return last->device;
  const QTransform mapping = LogicalToDevice(state);
  const TPoint a = MapRounded(mapping, logical.TopLeft());
  const TPoint b = MapRounded(mapping, logical.BottomRight());
  const int left = std::min(a.X, b.X);
  const int top = std::min(a.Y, b.Y);
  const QRect device(left, top, std::max(a.X, b.X) - left, std::max(a.Y, b.Y) - top);
  last = Conversion{state.mapMode,   state.windowOrg,   state.viewportOrg,
                    state.windowExt, state.viewportExt, logical,
                    device};
  return device;
}
