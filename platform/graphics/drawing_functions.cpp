/*
 * Implements the device context calls on top of the context's state and its Emit. Setters check
 * their arguments, take the old value from the state and then emit a record; getters and
 * coordinate conversions only read the state. Nothing here assigns to the state directly: the code
 * relies on Emit to bring it up to date, as IntersectClipRect does when it reads the clip straight
 * afterwards. Failures, a null context included, are reported through the return value.
 */
#include "platform/graphics/drawing_functions.h"

#include "platform/graphics/font_metrics.h"
#include "platform/graphics/text_layout_cache.h"

namespace {

constexpr BOOL TRUE_ = 1;
constexpr BOOL FALSE_ = 0;

// Lets callers pass null for an old value they do not want.
template <class T>
void Report(T* out, const T& value) {
  if (out) *out = value;
}

}  // namespace

int SetMapMode(HDC dc, int mode) {
  if (!dc || (mode != MM_TEXT && mode != MM_ISOTROPIC && mode != MM_ANISOTROPIC)) return 0;
  // Copied before Emit, which may change the state it comes from. The other setters keep to the
  // same order.
  const int previous = dc->State().mapMode;
  dc->Emit(SetMapModeRecord{mode});
  return previous;
}

int GetMapMode(HDC dc) { return dc ? dc->State().mapMode : 0; }

BOOL SetWindowExtEx(HDC dc, int x, int y, SIZE* previous) {
  // The extents set the scale of the mapping, so a zero in either is refused before anything is
  // reported or recorded.
  if (!dc || x == 0 || y == 0) return FALSE_;
  // Reported in MM_TEXT as well, where the call then succeeds without recording anything.
  Report(previous, dc->State().windowExt);
  // The extents count only in the scalable modes, as on the original platform.
  if (dc->State().mapMode != MM_TEXT) dc->Emit(SetWindowExtRecord{TSize(x, y)});
  return TRUE_;
}

BOOL SetViewportExtEx(HDC dc, int x, int y, SIZE* previous) {
  if (!dc || x == 0 || y == 0) return FALSE_;
  Report(previous, dc->State().viewportExt);
  if (dc->State().mapMode != MM_TEXT) dc->Emit(SetViewportExtRecord{TSize(x, y)});
  return TRUE_;
}

BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* previous) {
  if (!dc) return FALSE_;
  Report(previous, dc->State().windowOrg);
  dc->Emit(SetWindowOrgRecord{TPoint(x, y)});
  return TRUE_;
}

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous) {
  if (!dc) return FALSE_;
  Report(previous, dc->State().viewportOrg);
  dc->Emit(SetViewportOrgRecord{TPoint(x, y)});
  return TRUE_;
}

BOOL GetWindowExtEx(HDC dc, SIZE* extent) {
  if (!dc || !extent) return FALSE_;
  *extent = dc->State().windowExt;
  return TRUE_;
}

BOOL GetViewportExtEx(HDC dc, SIZE* extent) {
  if (!dc || !extent) return FALSE_;
  *extent = dc->State().viewportExt;
  return TRUE_;
}

BOOL GetWindowOrgEx(HDC dc, POINT* origin) {
  if (!dc || !origin) return FALSE_;
  *origin = dc->State().windowOrg;
  return TRUE_;
}

BOOL GetViewportOrgEx(HDC dc, POINT* origin) {
  if (!dc || !origin) return FALSE_;
  *origin = dc->State().viewportOrg;
  return TRUE_;
}

BOOL LPtoDP(HDC dc, POINT* points, int count) {
  // A count of 0 succeeds even with null points; the loop then does nothing.
  if (!dc || (!points && count > 0) || count < 0) return FALSE_;
  for (int i = 0; i < count; ++i) points[i] = LogicalPointToDevice(dc->State(), points[i]);
  return TRUE_;
}

BOOL DPtoLP(HDC dc, POINT* points, int count) {
  if (!dc || (!points && count > 0) || count < 0) return FALSE_;
  for (int i = 0; i < count; ++i) points[i] = DevicePointToLogical(dc->State(), points[i]);
  return TRUE_;
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
  if (!dc) return RGN_ERROR;
  dc->Emit(IntersectClipRecord{TRect(left, top, right, bottom)});
  // Read after Emit, so it is the combined clip and not just the new rectangle. The optional is
  // dereferenced without a test: applying the record must have left a clip in the state.
  return dc->State().clip->isEmpty() ? NULLREGION : SIMPLEREGION;
}

int GetClipBox(HDC dc, RECT* rect) {
  if (!dc || !rect) return RGN_ERROR;
  const DrawingState& state = dc->State();
  // Without a clip the box is the whole device area, in device pixels.
  const QRect device = state.clip.value_or(QRect(0, 0, dc->Caps().horzRes, dc->Caps().vertRes));
  if (device.isEmpty()) {
    *rect = TRect();
    return NULLREGION;
  }
  const TPoint a = DevicePointToLogical(state, TPoint(device.left(), device.top()));
  // QRect::right() and bottom() name the last pixel inside, so 1 is added to get the outer edge: a
  // device 100 wide has right() 99 and the edge 100. The mapping can flip an axis, which is why
  // the corners are sorted afterwards.
  const TPoint b = DevicePointToLogical(state, TPoint(device.right() + 1, device.bottom() + 1));
  *rect = TRect(std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y));
  return SIMPLEREGION;
}

int SetBkMode(HDC dc, int mode) {
  if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  const int previous = dc->State().bkMode;
  dc->Emit(SetBkModeRecord{mode});
  return previous;
}

int GetBkMode(HDC dc) { return dc ? dc->State().bkMode : 0; }

TColor SetBkColor(HDC dc, TColor color) {
  if (!dc) return clNone;
  const TColor previous = dc->State().bkColor;
  dc->Emit(SetBkColorRecord{color});
  return previous;
}

TColor SetTextColor(HDC dc, TColor color) {
  if (!dc) return clNone;
  const TColor previous = dc->State().textColor;
  dc->Emit(SetTextColorRecord{color});
  return previous;
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
  if (!dc) return FALSE_;
  Report(previous, dc->State().position);
  dc->Emit(MoveToRecord{TPoint(x, y)});
  return TRUE_;
}

BOOL LineTo(HDC dc, int x, int y) {
  if (!dc) return FALSE_;
  dc->Emit(LineToRecord{TPoint(x, y)});
  return TRUE_;
}

BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics) {
  if (!dc || !metrics) return FALSE_;
  const LOGFONTA& font = dc->State().font;
  *metrics = MeasureTextMetrics(font);
  return TRUE_;
}

BOOL GetTextExtentPoint32A(HDC dc, const char* text, int length, SIZE* size) {
  // Unlike in DrawTextA, a negative length is an error here and does not stand for a
  // zero-terminated text.
  if (!dc || !size || (!text && length > 0) || length < 0) return FALSE_;
  // The final false turns prefix handling off, so an ampersand is measured like any other
  // character.
  const std::shared_ptr<const LineLayout> line =
      SharedLineLayout(dc->State().font, std::string(text ? text : "", size_t(length)), false);
  // The height comes from the metrics of the same layout as the width, so the font is not measured
  // separately.
  const TEXTMETRICA tm = ToTextMetrics(dc->State().font, line->Metrics());
  *size = TSize(int(std::lround(line->Width())), tm.tmHeight);
  return TRUE_;
}
