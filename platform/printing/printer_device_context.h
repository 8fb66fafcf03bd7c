// The device context behind the printer object's canvas. It lives as long as
// the printer object and keeps its drawing state between jobs; while a sheet
// of a job is open it plays every record onto that sheet's painter, and
// outside a sheet it refuses records that would put something on paper
// (EPrinter), while state changes and text measurement still work.
#pragma once

#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <optional>

#include "platform/graphics/device_context.h"
#include "platform/graphics/record_player.h"

class PrinterDeviceContext : public DeviceContext {
 public:
  PrinterDeviceContext() : DeviceContext(DeviceCaps{}) {}

  // Opens a sheet: Base maps printer pixels (origin at the printable area) to
  // the painter's coordinates; nothing is drawn outside Printable (painter
  // device coordinates). The drawing state starts afresh.
  void OpenSheet(QPainter& painter, const QTransform& base, const QRegion& printable);
  void CloseSheet() { player_.reset(); }
  bool SheetOpen() const { return player_.has_value(); }

 protected:
  void Output(const MetaRecord& record) override;

 private:
  std::optional<RecordPlayer> player_;
};

// The message of the EPrinter raised by job operations outside a job.
inline constexpr const char* kNotPrintingMessage = "Printer is not currently printing";
