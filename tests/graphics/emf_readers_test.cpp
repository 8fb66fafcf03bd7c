// Exported metafiles read by an independent program: emf2svg's converter
// must accept random pages and put the frames and texts of a page where our
// own rendering of it has them. Skipped where the converter is not installed.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "emf_reader_checks.h"
#include "emf_sample_pages.h"
#include "platform/graphics/emf_writer.h"
#include "platform/graphics/metafile_export.h"

namespace {

class Emf2Svg : public testing::Test {
 protected:
  void SetUp() override {
    converter_ = QStandardPaths::findExecutable("emf2svg-conv");
    if (converter_.isEmpty())
      GTEST_SKIP() << "emf2svg-conv is not installed (Debian package emf2svg)";
    ASSERT_TRUE(folder_.isValid());
  }

  // The page through the converter: its SVG, or empty when it refused.
  QByteArray Convert(const TMetafile& page, const QString& name) {
    const QString emf = folder_.filePath(name + ".emf");
    const QString svg = folder_.filePath(name + ".svg");
    SaveMetafileToEmf(page, emf.toStdString());
    if (!RunsToSuccess(converter_, {"-i", emf, "-o", svg}, 30000)) return {};
    QFile file(svg);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QString converter_;
  QTemporaryDir folder_;
};

// The converter draws in the page's reference pixels.
QImage RenderSvg(const QByteArray& svg, const TMetafile& page, QSize size) {
  QSvgRenderer renderer(svg);
  EXPECT_TRUE(renderer.isValid());
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  const double scale = double(size.width()) / page.Width();
  const QSizeF drawn = renderer.viewBoxF().size() * scale;
  renderer.render(&painter, QRectF(QPointF(0, 0), drawn));
  return image;
}

TEST_F(Emf2Svg, FramesAndTextsLandWhereOurPageHasThem) {
  TMetafile page;
  RecordTextAndShapesPage(page);
  const QByteArray svg = Convert(page, "text-and-shapes");
  ASSERT_FALSE(svg.isEmpty()) << "the converter refused the page";
  EXPECT_TRUE(svg.contains("日本語の文字")) << "Japanese text survives";

  const QImage ours = RenderMetafileToImage(page, kReaderDpi);
  ExpectFramesAndTextsNear(ours, RenderSvg(svg, page, ours.size()), 4);
}

TEST_F(Emf2Svg, AcceptsRandomPages) {
  std::mt19937 random(20261222);
  for (int i = 0; i < 25; ++i) {
    TMetafile page;
    RecordRandomPage(page, random);
    const QByteArray svg = Convert(page, QString("random-%1").arg(i));
    ASSERT_FALSE(svg.isEmpty()) << "the converter refused random page " << i;
    EXPECT_TRUE(svg.trimmed().endsWith("</svg>")) << "random page " << i;
  }
}

}  // namespace
