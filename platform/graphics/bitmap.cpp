/*
 * Keeps the pixels in image_ and, once a canvas is asked for, a device context over them. Whatever
 * replaces the image ends in Reattach, which tells that context; loading and assigning get there
 * through SetImage.
 */
#include "platform/graphics/bitmap.h"

#include <QPainter>

#include "platform/classes/exceptions.h"
#include "platform/graphics/image_device_context.h"

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() = default;

void TBitmap::Reattach() {
  if (dc_) dc_->ImageChanged();
}

void TBitmap::SetSize(int width, int height) {
  if (width == Width() && height == Height()) return;
  QImage resized;
  // A side of zero or less leaves the image null: SetWidth(10) on an empty bitmap asks for 10 x 0
  // and stays empty.
  if (width > 0 && height > 0) {
    resized = QImage(width, height, QImage::Format_RGB32);
    resized.fill(Qt::white);
    if (!image_.isNull()) {
      QPainter painter(&resized);
      painter.drawImage(0, 0, image_);
    }
  }
  image_ = resized;
  Reattach();
}

void TBitmap::SetImage(const QImage& image) {
  image_ = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
  Reattach();
}

TCanvas* TBitmap::Canvas() {
  if (!canvas_) {
    // The canvas does not own the context; dc_ is declared before canvas_, so it outlives it.
    dc_ = std::make_unique<ImageDeviceContext>(image_);
    canvas_ = std::make_unique<TCanvas>(dc_.get());
  }
  return canvas_.get();
}

void TBitmap::Assign(const TPersistent* source) {
  if (!source) {
    SetImage(QImage());
    return;
  }
  if (auto* other = AssignedAs<TBitmap>(source)) {
    SetImage(other->image_);
    return;
  }
  TGraphic::Assign(source);
}

MetaRecord TBitmap::StretchRecord(const TRect& rect, uint32_t copyMode) const {
  return StretchBitmapRecord{
      std::make_shared<const StretchedBitmap>(StretchedBitmap{rect, image_, copyMode})};
}

void TBitmap::LoadFromFile(const std::string& path) {
  QImage loaded;
  // Throwing before SetImage keeps the present picture.
  if (!loaded.load(QString::fromStdString(path))) throw EReadError("Cannot read bitmap " + path);
  SetImage(loaded);
}

void TBitmap::SaveToFile(const std::string& path) const {
  if (image_.isNull() || !image_.save(QString::fromStdString(path)))
    throw EWriteError("Cannot write bitmap " + path);
}
