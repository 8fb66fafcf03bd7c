/*
 * Draws records into a QImage it only refers to. The metrics are a copy made by ImageCaps, so
 * ImageChanged must be called after the image is resized or replaced, or the mapping keeps using
 * the old ones.
 */
#include "platform/graphics/image_device_context.h"

#include <QPainter>
#include <cmath>

#include "platform/graphics/record_player.h"

namespace {

DeviceCaps ImageCaps(const QImage& image) {
  DeviceCaps caps;
  // 0.0254 metres make an inch: 3780 dots per metre give 96.01, rounded to 96.
  caps.logPixelsX =
      image.dotsPerMeterX() > 0 ? int(std::lround(image.dotsPerMeterX() * 0.0254)) : 96;
  caps.logPixelsY =
      image.dotsPerMeterY() > 0 ? int(std::lround(image.dotsPerMeterY() * 0.0254)) : 96;
  caps.physicalWidth = caps.horzRes = image.width();
  caps.physicalHeight = caps.vertRes = image.height();
  return caps;
}

}  // namespace

ImageDeviceContext::ImageDeviceContext(QImage& image)
    : DeviceContext(ImageCaps(image)), image_(image) {}

void ImageDeviceContext::ImageChanged() { SetCaps(ImageCaps(image_)); }

void ImageDeviceContext::Output(const MetaRecord& record) {
  if (image_.isNull()) return;
  QPainter painter(&image_);
  RecordPlayer(painter, QTransform(), std::nullopt).Draw(record, State());
}
