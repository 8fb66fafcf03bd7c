// A device context: the metrics of one output device (what GetDeviceCaps
// reports) together with its drawing state. Every drawing call reaches the
// context as a metafile record (Emit): the context first hands the record to
// its device (Output), then applies it to its state. The base class is an
// information context: it keeps state and metrics and draws nothing. The
// painter context (painter_device_context.h) plays each record at once onto a
// QPainter; the recording context of a metafile canvas appends it to a
// display list.
#pragma once

#include "platform/graphics/drawing_state.h"
#include "platform/graphics/metafile_records.h"

enum DeviceCapIndex {
  HORZSIZE = 4,
  VERTSIZE = 6,
  HORZRES = 8,
  VERTRES = 10,
  BITSPIXEL = 12,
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
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  const DeviceCaps& Caps() const { return caps_; }
  void SetCaps(const DeviceCaps& caps) { caps_ = caps; }

  const DrawingState& State() const { return state_; }
  // Sends a record to the device, then applies it to the state; a state
  // record that changes nothing is dropped.
  void Emit(const MetaRecord& record);
  // Back to the initial drawing state (the printer does this for a new sheet).
  void ResetState() { state_ = DrawingState(); }

 protected:
  // Draws (or records) the record; State() is still the state before it.
  virtual void Output(const MetaRecord& record);

 private:
  DeviceCaps caps_;
  DrawingState state_;
};

using HDC = DeviceContext*;

// The metric of Index (one of DeviceCapIndex) for the device; 0 for an
// unknown index or no device. HORZSIZE and VERTSIZE are the printable area in
// millimetres; BITSPIXEL is 24.
int GetDeviceCaps(HDC dc, int index);

// Metrics of the screen as a reference device: 96 pixels per inch, its size
// from the primary screen (1920 x 1080 when there is none).
DeviceCaps ScreenCaps();
