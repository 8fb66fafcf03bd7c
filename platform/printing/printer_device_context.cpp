/*
 * Plays each record with the context's current drawing state through the player that OpenSheet
 * creates; without one, only the record types marked as drawing are refused.
 */
#include "platform/printing/printer_device_context.h"

#include <optional>
#include <type_traits>
#include <variant>

#include "platform/classes/exceptions.h"

void PrinterDeviceContext::OpenSheet(QPainter& painter, const QTransform& base,
                                     const QRegion& printable) {
  ResetState();
  // The job's painter clips nothing between records.
  player_.emplace(painter, base, printable, std::optional<std::optional<QRegion>>(std::in_place));
}

void PrinterDeviceContext::Output(const MetaRecord& record) {
  if (player_) {
    player_->Draw(record, State());
    return;
  }
  // The flag is a static member of each record type, so the visit merely finds which type the
  // variant holds.
  const bool draws =
      std::visit([](const auto& r) { return std::decay_t<decltype(r)>::kDraws; }, record);
  if (draws) throw EPrinter(kNotPrintingMessage);
}
