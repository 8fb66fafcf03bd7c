// The drawing functions of the original platform that the components call by
// name, over DeviceContext. Each keeps the original meaning: the Set...Ex
// functions return TRUE and report the previous value through an optional out
// parameter; the mapping functions change the state of the context (and are
// recorded by a metafile canvas). A null context makes every function fail
// (FALSE, 0 or ERROR) without doing anything.
#pragma once

#include "platform/graphics/device_context.h"
#include "platform/graphics/font_records.h"
#include "platform/graphics/geometry.h"

// Region kinds returned by IntersectClipRect.
constexpr int RGN_ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;

// Returns the previous mode, or 0 for a null context or an unknown mode
// (MM_TEXT, MM_ISOTROPIC and MM_ANISOTROPIC are known). MM_TEXT resets both
// extents to 1 x 1.
int SetMapMode(HDC dc, int mode);
int GetMapMode(HDC dc);
BOOL SetWindowExtEx(HDC dc, int x, int y, SIZE* previous);
BOOL SetViewportExtEx(HDC dc, int x, int y, SIZE* previous);
BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* previous);
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous);
BOOL GetWindowExtEx(HDC dc, SIZE* extent);
BOOL GetViewportExtEx(HDC dc, SIZE* extent);
BOOL GetWindowOrgEx(HDC dc, POINT* origin);
BOOL GetViewportOrgEx(HDC dc, POINT* origin);

// Converts count points in place.
BOOL LPtoDP(HDC dc, POINT* points, int count);
BOOL DPtoLP(HDC dc, POINT* points, int count);

// Intersects the clip region with a logical rectangle (converted to device
// pixels now: a later mapping change does not move it). Returns NULLREGION
// when nothing is left, else SIMPLEREGION.
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
// The clip rectangle in logical units (the device size when nothing clips);
// returns the region kind.
int GetClipBox(HDC dc, RECT* rect);

// Background mode TRANSPARENT or OPAQUE; returns the previous one (0 on
// failure or for another value).
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
TColor SetBkColor(HDC dc, TColor color);
TColor SetTextColor(HDC dc, TColor color);

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
BOOL LineTo(HDC dc, int x, int y);

// Metrics of the font selected into the context, in its logical units.
BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics);
// The extent of Length bytes of UTF-8 text in the selected font (logical).
BOOL GetTextExtentPoint32A(HDC dc, const char* text, int length, SIZE* size);

// DrawTextA formats.
constexpr unsigned DT_TOP = 0x0;
constexpr unsigned DT_LEFT = 0x0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;
constexpr unsigned DT_VCENTER = 0x4;
constexpr unsigned DT_BOTTOM = 0x8;
constexpr unsigned DT_SINGLELINE = 0x20;
constexpr unsigned DT_NOCLIP = 0x100;
constexpr unsigned DT_CALCRECT = 0x400;
constexpr unsigned DT_NOPREFIX = 0x800;

// Draws one line of text in Rect (logical units) with the selected font, text
// colour and background mode. Length -1 means up to the terminating zero.
// Without DT_NOCLIP the text is cut at the rectangle. Without DT_NOPREFIX an
// '&' underlines the next character and "&&" stands for '&'. DT_VCENTER and
// DT_BOTTOM apply to single-line text only. DT_CALCRECT draws nothing and sets
// Rect's right and bottom to fit the text. Returns the text height, or with
// DT_VCENTER or DT_BOTTOM the offset from Rect's top to the bottom of the
// text; 0 on failure.
int DrawTextA(HDC dc, const char* text, int length, RECT* rect, unsigned format);
