/*
 * Plays a page metafile onto white, so any pixel Inked reports is drawing; a null page leaves the
 * image blank.
 */
#include "tests/engine/engine_fixture.h"

#include <QPainter>

QImage RenderToImage(TMetafile* page, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  if (page) {
    QPainter painter(&image);
    page->Draw(painter, QRectF(0, 0, width, height));
  }
  return image;
}

bool Inked(const QImage& image, int x, int y) { return image.pixel(x, y) != qRgb(255, 255, 255); }
