// Recording a document: the page store, the document state, the drawing state
// carried from page to page, and the operations that need an open page.
#include <functional>

#include "platform/classes/exceptions.h"
#include "tests/engine/engine_fixture.h"

// Drives a TqvPrev through BeginDoc, NewPage and EndDoc and checks what each call leaves behind. A
// canvas exists only while a page is open: BeginDoc opens page 1, NewPage moves on to the next,
// and EndDoc closes the last, after which pages are read back with StoredPage, numbered from 1.
// Page contents are judged by rendering the stored metafile into an image and probing pixels. Two
// parameterised suites run one test body over a table of lambdas, for carried attributes and for
// calls that need an open page.
TEST_F(EngineTest, NewComponentHasNoDocument) {
  TqvPrev* prev = NewPrev();
  EXPECT_EQ(prev->DocState(), dsNone);
  EXPECT_EQ(prev->PageCount(), 1);
  EXPECT_EQ(prev->CurrentPage(), 1);
  EXPECT_EQ(prev->StoredPageCount(), 0);
  EXPECT_EQ(prev->Canvas(), nullptr);
  EXPECT_EQ(prev->RenderPage(1), nullptr);
  EXPECT_EQ(prev->BtnOptions().Bits(), 0x13FD);
  EXPECT_EQ(prev->Title(), "印刷プレビュー[Kappa]");
  EXPECT_EQ(prev->Cursor(), crHourGlass);
}

TEST_F(EngineTest, PageCountIsSetOnlyBeforeAnyDocument) {
  TqvPrev* prev = NewPrev();
  prev->SetPageCount(3);
  EXPECT_EQ(prev->PageCount(), 3);
  // Zero and negative counts are ignored without an error, so the 3 set before stays.
  prev->SetPageCount(0);
  prev->SetPageCount(-2);
  EXPECT_EQ(prev->PageCount(), 3);
  prev->BeginDoc();
  prev->EndDoc();
  // Recording has already replaced the preset 3 with the one page recorded; from then on a valid
  // count such as 5 is ignored too.
  prev->SetPageCount(5);
  EXPECT_EQ(prev->PageCount(), 1);
}

TEST_F(EngineTest, EmptyDocumentIsOneBlankPage) {
  TqvPrev* prev = NewPrev();
  prev->BeginDoc();
  EXPECT_NE(prev->Canvas(), nullptr);
  EXPECT_FALSE(prev->BtnOptions().Contains(boPrinterSetBtn));
  prev->EndDoc();
  EXPECT_EQ(prev->Canvas(), nullptr);
  EXPECT_EQ(prev->DocState(), dsRecorded);
  EXPECT_EQ(prev->PageCount(), 1);
  EXPECT_EQ(prev->StoredPageCount(), 1);
  // EndDoc sets the print range to the whole document: 1 to 1 here, 1 to 3 for the three pages of
  // the next test.
  EXPECT_EQ(prev->PrintFrom(), 1);
  EXPECT_EQ(prev->PrintTo(), 1);
  EXPECT_EQ(prev->CurrentPage(), 1);
  // Page units are 0.1 mm, so this is a sheet of 209.9 by 296.9 mm.
  EXPECT_EQ(prev->DocPageWidth(), 2099);
  EXPECT_EQ(prev->DocPageHeight(), 2969);
  // At 210 by 297 pixels one pixel is about 1 mm. The loops sample every seventh pixel each way,
  // so a mark smaller than that can slip through.
  const QImage page = RenderToImage(prev->StoredPage(1), 210, 297);
  for (int y = 0; y < page.height(); y += 7)
    for (int x = 0; x < page.width(); x += 7) ASSERT_FALSE(Inked(page, x, y)) << x << "," << y;
}

