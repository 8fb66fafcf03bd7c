// Saving the recorded document: the document file reads back as the stored
// pages, a page saved as an enhanced metafile is read by emf2svg with its
// shapes and text in place, and every misuse raises its error.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <functional>

#include "platform/classes/exceptions.h"
#include "platform/graphics/document_file.h"
#include "platform/graphics/metafile_export.h"
#include "tests/engine/engine_fixture.h"

namespace {

class ExportTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
  }

  std::string Path(const char* name) const { return folder_.filePath(name).toStdString(); }

  // Page n: a black square of 20 mm at x = 30 n mm, y = 30 mm, and a text
  // below it.
  static void RecordPage(TqvPrev& prev, int page) {
    TCanvas& canvas = *prev.Canvas();
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(clBlack);
    canvas.FillRect(TRect(300 * page, 300, 300 * page + 200, 500));
    prev.SetFontSize(14);
    prev.DrawTextLT(200, 1800, 1000, 1200, "日本語のページ " + std::to_string(page));
  }
  TqvPrev* RecordTwoPages() {
    TqvPrev* prev = NewPrev();
    prev->BeginDoc();
    RecordPage(*prev, 1);
    prev->NewPage();
    RecordPage(*prev, 2);
    prev->EndDoc();
    return prev;
  }

  QTemporaryDir folder_;
};

TEST_F(ExportTest, TheDocumentFileReadsBackAsTheStoredPages) {
  TqvPrev* prev = RecordTwoPages();
  prev->SaveDocumentToFile(Path("document.zdoc"));
  const DocumentPages pages = LoadDocumentFile(Path("document.zdoc"));
  ASSERT_EQ(int(pages.size()), prev->StoredPageCount());
  for (int page = 1; page <= prev->StoredPageCount(); ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(pages[size_t(page) - 1]->MMWidth(), prev->StoredPage(page)->MMWidth());
    EXPECT_TRUE(RenderToImage(pages[size_t(page) - 1].get(), 420, 594) ==
                RenderToImage(prev->StoredPage(page), 420, 594));
  }
}

TEST_F(ExportTest, MisuseRaisesItsError) {
  TqvPrev* prev = NewPrev();
  const std::string emf = Path("page.emf");
  auto expectError = [](const std::function<void()>& call, const std::string& fragment) {
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_NE(e.Message().find(fragment), std::string::npos) << e.Message();
    }
  };
  {
    SCOPED_TRACE("no document");
    EXPECT_THROW(prev->SavePageAsEmf(1, emf), EInvalidOperation);
    EXPECT_THROW(prev->SaveDocumentToFile(Path("d.zdoc")), EInvalidOperation);
    expectError([&] { prev->SavePageAsEmf(1, emf); }, "SavePageAsEmf: no document is recorded");
  }
  {
    SCOPED_TRACE("a page being recorded");
    prev->BeginDoc();
    EXPECT_THROW(prev->SavePageAsEmf(1, emf), EInvalidOperation);
    expectError([&] { prev->SaveDocumentToFile(Path("d.zdoc")); }, "call EndDoc first");
    prev->EndDoc();
  }
  for (int page : {0, 2, -1}) {
    SCOPED_TRACE(page);
    EXPECT_THROW(prev->SavePageAsEmf(page, emf), EInvalidArgument);
    expectError([&] { prev->SavePageAsEmf(page, emf); },
                "page " + std::to_string(page) + " is not in 1..1");
  }
  EXPECT_FALSE(QFile::exists(QString::fromStdString(emf)));
  EXPECT_THROW(prev->SavePageAsEmf(1, Path("missing/page.emf")), EWriteError);
  EXPECT_THROW(prev->SaveDocumentToFile(Path("missing/d.zdoc")), EFCreateError);
  prev->SavePageAsEmf(1, emf);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(emf)));
}

// The bounding box of dark pixels inside region, in millimetres.
QRectF DarkBox(const QImage& image, const QRect& region, double mmPerPixel) {
  QRect box;
  for (int y = region.top(); y <= region.bottom(); ++y)
    for (int x = region.left(); x <= region.right(); ++x)
      if (qGray(image.pixel(x, y)) < 96) box |= QRect(x, y, 1, 1);
  return QRectF(box.x() * mmPerPixel, box.y() * mmPerPixel, box.width() * mmPerPixel,
                box.height() * mmPerPixel);
}

// emf2svg draws in the page's reference pixels.
QImage RenderSvg(const QByteArray& svg, const TMetafile& page, QSize size) {
  QSvgRenderer renderer(svg);
  EXPECT_TRUE(renderer.isValid());
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  const double scale = double(size.width()) / page.Width();
  renderer.render(&painter, QRectF(QPointF(0, 0), renderer.viewBoxF().size() * scale));
  return image;
}

TEST_F(ExportTest, Emf2SvgReadsASavedPageWithItsSquareAndText) {
  const QString converter = QStandardPaths::findExecutable("emf2svg-conv");
  if (converter.isEmpty()) GTEST_SKIP() << "emf2svg-conv is not installed (Debian package emf2svg)";
  TqvPrev* prev = RecordTwoPages();
  prev->SavePageAsEmf(2, Path("page.emf"));
  QProcess process;
  process.start(converter,
                {"-i", folder_.filePath("page.emf"), "-o", folder_.filePath("page.svg")});
  ASSERT_TRUE(process.waitForFinished(30000));
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  QFile file(folder_.filePath("page.svg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray svg = file.readAll();
  EXPECT_TRUE(svg.contains("日本語のページ 2"));

  constexpr int kDpi = 100;
  const TMetafile& page = *prev->StoredPage(2);
  const QImage ours = RenderMetafileToImage(page, kDpi);
  const QImage theirs = RenderSvg(svg, page, ours.size());
  const double mmPerPixel = 25.4 / kDpi;
  // Above the text: the square alone.
  const QRect squareBand(0, 0, ours.width(), int(80 / mmPerPixel));
  const QRectF expected = DarkBox(ours, squareBand, mmPerPixel);
  const QRectF found = DarkBox(theirs, squareBand, mmPerPixel);
  EXPECT_NEAR(expected.left(), 60, 0.5);
  EXPECT_NEAR(expected.width(), 20, 0.5);
  EXPECT_NEAR(found.left(), expected.left(), 0.3);
  EXPECT_NEAR(found.top(), expected.top(), 0.3);
  EXPECT_NEAR(found.right(), expected.right(), 0.3);
  EXPECT_NEAR(found.bottom(), expected.bottom(), 0.3);
  const QRect textBand(0, int(90 / mmPerPixel), ours.width(), int(40 / mmPerPixel));
  const QRectF ourText = DarkBox(ours, textBand, mmPerPixel);
  const QRectF theirText = DarkBox(theirs, textBand, mmPerPixel);
  ASSERT_FALSE(theirText.isEmpty()) << "no text in the converted page";
  EXPECT_NEAR(theirText.left(), ourText.left(), 0.5);
  EXPECT_NEAR(theirText.top(), ourText.top(), 0.5);
}

}  // namespace
