/*
 * Renders a metafile through Metafile.Draw onto a QImage, an SVG or a PDF painter, with the whole
 * target as the frame's rectangle. PNG goes by way of the image. Each export first passes
 * RequireFrame, since a page without a frame has no size to map.
 */
#include "platform/graphics/metafile_export.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "platform/classes/exceptions.h"
#include "platform/graphics/geometry.h"

namespace {

QString FileName(const std::string& path) { return QString::fromStdString(path); }

void RequireFrame(const TMetafile& metafile) {
  if (metafile.MMWidth() <= 0 || metafile.MMHeight() <= 0)
    throw EInvalidOperation("Metafile has no frame to export");
}

}  // namespace

QImage RenderMetafileToImage(const TMetafile& metafile, int dpi) {
  RequireFrame(metafile);
  if (dpi <= 0) throw EInvalidArgument("Resolution must be positive");
  // A frame of 21000 by 29700 at 300 dpi gives 2480 by 3508 pixels; at 1200 dpi it would be about
  // 139 million pixels and is refused below.
  const int width = MulDiv(metafile.MMWidth(), dpi, 2540);
  const int height = MulDiv(metafile.MMHeight(), dpi, 2540);
  // Bounded: 100 megapixels at most.
  if (width <= 0 || height <= 0 || int64_t(width) * height > 100'000'000)
    throw EOutOfResources("Page image too large");
  QImage image(width, height, QImage::Format_RGB32);
  // A new QImage has undefined pixels, so the paper must be painted before the page.
  image.fill(Qt::white);
  // Stored so that readers can recover the physical size: 300 dpi gives 11811 dots per metre.
  const int dotsPerMeter = int(std::lround(dpi / 0.0254));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  QPainter painter(&image);
  metafile.Draw(painter, QRectF(0, 0, width, height));
  return image;
}

void SaveMetafileToPng(const TMetafile& metafile, const std::string& path, int dpi) {
  if (!RenderMetafileToImage(metafile, dpi).save(FileName(path), "PNG"))
    throw EWriteError("Cannot write " + path);
}

void SaveMetafileToSvg(const TMetafile& metafile, const std::string& path) {
  RequireFrame(metafile);
  QSvgGenerator svg;
  svg.setFileName(FileName(path));
  svg.setSize(QSize(metafile.Width(), metafile.Height()));
  svg.setViewBox(QRect(0, 0, metafile.Width(), metafile.Height()));
  // The generator takes a single resolution, so the horizontal one stands for both axes.
  svg.setResolution(metafile.ReferenceDpiX());
  QPainter painter;
  if (!painter.begin(&svg)) throw EWriteError("Cannot write " + path);
  metafile.Draw(painter, QRectF(0, 0, metafile.Width(), metafile.Height()));
  // Ended explicitly, as the destructor could not report a failure.
  if (!painter.end()) throw EWriteError("Cannot write " + path);
}

void SaveMetafileToPdf(const TMetafile& metafile, const std::string& path) {
  RequireFrame(metafile);
  QPdfWriter pdf(FileName(path));
  // Set before width and height are read below, which count in dots of this resolution.
  pdf.setResolution(600);
  pdf.setPageSize(QPageSize(QSizeF(metafile.MMWidth() / 100.0, metafile.MMHeight() / 100.0),
                            QPageSize::Millimeter));
  // Without margins the writer's width and height span the full page, so the frame fills it.
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter;
  if (!painter.begin(&pdf)) throw EWriteError("Cannot write " + path);
  metafile.Draw(painter, QRectF(0, 0, pdf.width(), pdf.height()));
  if (!painter.end()) throw EWriteError("Cannot write " + path);
}