// Each page gets a filled square at its own height: page n at 500 * n.
TEST_F(EngineTest, PagesAreStoredInRecordingOrder) {
  TqvPrev* prev = NewPrev();
  prev->BeginDoc();
  for (int page = 1; page <= 3; ++page) {
    // BeginDoc has already opened page 1; calling NewPage on the first turn as well would record
    // four pages.
    if (page > 1) prev->NewPage();
    EXPECT_EQ(prev->CurrentPage(), page);
    prev->Canvas()->Brush()->SetStyle(bsSolid);
    prev->Canvas()->Brush()->SetColor(clBlack);
    prev->Canvas()->FillRect(TRect(900, 500 * page, 1100, 500 * page + 200));
  }
  prev->EndDoc();
  ASSERT_EQ(prev->PageCount(), 3);
  EXPECT_EQ(prev->PrintTo(), 3);
  EXPECT_EQ(prev->CurrentPage(), 1);
  for (int page = 1; page <= 3; ++page) {
    // 0.1 mm per pixel at this size: the square of page n spans y 500n..500n+200.
    const QImage image = RenderToImage(prev->StoredPage(page), 2099, 2969);
    // All three square positions are probed on every page. Page 2 must have ink at y 1100 and none
    // at 600 or 1600, so swapped pages fail, and so does a page that still holds its predecessor's
    // drawing.
    for (int square = 1; square <= 3; ++square)
      EXPECT_EQ(Inked(image, 1000, 500 * square + 100), square == page)
          << "page " << page << ", square " << square;
  }
}

TEST_F(EngineTest, DrawingStateCarriesOverNewPageButNotOverBeginDoc) {
  TqvPrev* prev = NewPrev();
  prev->BeginDoc();
  EXPECT_EQ(prev->Canvas()->Font()->Height(), -37);
  prev->SetFontSize(30.0);
  prev->SetPenColor(clBlue);
  prev->NewPage();
  // 30 points in units of 0.1 mm are 30 * 254 / 72 = 105.8, rounded to 106; the negative sign
  // means character height. On the same scale the initial -37 is about 10.5 points.
  EXPECT_EQ(prev->Canvas()->Font()->Height(), -106);
  EXPECT_EQ(prev->Canvas()->Pen()->Color(), clBlue);
  EXPECT_EQ(prev->Canvas()->Brush()->Style(), bsClear);
  prev->EndDoc();
  // The second document must start from the defaults, not from the 30 point font and blue pen the
  // first one ended with.
  prev->BeginDoc();
  EXPECT_EQ(prev->Canvas()->Font()->Height(), -37);
  EXPECT_EQ(prev->Canvas()->Pen()->Color(), clBlack);
  prev->EndDoc();
}

// One attribute of the canvas. The value given by set must differ from that of a fresh page, or
// the case fails before carrying over is tested.
struct CarriedStateCase {
  const char* name;
  std::function<void(TCanvas&)> set;
  // The attribute read back as a number or text, on page 1 and on page 2.
  std::function<std::string(TCanvas&)> read;

  friend void PrintTo(const CarriedStateCase& c, std::ostream* out) { *out << c.name; }
};

class CarriedStateTest : public EngineTest, public testing::WithParamInterface<CarriedStateCase> {};

TEST_P(CarriedStateTest, NewPageTakesItOver) {
  TqvPrev* prev = NewPrev();
  prev->BeginDoc();
  const std::string fresh = GetParam().read(*prev->Canvas());
  GetParam().set(*prev->Canvas());
  const std::string set = GetParam().read(*prev->Canvas());
  // Without this check an attribute whose setter did nothing would pass, as both pages would show
  // the same default.
  ASSERT_NE(set, fresh);
  prev->NewPage();
  // The canvas is asked for again after NewPage, so the value read is that of page 2.
  EXPECT_EQ(GetParam().read(*prev->Canvas()), set);
  prev->EndDoc();
}

INSTANTIATE_TEST_SUITE_P(
    Attributes, CarriedStateTest,
    testing::Values(CarriedStateCase{"PenStyle", [](TCanvas& c) { c.Pen()->SetStyle(psDash); },
                                     [](TCanvas& c) { return std::to_string(c.Pen()->Style()); }},
                    CarriedStateCase{"PenWidth", [](TCanvas& c) { c.Pen()->SetWidth(7); },
                                     [](TCanvas& c) { return std::to_string(c.Pen()->Width()); }},
                    CarriedStateCase{"CopyMode", [](TCanvas& c) { c.SetCopyMode(cmSrcAnd); },
                                     [](TCanvas& c) { return std::to_string(c.CopyMode()); }},
                    CarriedStateCase{"TextFlags", [](TCanvas& c) { c.SetTextFlags(ETO_OPAQUE); },
                                     [](TCanvas& c) { return std::to_string(c.TextFlags()); }},
                    CarriedStateCase{"FontName",
                                     [](TCanvas& c) { c.Font()->SetName("Courier New"); },
                                     [](TCanvas& c) { return c.Font()->Name(); }}),
    [](const testing::TestParamInfo<CarriedStateCase>& info) { return info.param.name; });

