// RenderPage: page clamping, the current page, the page size and failures.
#include "platform/classes/exceptions.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/case_name.h"

// Records three pages that differ only in the height of a black square, renders them with
// RenderPage and tells from the pixels which page came out. OnBeforeView runs inside RenderPage,
// so it serves both to report the page number in use and to make a rendering fail. The remaining
// tests check the size of the result and that rendering leaves the engine's canvas as it was,
// closed or open.
class RenderTest : public EngineTest {
 protected:
  // Three pages, page n with a black square at y = 500 n.
  TqvPrev* RecordThreePages() {
    TqvPrev* prev = NewPrev();
    prev->BeginDoc();
    for (int page = 1; page <= 3; ++page) {
      if (page > 1) prev->NewPage();
      prev->Canvas()->Brush()->SetStyle(bsSolid);
      prev->Canvas()->Brush()->SetColor(clBlack);
      prev->Canvas()->FillRect(TRect(900, 500 * page, 1100, 500 * page + 200));
    }
    prev->EndDoc();
    return prev;
  }

  // Probes the centre of each square, for page 3 the point (1000, 1600), and returns 0 when none
  // is inked. The points are page units, so the image must be 2099 by 2969 pixels.
  static int PageShown(const QImage& image) {
    for (int page = 1; page <= 3; ++page)
      if (Inked(image, 1000, 500 * page + 100)) return page;
    return 0;
  }
};

struct ClampCase {
  int requested;
  int rendered;
};

class RenderClampTest : public RenderTest, public testing::WithParamInterface<ClampCase> {};

TEST_P(RenderClampTest, PageNumberIsClampedAndCurrentPageKept) {
  TqvPrev* prev = RecordThreePages();
  // 0 is no page number, so the test also fails if the event never comes.
  int eventPage = 0;
  prev->OnBeforeView = TqvPrevPageEvent(nullptr, [&](TObject*, int page) { eventPage = page; });
  TMetafile* rendered = prev->RenderPage(GetParam().requested);
  ASSERT_NE(rendered, nullptr);
  EXPECT_EQ(PageShown(RenderToImage(rendered, 2099, 2969)), GetParam().rendered);
  EXPECT_EQ(eventPage, GetParam().rendered);
  EXPECT_EQ(prev->CurrentPage(), 1);
  EXPECT_EQ(prev->Canvas(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Pages, RenderClampTest,
                         testing::Values(ClampCase{1, 1}, ClampCase{2, 2}, ClampCase{3, 3},
                                         ClampCase{0, 1}, ClampCase{-5, 1}, ClampCase{6, 3}),
                         [](const auto& info) { return CaseName("page", info.param.requested); });

// A page keeps the size of its document even when the document page size
// changes afterwards.
TEST_F(RenderTest, RenderedPageHasTheDocumentPageSize) {
  TqvPrev* prev = RecordThreePages();
  TMetafile* rendered = prev->RenderPage(2);
  // Metafile sizes are in 0.01 mm: 2099 units of 0.1 mm give 20990.
  EXPECT_EQ(rendered->MMWidth(), 20990);
  EXPECT_EQ(rendered->MMHeight(), 29690);
  prev->SetDocPageWidth(1000);
  prev->SetDocPageHeight(1000);
  // RenderPage uses the page size in force at the call, so 1000 units now give 10000.
  rendered = prev->RenderPage(2);
  EXPECT_EQ(rendered->MMWidth(), 10000);
  EXPECT_EQ(rendered->MMHeight(), 10000);
}

TEST_F(RenderTest, FailingBeforeViewLeavesNoOpenCanvas) {
  TqvPrev* prev = RecordThreePages();
  prev->OnBeforeView =
      TqvPrevPageEvent(nullptr, [](TObject*, int) { throw EInvalidOperation("handler failed"); });
  EXPECT_THROW(prev->RenderPage(1), EInvalidOperation);
  EXPECT_EQ(prev->Canvas(), nullptr);
  prev->OnBeforeView = {};
  EXPECT_EQ(PageShown(RenderToImage(prev->RenderPage(3), 2099, 2969)), 3);
}

TEST_F(RenderTest, RenderingWhileRecordingIsRefused) {
  TqvPrev* prev = NewPrev();
  prev->BeginDoc();
  // Kept to show that the refusal neither closes nor replaces the canvas being recorded on.
  TMetafileCanvas* open = prev->Canvas();
  EXPECT_THROW(prev->RenderPage(1), EInvalidOperation);
  EXPECT_EQ(prev->Canvas(), open);
  prev->EndDoc();
  EXPECT_NE(prev->RenderPage(1), nullptr);
}
