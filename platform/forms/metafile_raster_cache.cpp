/*
 * Keeps recent renderings of metafiles so that repaints can copy pixels instead of replaying
 * records. Draw looks an entry up by picture, device size and pixel ratio, renders on a miss, and
 * returns false when the caller has to replay the metafile itself. KeepsOpaque answers from the
 * entries alone, so it turns true only after a Draw has stored a usable rendering.
 */
#include "platform/forms/metafile_raster_cache.h"

#include <cmath>
#include <utility>

#include "platform/graphics/display_list_compare.h"
#include "platform/graphics/metafile.h"

namespace {

// 2048 x 2048 device pixels (16 MB) at most per rendering; larger pages are
// replayed, where only the exposed part is drawn.
constexpr qint64 kLargestArea = qint64(2048) * 2048;

bool WholeNumber(double value) { return value == std::floor(value); }

bool Opaque(const QImage& image) {
  const int width = image.width(), height = image.height();
  for (int y = 0; y < height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < width; ++x)
      if (qAlpha(line[x]) != 255) return false;
  }
  return true;
}

}  // namespace

bool MetafileRasterCache::Draw(QPainter& painter, const TMetafile& metafile, const QRect& target) {
  const QTransform& world = painter.worldTransform();
  const double ratio = painter.device()->devicePixelRatioF();
  // A kept rendering lands on the pixels a replay would use only under a
  // whole-pixel translation and a whole device pixel ratio.
  if (world.type() > QTransform::TxTranslate || !WholeNumber(world.dx()) ||
      !WholeNumber(world.dy()) || !WholeNumber(ratio) || target.isEmpty())
    return false;
  const QSize device(int(target.width() * ratio), int(target.height() * ratio));
  // A 600 x 400 target at ratio 2 needs 1200 x 800 = 960,000 pixels and is kept; 1500 x 1000 needs
  // 6,000,000 and is refused. The product is taken in 64 bits so that it cannot overflow.
  if (qint64(device.width()) * device.height() > kLargestArea) return false;
  const MetafilePicture picture = metafile.Picture();
  Entry* entry = Find(picture, device, ratio);
  if (!entry) {
    // The newest entry moves to slot 1 and what was there is dropped.
    entries_[1] = std::move(entries_[0]);
    // A null image is stored as well. It records that this picture is not opaque, so later calls
    // return false without rendering it again.
    entries_[0] = Entry{picture, device, ratio, Render(metafile, device, ratio)};
    entry = &entries_[0];
  }
  if (entry->image.isNull()) return false;
  painter.drawImage(target.topLeft(), entry->image);
  return true;
}

void MetafileRasterCache::Clear() { entries_ = {}; }

bool MetafileRasterCache::KeepsOpaque(const TMetafile& metafile, QSize size,
                                      double devicePixelRatio) const {
  if (!WholeNumber(devicePixelRatio) || size.isEmpty()) return false;
  const QSize device(int(size.width() * devicePixelRatio), int(size.height() * devicePixelRatio));
  const int index = IndexOf(metafile.Picture(), device, devicePixelRatio);
  return index >= 0 && !entries_[size_t(index)].image.isNull();
}

int MetafileRasterCache::IndexOf(const MetafilePicture& picture, QSize device,
                                 double devicePixelRatio) const {
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    if (entry.device == device && entry.devicePixelRatio == devicePixelRatio &&
        SamePicture(entry.picture, picture))
      return int(i);
  }
  return -1;
}

MetafileRasterCache::Entry* MetafileRasterCache::Find(const MetafilePicture& picture, QSize device,
                                                      double devicePixelRatio) {
  const int index = IndexOf(picture, device, devicePixelRatio);
  if (index < 0) return nullptr;
  // The entry just used moves to the front, so the next miss drops the other one.
  if (index > 0) std::swap(entries_[0], entries_[size_t(index)]);
  // The newer records are kept, so that the next look-up finds them by
  // address.
  entries_[0].picture = picture;
  return &entries_[0];
}

QImage MetafileRasterCache::Render(const TMetafile& metafile, QSize device,
                                   double devicePixelRatio) {
  QImage image(device, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(devicePixelRatio);
  // Pixels the metafile does not draw keep alpha 0, which is how Opaque detects gaps.
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    metafile.Draw(painter, QRectF(0, 0, device.width() / devicePixelRatio,
                                  device.height() / devicePixelRatio));
  }
  // A single pixel with alpha below 255 rejects the rendering, since TImage relies on a kept one
  // to cover everything beneath it.
  if (!Opaque(image)) return {};
  // Opaque premultiplied pixels are stored as RGB32 stores them.
  image.reinterpretAsFormat(QImage::Format_RGB32);
  return image;
}