TEST_F(EngineTest, SecondDocumentReplacesTheFirst) {
  TqvPrev* prev = NewPrev();
  prev->BeginDoc();
  prev->NewPage();
  prev->EndDoc();
  ASSERT_EQ(prev->StoredPageCount(), 2);
  prev->BeginDoc();
  // BeginDoc itself empties the store, before the new document has anything in it. PageCount is 1
  // at the same moment, so it cannot tell whether pages are stored.
  EXPECT_EQ(prev->StoredPageCount(), 0);
  EXPECT_EQ(prev->PageCount(), 1);
  EXPECT_EQ(prev->CurrentPage(), 1);
  prev->EndDoc();
  EXPECT_EQ(prev->StoredPageCount(), 1);
}

// A BeginDoc while a page is open, and freeing the component with a page
// open, release the open recording (the sanitizer build sees a leak or a
// write into a freed metafile).
TEST_F(EngineTest, OpenPageIsReleasedByBeginDocAndByDestruction) {
  TqvPrev* prev = NewPrev();
  prev->BeginDoc();
  prev->DrawRectangle(100, 200, 100, 200);
  prev->NewPage();
  // Page 2 is open here and page 1 is finished; both are dropped, and the count after EndDoc is 1,
  // not 3.
  prev->BeginDoc();
  EXPECT_EQ(prev->CurrentPage(), 1);
  prev->DrawRectangle(100, 200, 100, 200);
  prev->EndDoc();
  EXPECT_EQ(prev->PageCount(), 1);
  prev->BeginDoc();
  prev->DrawRectangle(100, 200, 100, 200);
  // There is no EndDoc before this on purpose: the destructor has to deal with the open page.
  prev->Free();
}

struct ClosedPageCase {
  const char* name;
  std::function<void(TqvPrev&)> call;
};

class ClosedPageTest : public EngineTest, public testing::WithParamInterface<ClosedPageCase> {};

// Before BeginDoc and after EndDoc there is no page to draw on.
TEST_P(ClosedPageTest, RaisesInvalidOperation) {
  // The same call is tried in both closed states, on a new component and after a finished
  // document.
  TqvPrev* prev = NewPrev();
  EXPECT_THROW(GetParam().call(*prev), EInvalidOperation);
  prev->BeginDoc();
  prev->EndDoc();
  EXPECT_THROW(GetParam().call(*prev), EInvalidOperation);
  // A refused call must not touch the store; a NewPage that added a page before raising would show
  // up here.
  EXPECT_EQ(prev->StoredPageCount(), 1) << "the recorded document stays";
  EXPECT_EQ(prev->PageCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, ClosedPageTest,
    testing::Values(
        ClosedPageCase{"NewPage", [](TqvPrev& p) { p.NewPage(); }},
        ClosedPageCase{"EndDoc", [](TqvPrev& p) { p.EndDoc(); }},
        ClosedPageCase{"SetFontSize", [](TqvPrev& p) { p.SetFontSize(12); }},
        ClosedPageCase{"SetFontName", [](TqvPrev& p) { p.SetFontName("Courier New"); }},
        ClosedPageCase{"SetPenColor", [](TqvPrev& p) { p.SetPenColor(clRed); }},
        ClosedPageCase{"SetPenWidth", [](TqvPrev& p) { p.SetPenWidth(2); }},
        ClosedPageCase{"DrawRectangle", [](TqvPrev& p) { p.DrawRectangle(0, 10, 0, 10); }},
        ClosedPageCase{"DrawTextLT", [](TqvPrev& p) { p.DrawTextLT(0, 10, 0, 10, "x"); }},
        ClosedPageCase{"DrawTextRB", [](TqvPrev& p) { p.DrawTextRB(0, 10, 0, 10, "x"); }}),
    [](const testing::TestParamInfo<ClosedPageCase>& info) { return info.param.name; });

TEST_F(EngineTest, BeginDocAndEndDocSetAndRestoreTheCursor) {
  TqvPrev* prev = NewPrev();
  // A new component has crHourGlass, so another value proves that BeginDoc takes the cursor from
  // the property.
  prev->SetCursor(crHandPoint);
  prev->BeginDoc();
  EXPECT_EQ(Screen()->Cursor(), crHandPoint);
  prev->EndDoc();
  EXPECT_EQ(Screen()->Cursor(), crDefault);
}
