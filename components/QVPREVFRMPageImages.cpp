// Small pictures of the engine's pages, drawn lazily and cached at their size.
#include "components/QVPREVFRMPageImages.h"

#include <QPainter>
#include <cmath>

#include "components/qvPrev.h"
#include "platform/graphics/colors.h"

// Serves page pictures from a map keyed by page and device size, with a list of the same keys
// ordered by use. Picture finds or makes the entry, moves it to the front and redraws it when the
// stored page's records have changed. The map and the list must gain and lose keys together.
TqvPageImages::TqvPageImages(const TCustomqvPrev& prev, std::size_t capacity)
    : prev_(prev), capacity_(capacity) {}

const QImage& TqvPageImages::Picture(int page, QSize size, double devicePixelRatio) {
  const TMetafile* stored = prev_.StoredPage(page);
  if (!stored || size.isEmpty()) return none_;
  const QSize device(int(std::ceil(size.width() * devicePixelRatio)),
                     int(std::ceil(size.height() * devicePixelRatio)));
  const Key key{page, {device.width(), device.height()}};
  auto found = pictures_.find(key);
  if (found != pictures_.end()) {
    // Splicing moves the node without invalidating the iterator kept in the entry.
    uses_.splice(uses_.begin(), uses_, found->second.use);
  } else {
    if (pictures_.size() >= capacity_) {
      pictures_.erase(uses_.back());
      uses_.pop_back();
    }
    uses_.push_front(key);
    found = pictures_.emplace(key, Entry{QImage(), nullptr, uses_.begin()}).first;
  }
  Entry& entry = found->second;
  // A new entry has null records and so gets drawn. Holding the old records keeps their address
  // from being reused by newer ones.
  if (entry.records != stored->Records()) {
    entry.records = stored->Records();
    entry.picture = Draw(*stored, device, devicePixelRatio);
    ++drawn_;
  }
  return entry.picture;
}

QImage TqvPageImages::Draw(const TMetafile& stored, QSize device, double devicePixelRatio) const {
  QImage picture(device, QImage::Format_RGB32);
  picture.fill(ToQColor(prev_.PaperColor()));
  {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    stored.Draw(painter, QRectF(0, 0, device.width(), device.height()));
  }
  // Set after painting, so that the painter works in device pixels.
  picture.setDevicePixelRatio(devicePixelRatio);
  return picture;
}
