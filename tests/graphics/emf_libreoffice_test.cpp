// Exported metafiles opened by LibreOffice Draw and printed to PDF: it must
// accept random pages, keep Japanese text as text and put the frames of the
// framed pages and what they hold where our own rendering has them. Skipped
// where soffice or poppler's tools are not installed.
#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include "emf_reader_checks.h"
#include "emf_sample_pages.h"
#include "platform/graphics/emf_writer.h"
#include "platform/graphics/metafile_export.h"

namespace {

class LibreOfficeDraw : public testing::Test {
 protected:
  void SetUp() override {
    soffice_ = QStandardPaths::findExecutable("soffice");
    if (soffice_.isEmpty())
      GTEST_SKIP() << "soffice is not installed (Debian package libreoffice-draw-nogui)";
    ASSERT_TRUE(folder_.isValid());
  }

  QString Emf(const TMetafile& page, const QString& name) {
    const QString path = folder_.filePath(name + ".emf");
    SaveMetafileToEmf(page, path.toStdString());
    return path;
  }

  // One call for all files, as the program is slow to start; its own profile
  // keeps it apart from any instance already running.
  bool ConvertToPdf(const QStringList& emfs) {
    const QString profile = QUrl::fromLocalFile(folder_.filePath("profile")).toString();
    return RunsToSuccess(soffice_,
                         QStringList{"-env:UserInstallation=" + profile, "--headless",
                                     "--convert-to", "pdf", "--outdir", folder_.path()} +
                             emfs,
                         300000);
  }

  QByteArray Read(const QString& name) {
    QFile file(folder_.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Runs a poppler tool on files of the folder.
  bool Poppler(const QString& tool, const QStringList& options, const QStringList& files) {
    QStringList arguments = options;
    for (const QString& file : files) arguments << folder_.filePath(file);
    return RunsToSuccess(QStandardPaths::findExecutable(tool), arguments, 60000);
  }

  QString soffice_;
  QTemporaryDir folder_;
};

TEST_F(LibreOfficeDraw, FramesAndTextsLandWhereOurPagesHaveThem) {
  if (QStandardPaths::findExecutable("pdftoppm").isEmpty() ||
      QStandardPaths::findExecutable("pdftotext").isEmpty())
    GTEST_SKIP() << "pdftoppm and pdftotext are not installed (Debian package poppler-utils)";
  QStringList emfs;
  for (const FramedPage& framed : kFramedPages) {
    TMetafile page;
    framed.record(page);
    emfs << Emf(page, framed.name);
  }
  ASSERT_TRUE(ConvertToPdf(emfs)) << "Draw refused the pages";

  ASSERT_TRUE(Poppler("pdftotext", {}, {"text-and-shapes.pdf", "text.txt"}));
  const QString text = QString::fromUtf8(Read("text.txt"));
  for (const char* shown : {"Zelkova page", "日本語の文字", "Right side", "0.1 mm units"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << " in " << text.toStdString();

  for (const FramedPage& framed : kFramedPages) {
    SCOPED_TRACE(framed.name);
    TMetafile page;
    framed.record(page);
    const QString sheet = QString(framed.name) + "-sheet";
    ASSERT_TRUE(Poppler("pdftoppm", {"-r", QString::number(kReaderDpi), "-png", "-singlefile"},
                        {QString(framed.name) + ".pdf", sheet}));
    const QImage theirs(folder_.filePath(sheet + ".png"));
    ASSERT_FALSE(theirs.isNull());
    // Draw opens a picture at its own size in the middle of its paper.
    const double mmPerPixel = 25.4 / kReaderDpi;
    const QPointF centred((theirs.width() * mmPerPixel - page.MMWidth() / 100.0) / 2,
                          (theirs.height() * mmPerPixel - page.MMHeight() / 100.0) / 2);
    ExpectFramesAndTextsNear(RenderMetafileToImage(page, kReaderDpi), theirs, framed.frames,
                             centred);
  }
}

TEST_F(LibreOfficeDraw, AcceptsRandomPages) {
  std::mt19937 random(20261223);
  QStringList emfs;
  for (int i = 0; i < 25; ++i) {
    TMetafile page;
    RecordRandomPage(page, random);
    emfs << Emf(page, QString("random-%1").arg(i));
  }
  ASSERT_TRUE(ConvertToPdf(emfs));
  for (int i = 0; i < 25; ++i)
    EXPECT_TRUE(Read(QString("random-%1.pdf").arg(i)).startsWith("%PDF")) << "random page " << i;
}

}  // namespace
