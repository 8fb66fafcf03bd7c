// Saving the recorded document: the document file reads back as the stored
// pages, a page saved as an enhanced metafile is that page's metafile, and
// every misuse raises its error.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "platform/classes/exceptions.h"
#include "platform/graphics/document_file.h"
#include "platform/graphics/emf_writer.h"
#include "platform/graphics/metafile_export.h"
#include "tests/engine/engine_fixture.h"

namespace {

// Each test writes into a temporary folder of its own, which is deleted with the fixture, so no
// test sees another's files.
class ExportTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A fatal failure in SetUp skips the test body, so nothing is written when the folder could
    // not be made.
    ASSERT_TRUE(folder_.isValid());
  }

  std::string Path(const char* name) const { return folder_.filePath(name).toStdString(); }

  // Page n: a black square of 20 mm at x = 30 n mm, y = 30 mm, and a text
  // below it.
  static void RecordPage(TqvPrev& prev, int page) {
    TCanvas& canvas = *prev.Canvas();
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(clBlack);
    // Page 1 has its square at x 300 to 500 and page 2 at 600 to 800, so a mix-up of pages shows.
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
    // Saving is refused while a page is being recorded, so the document is closed before it is
    // handed out.
    prev->EndDoc();
    return prev;
  }

  QTemporaryDir folder_;
};

TEST_F(ExportTest, TheDocumentFileReadsBackAsTheStoredPages) {
  TqvPrev* prev = RecordTwoPages();
  prev->SaveDocumentToFile(Path("document.zdoc"));
  const DocumentPages pages = LoadDocumentFile(Path("document.zdoc"));
  // Stops on a wrong count, since the loop below indexes the loaded pages by the stored count and
  // could run past their end.
  ASSERT_EQ(int(pages.size()), prev->StoredPageCount());
  for (int page = 1; page <= prev->StoredPageCount(); ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(pages[size_t(page) - 1]->MMWidth(), prev->StoredPage(page)->MMWidth());
    // Both are played at one pixel per 0.5 mm of A4 and must match in every pixel.
    EXPECT_TRUE(RenderToImage(pages[size_t(page) - 1].get(), 420, 594) ==
                RenderToImage(prev->StoredPage(page), 420, 594));
  }
}

TEST_F(ExportTest, MisuseRaisesItsError) {
  TqvPrev* prev = NewPrev();
  const std::string emf = Path("page.emf");
  // Checks the message only, for whatever error derives from Exception; types are checked by
  // EXPECT_THROW in separate calls. A call that returns normally is a failure.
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
  // One BeginDoc and EndDoc without NewPage left a single page, so 2 is the first number past the
  // end.
  for (int page : {0, 2, -1}) {
    SCOPED_TRACE(page);
    EXPECT_THROW(prev->SavePageAsEmf(page, emf), EInvalidArgument);
    expectError([&] { prev->SavePageAsEmf(page, emf); },
                "page " + std::to_string(page) + " is not in 1..1");
  }
  // Must stay ahead of the successful save below, which creates this same file; up to here the
  // refused calls must have left nothing behind.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(emf)));
  EXPECT_THROW(prev->SavePageAsEmf(1, Path("missing/page.emf")), EWriteError);
  EXPECT_THROW(prev->SaveDocumentToFile(Path("missing/d.zdoc")), EFCreateError);
  prev->SavePageAsEmf(1, emf);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(emf)));
}

// The file is the page's own enhanced metafile (what other programs make of
// it is the graphics tests' concern).
TEST_F(ExportTest, ASavedPageIsTheStoredPagesEnhancedMetafile) {
  TqvPrev* prev = RecordTwoPages();
  prev->SavePageAsEmf(2, Path("page.emf"));
  QFile file(folder_.filePath("page.emf"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray saved = file.readAll();
  EXPECT_EQ(saved, MetafileToEmf(*prev->StoredPage(2)));
  // The two pages differ, so this shows that the page number picks the page.
  EXPECT_NE(saved, MetafileToEmf(*prev->StoredPage(1)));
}

}  // namespace
