// Exported metafiles imported by Inkscape and exported as PNG: it must accept
// random pages and draw the frames of the framed pages and what they hold,
// Japanese text included, where our own rendering has them. Skipped where
// Inkscape is not installed.
#include <gtest/gtest.h>

#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "emf_reader_checks.h"
#include "emf_sample_pages.h"
#include "platform/graphics/emf_writer.h"
#include "platform/graphics/metafile_export.h"

namespace {

class Inkscape : public testing::Test {
 protected:
  void SetUp() override {
    inkscape_ = QStandardPaths::findExecutable("inkscape");
    if (inkscape_.isEmpty()) GTEST_SKIP() << "inkscape is not installed (Debian package inkscape)";
    ASSERT_TRUE(folder_.isValid());
  }

  // Writes the page and returns the arguments that export it as PNG.
  QStringList Export(const TMetafile& page, const QString& name, int dpi) {
    const QString emf = folder_.filePath(name + ".emf");
    SaveMetafileToEmf(page, emf.toStdString());
    return {emf, "--export-type=png", "--export-dpi=" + QString::number(dpi),
            "--export-filename=" + folder_.filePath(name + ".png")};
  }

  // The page as Inkscape draws it at the resolution, or a null image when it
  // refused.
  QImage Convert(const TMetafile& page, const QString& name, int dpi) {
    if (!RunsToSuccess(inkscape_, Export(page, name, dpi), 60000)) return {};
    return QImage(folder_.filePath(name + ".png"));
  }

  QString inkscape_;
  QTemporaryDir folder_;
};

TEST_F(Inkscape, FramesAndTextsLandWhereOurPagesHaveThem) {
  for (const FramedPage& framed : kFramedPages) {
    SCOPED_TRACE(framed.name);
    TMetafile page;
    framed.record(page);
    const QImage theirs = Convert(page, framed.name, kReaderDpi);
    ASSERT_FALSE(theirs.isNull()) << "Inkscape refused the page";
    // Inkscape draws on a transparent page.
    QImage sheet(theirs.size(), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter(&sheet).drawImage(0, 0, theirs);
    ExpectFramesAndTextsNear(RenderMetafileToImage(page, kReaderDpi), sheet, framed.frames);
  }
}

TEST_F(Inkscape, AcceptsRandomPages) {
  std::mt19937 random(20261224);
  std::vector<QStringList> runs;
  for (int i = 0; i < 25; ++i) {
    TMetafile page;
    RecordRandomPage(page, random);
    runs.push_back(Export(page, QString("random-%1").arg(i), 20));
  }
  // One process a file: given several, Inkscape 1.2 crashes on some.
  const std::vector<bool> accepted = RunEachToSuccess(inkscape_, runs, 60000);
  for (int i = 0; i < 25; ++i) {
    EXPECT_TRUE(accepted[size_t(i)]) << "random page " << i;
    EXPECT_FALSE(QImage(folder_.filePath(QString("random-%1.png").arg(i))).isNull())
        << "random page " << i;
  }
}

}  // namespace
