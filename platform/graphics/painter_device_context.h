// A device context that draws onto a QPainter as records arrive: a screen
// image, a PDF page, a widget. Its device pixels are the painter's
// coordinates as the painter's world transform stood when the context was
// made (the printer object translates by the unprintable margin, so device
// pixel (0, 0) is the corner of the printable area), and the painter's clip
// at that time limits every drawing.
#pragma once

#include <QPainter>

#include "platform/graphics/device_context.h"
#include "platform/graphics/record_player.h"

class PainterDeviceContext : public DeviceContext {
 public:
  // The painter must stay active for the life of the context.
  PainterDeviceContext(QPainter& painter, const DeviceCaps& caps);

  QPainter& Painter() { return player_.Painter(); }

 protected:
  void Output(const MetaRecord& record) override;

 private:
  RecordPlayer player_;
};
