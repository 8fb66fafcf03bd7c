// A small white image with a device context painting onto it, for tests that
// check exact pixels, and helpers that read the image back.
#pragma once

#include <QImage>
#include <QPainter>
#include <memory>
#include <vector>

#include "platform/graphics/painter_device_context.h"

class PixelSurface {
 public:
  PixelSurface(int width, int height, int dpi = 96) : image_(width, height, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    painter_ = std::make_unique<QPainter>(&image_);
    DeviceCaps caps;
    caps.logPixelsX = caps.logPixelsY = dpi;
    caps.physicalWidth = caps.horzRes = width;
    caps.physicalHeight = caps.vertRes = height;
    dc_ = std::make_unique<PainterDeviceContext>(*painter_, caps);
  }

  HDC dc() { return dc_.get(); }
  // Ends painting and returns the image.
  const QImage& Image() {
    if (painter_->isActive()) painter_->end();
    return image_;
  }
  bool IsWhite(int x, int y) { return Image().pixel(x, y) == qRgb(255, 255, 255); }
  QRgb At(int x, int y) { return Image().pixel(x, y); }

  // Columns of row y that are not white.
  std::vector<int> InkInRow(int y) {
    std::vector<int> ink;
    for (int x = 0; x < Image().width(); ++x)
      if (!IsWhite(x, y)) ink.push_back(x);
    return ink;
  }
  std::vector<int> InkInColumn(int x) {
    std::vector<int> ink;
    for (int y = 0; y < Image().height(); ++y)
      if (!IsWhite(x, y)) ink.push_back(y);
    return ink;
  }
  // Bounding box of all non-white pixels (empty when none).
  QRect InkBounds() {
    QRect bounds;
    for (int y = 0; y < Image().height(); ++y)
      for (int x = 0; x < Image().width(); ++x)
        if (!IsWhite(x, y)) bounds |= QRect(x, y, 1, 1);
    return bounds;
  }

 private:
  QImage image_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<PainterDeviceContext> dc_;
};
