/*
 * Keeps a QIcon and turns it into a bitmap record on drawing. Width, Height and the fallback size
 * of StretchRecord all come from LargestSize.
 */
#include "platform/graphics/icon.h"

#include <QImageReader>

#include "platform/classes/exceptions.h"

namespace {

// Largest by area; of equal areas the first listed stays.
QSize LargestSize(const QIcon& icon) {
  QSize largest;
  for (const QSize& size : icon.availableSizes())
    if (size.width() * size.height() > largest.width() * largest.height()) largest = size;
  return largest;
}

}  // namespace

// Without available sizes the QSize keeps its default of -1 by -1, which max turns into 0.
int TIcon::Width() const { return std::max(0, LargestSize(icon_).width()); }
int TIcon::Height() const { return std::max(0, LargestSize(icon_).height()); }

void TIcon::Assign(const TPersistent* source) {
  if (!source) {
    Clear();
    return;
  }
  if (auto* other = AssignedAs<TIcon>(source)) {
    icon_ = other->icon_;
    return;
  }
  TGraphic::Assign(source);
}

MetaRecord TIcon::StretchRecord(const TRect& rect, uint32_t copyMode) const {
  // A mirrored rectangle has negative sides; the pixmap needs positive ones, while the record
  // keeps the rectangle as given.
  QSize size(std::abs(rect.Width()), std::abs(rect.Height()));
  if (size.isEmpty()) size = LargestSize(icon_);
  const QImage image = icon_.isNull() || size.isEmpty() ? QImage() : icon_.pixmap(size).toImage();
  return StretchBitmapRecord{
      std::make_shared<const StretchedBitmap>(StretchedBitmap{rect, image, copyMode})};
}

void TIcon::LoadFromFile(const std::string& path) {
  const QString file = QString::fromStdString(path);
  // Checked first because the QIcon constructor reports no failure; on a throw the former icon
  // stays.
  if (!QImageReader(file).canRead()) throw EReadError("Cannot read icon " + path);
  icon_ = QIcon(file);
}
