// Exported metafiles read by an independent program: emf2svg's converter
// must accept random pages and put the frames and texts of a page where our
// own rendering of it has them. Skipped where the converter is not installed.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "emf_sample_pages.h"
#include "ink_boxes.h"
#include "platform/graphics/emf_writer.h"
#include "platform/graphics/metafile_export.h"

namespace {

constexpr int kDpi = 200;
constexpr double kToleranceMm = 0.3;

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
    QProcess process;
    process.start(converter_, {"-i", emf, "-o", svg});
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
      return {};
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

void ExpectNear(const QRectF& ours, const QRectF& theirs, const char* what, size_t index) {
  SCOPED_TRACE(testing::Message() << what << " " << index);
  EXPECT_NEAR(theirs.left(), ours.left(), kToleranceMm);
  EXPECT_NEAR(theirs.top(), ours.top(), kToleranceMm);
  EXPECT_NEAR(theirs.right(), ours.right(), kToleranceMm);
  EXPECT_NEAR(theirs.bottom(), ours.bottom(), kToleranceMm);
}

TEST_F(Emf2Svg, FramesAndTextsLandWhereOurPageHasThem) {
  TMetafile page;
  RecordTextAndShapesPage(page);
  const QByteArray svg = Convert(page, "text-and-shapes");
  ASSERT_FALSE(svg.isEmpty()) << "the converter refused the page";
  EXPECT_TRUE(svg.contains("日本語の文字")) << "Japanese text survives";

  const QImage ours = RenderMetafileToImage(page, kDpi);
  const QImage theirs = RenderSvg(svg, page, ours.size());
  const double mmPerPixel = 25.4 / kDpi;
  const std::vector<FramedInk> expected = FramedInkBoxes(ours, mmPerPixel);
  const std::vector<FramedInk> found = FramedInkBoxes(theirs, mmPerPixel);
  ASSERT_EQ(expected.size(), 4u);
  ASSERT_EQ(found.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    ExpectNear(expected[i].frame, found[i].frame, "frame", i);
    ASSERT_FALSE(found[i].ink.isEmpty()) << "no text in frame " << i;
    ExpectNear(expected[i].ink, found[i].ink, "text", i);
  }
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
