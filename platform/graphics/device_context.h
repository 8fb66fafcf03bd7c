// A device context: the drawing state of one output device (screen, printer,
// metafile) together with the metrics that GetDeviceCaps reports for it.
#pragma once

enum DeviceCapIndex {
  HORZRES = 8,
  VERTRES = 10,
  LOGPIXELSX = 88,
  LOGPIXELSY = 90,
  PHYSICALWIDTH = 110,
  PHYSICALHEIGHT = 111,
  PHYSICALOFFSETX = 112,
  PHYSICALOFFSETY = 113,
};

// Metrics of a device in its pixels. For a printer: the sheet, the printable
// area (offset and size) and the resolution.
struct DeviceCaps {
  int logPixelsX = 96;
  int logPixelsY = 96;
  int physicalWidth = 0;
  int physicalHeight = 0;
  int physicalOffsetX = 0;
  int physicalOffsetY = 0;
  int horzRes = 0;
  int vertRes = 0;
};

class DeviceContext {
 public:
  explicit DeviceContext(const DeviceCaps& caps) : caps_(caps) {}
  virtual ~DeviceContext() = default;
  const DeviceCaps& Caps() const { return caps_; }
  void SetCaps(const DeviceCaps& caps) { caps_ = caps; }

 private:
  DeviceCaps caps_;
};

using HDC = DeviceContext*;

// The metric of Index (one of DeviceCapIndex) for the device; 0 for an
// unknown index or no device.
int GetDeviceCaps(HDC dc, int index);
