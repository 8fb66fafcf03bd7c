// Small pictures of the engine's pages, drawn lazily and cached at their size.
#include "components/QVPREVFRMPageImages.h"

#include <QPainter>
#include <cmath>

#include "components/qvPrev.h"
#include "platform/graphics/colors.h"

TqvPageImages::TqvPageImages(const TCustomqvPrev& prev, std::size_t capacity)
    : prev_(prev), capacity_(capacity) {}

const QImage& TqvPageImages::Picture(int page, QSize size, double devicePixelRatio) {
  if (!prev_.StoredPage(page) || size.isEmpty()) return none_;
  const QSize device(int(std::ceil(size.width() * devicePixelRatio)),
                     int(std::ceil(size.height() * devicePixelRatio)));
  const Key key{page, {device.width(), device.height()}};
  if (auto found = pictures_.find(key); found != pictures_.end()) {
    uses_.splice(uses_.begin(), uses_, found->second.use);
    return found->second.picture;
  }
  if (pictures_.size() >= capacity_) {
    pictures_.erase(uses_.back());
    uses_.pop_back();
  }
  uses_.push_front(key);
  Entry& entry = pictures_[key];
  entry.use = uses_.begin();
  entry.picture = Draw(page, device, devicePixelRatio);
  ++drawn_;
  return entry.picture;
}

void TqvPageImages::Clear() {
  pictures_.clear();
  uses_.clear();
}

QImage TqvPageImages::Draw(int page, QSize device, double devicePixelRatio) const {
  QImage picture(device, QImage::Format_RGB32);
  picture.fill(ToQColor(prev_.PaperColor()));
  {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    prev_.StoredPage(page)->Draw(painter, QRectF(0, 0, device.width(), device.height()));
  }
  picture.setDevicePixelRatio(devicePixelRatio);
  return picture;
}
