/*
 * Passes each record with the current state to one RecordPlayer, whose base transform and clip are
 * read once, at construction.
 */
#include "platform/graphics/painter_device_context.h"

PainterDeviceContext::PainterDeviceContext(QPainter& painter, const DeviceCaps& caps)
    : DeviceContext(caps),
      player_(painter, painter.worldTransform(), PainterClipInDevice(painter)) {}

void PainterDeviceContext::Output(const MetaRecord& record) { player_.Draw(record, State()); }
