// Print: the job's sheets, the print range, the refusals, the job title and a
// failing page.
#include <climits>

#include "platform/graphics/drawing_functions.h"
#include "tests/engine/print_fixture.h"
#include "tests/printing/pdf_pages.h"
#include "tests/support/case_name.h"

namespace {

constexpr int kRenderDpi = 127;  // 5 pixels per millimetre

// Length in millimetres of the black bar of a printed sheet: page n's bar is
// 10 n mm long, from 20 mm off the left edge, at 25 mm from the top.
int BarLengthMm(const QImage& sheet) {
  const int y = 25 * 5;
  int black = 0;
  for (int x = 0; x < sheet.width(); ++x)
    if (qGray(sheet.pixel(x, y)) < 128) ++black;
  return (black + 2) / 5;
}

// The page printed on every sheet of the job's PDF, told by its bar.
std::vector<int> PagesOnSheets(const std::string& pdf) {
  std::vector<int> pages;
  const size_t sheets = PdfPageSizes(pdf).size();
  for (size_t sheet = 1; sheet <= sheets; ++sheet)
    pages.push_back(BarLengthMm(RenderPdfPage(pdf, int(sheet), kRenderDpi)) / 10);
  return pages;
}

}  // namespace

// OnPrint comes after its page is on the sheet and before the next sheet is
// started; while the job runs the engine is printing under its own cursor.
TEST_F(PrintTest, ThreePagesGoOnThreeSheetsOfOneJob) {
  ASSERT_TRUE(PdfToolsInstalled());
  PrintProbe* prev = NewRecordedPrev(3);
  struct Seen {
    int page, sheet;
    bool printing;
    TCursor cursor;
  };
  std::vector<Seen> seen;
  prev->OnPrint = TqvPrevPageEvent(nullptr, [&](TObject* sender, int page) {
    EXPECT_EQ(sender, prev);
    seen.push_back({page, Printer()->PageNumber(), prev->Printing(), Screen()->Cursor()});
  });
  prev->Print();
  ASSERT_EQ(seen.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(seen[size_t(i)].page, i + 1);
    EXPECT_EQ(seen[size_t(i)].sheet, i + 1);
    EXPECT_TRUE(seen[size_t(i)].printing);
    EXPECT_EQ(seen[size_t(i)].cursor, crHourGlass);
  }
  EXPECT_FALSE(prev->Printing());
  EXPECT_FALSE(Printer()->Printing());
  EXPECT_EQ(Screen()->Cursor(), crDefault);
  EXPECT_EQ(jobs_.OnlySidecar()["pages"].toInt(), 3);
  EXPECT_EQ(PagesOnSheets(jobs_.OnlyPdf()), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(messages_.empty());
}

struct RangeCase {
  int from;
  int to;
  std::vector<int> pages;

  friend void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.from << " to " << c.to; }
};

class PrintRangeTest : public PrintTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(PrintRangeTest, RangeIsOrderedAndCutToTheDocument) {
  ASSERT_TRUE(PdfToolsInstalled());
  PrintProbe* prev = NewRecordedPrev(3);
  prev->SetPrintRange(GetParam().from, GetParam().to);
  std::vector<int> printed;
  prev->OnPrint = TqvPrevPageEvent(nullptr, [&](TObject*, int page) { printed.push_back(page); });
  prev->Print();
  EXPECT_EQ(printed, GetParam().pages);
  EXPECT_EQ(PagesOnSheets(jobs_.OnlyPdf()), GetParam().pages);
  EXPECT_EQ(prev->PrintFrom(), GetParam().from) << "Print keeps the range";
  EXPECT_EQ(prev->PrintTo(), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(OnThreePages, PrintRangeTest,
                         testing::Values(RangeCase{0, 0, {1, 2, 3}}, RangeCase{3, 1, {1, 2, 3}},
                                         RangeCase{2, 9, {2, 3}}, RangeCase{0, 2, {1, 2}},
                                         RangeCase{5, 7, {3}}, RangeCase{2, 2, {2}},
                                         RangeCase{-4, -1, {1, 2, 3}}),
                         [](const auto& info) {
                           return CaseName(info.param.from, "to", info.param.to);
                         });

// A document as long as page numbers go: every page is drawn from page 1.
class LongestDocument : public PrintProbe {
 public:
  using PrintProbe::PrintProbe;
  void SetPageCount(int count) { FPageCount = count; }
  TMetafile* RenderPage(int) override { return PrintProbe::RenderPage(1); }
};

class PrintLastPagesTest : public PrintTest, public testing::WithParamInterface<RangeCase> {};

// The loop runs To - From + 1 times also when To is the largest page number.
TEST_P(PrintLastPagesTest, EndAtTheLargestPageNumber) {
  auto* prev = new LongestDocument(&form_);
  prev->BeginDoc();
  prev->EndDoc();
  prev->SetPageCount(INT_MAX);
  prev->SetPrintRange(GetParam().from, GetParam().to);
  std::vector<int> printed;
  prev->OnPrint = TqvPrevPageEvent(nullptr, [&](TObject*, int page) {
    printed.push_back(page);
    if (printed.size() > GetParam().pages.size()) throw EInvalidOperation("past the range");
  });
  prev->Print();
  EXPECT_EQ(printed, GetParam().pages);
  EXPECT_EQ(jobs_.OnlySidecar()["pages"].toInt(), int(GetParam().pages.size()));
}

INSTANTIATE_TEST_SUITE_P(LargestPageNumber, PrintLastPagesTest,
                         testing::Values(RangeCase{INT_MAX, INT_MAX, {INT_MAX}},
                                         RangeCase{INT_MAX, INT_MAX - 1, {INT_MAX - 1, INT_MAX}}));

struct RefusalCase {
  const char* name;
  const char* printers;
  bool recorded;
  const char* text;
  const char* caption;
  int flags;
};

class PrintRefusalTest : public PrintTest, public testing::WithParamInterface<RefusalCase> {};

// The drawing-code message comes first, with or without a printer; the
// printer message only after a recording.
TEST_P(PrintRefusalTest, NoJobIsStarted) {
  const RefusalCase& c = GetParam();
  UsePrinters(c.printers);
  auto* prev = c.recorded ? NewRecordedPrev(1) : new PrintProbe(&form_);
  int printed = 0;
  prev->OnPrint = TqvPrevPageEvent(nullptr, [&](TObject*, int) { ++printed; });
  prev->Print();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].text, c.text);
  EXPECT_EQ(messages_[0].caption, c.caption);
  EXPECT_EQ(messages_[0].flags, c.flags);
  EXPECT_EQ(printed, 0);
  EXPECT_TRUE(jobs_.Files().isEmpty());
  EXPECT_FALSE(prev->Printing());
}

INSTANTIATE_TEST_SUITE_P(
    Messages, PrintRefusalTest,
    testing::Values(RefusalCase{"NothingRecorded", "two-printers.json", false,
                                "Canvasへの描画コードが見つかりません．　　",
                                "印刷プレビュー制御コンポーネント", MB_ICONWARNING},
                    RefusalCase{"NothingRecordedNoPrinter", "none.json", false,
                                "Canvasへの描画コードが見つかりません．　　",
                                "印刷プレビュー制御コンポーネント", MB_ICONWARNING},
                    RefusalCase{"NoPrinter", "none.json", true,
                                "プリンタがインストールされていないので印刷できません．　　",
                                " 印刷", MB_ICONINFORMATION}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

struct TitleCase {
  const char* name;
  const char* title;
  const char* jobTitle;
};

class PrintTitleTest : public PrintTest, public testing::WithParamInterface<TitleCase> {
 protected:
  void TearDown() override {
    Application()->SetTitle(applicationTitle_);
    PrintTest::TearDown();
  }
  std::string applicationTitle_ = Application()->Title();
};

TEST_P(PrintTitleTest, JobIsNamedByTitleElseByTheApplication) {
  Application()->SetTitle("Zelkova");
  PrintProbe* prev = NewRecordedPrev(1);
  prev->SetTitle(GetParam().title);
  prev->Print();
  EXPECT_EQ(jobs_.OnlySidecar()["title"].toString().toStdString(), GetParam().jobTitle);
}

INSTANTIATE_TEST_SUITE_P(Titles, PrintTitleTest,
                         testing::Values(TitleCase{"Empty", "", "Zelkova印刷"},
                                         TitleCase{"Given", "見積書", "見積書"}),
                         [](const testing::TestParamInfo<TitleCase>& info) {
                           return info.param.name;
                         });

// The job ends with the sheets sent so far; the engine's printing state and
// the cursor come back and the error reaches the caller.
TEST_F(PrintTest, FailingOnPrintEndsTheJob) {
  PrintProbe* prev = NewRecordedPrev(3);
  prev->OnPrint = TqvPrevPageEvent(nullptr, [](TObject*, int page) {
    if (page == 2) throw EInvalidOperation("stop");
  });
  EXPECT_THROW(prev->Print(), EInvalidOperation);
  EXPECT_FALSE(prev->Printing());
  EXPECT_FALSE(Printer()->Printing());
  EXPECT_EQ(Screen()->Cursor(), crDefault);
  EXPECT_EQ(jobs_.OnlySidecar()["pages"].toInt(), 2);
  prev->OnPrint = {};
  prev->Print();
  EXPECT_EQ(jobs_.Files().size(), 4) << "a second job goes through";
}

// On paper a page has no background: no paper colour, no OnNoPrintDraw; the
// view afterwards has both again.
TEST_F(PrintTest, PrintedPagesCarryNoBackground) {
  ASSERT_TRUE(PdfToolsInstalled());
  PrintProbe* prev = NewRecordedPrev(1);
  prev->SetPaperColor(clYellow);
  int noPrintDraws = 0;
  prev->OnNoPrintDraw = TqvPrevPageEvent(nullptr, [&](TObject*, int) { ++noPrintDraws; });
  prev->Print();
  EXPECT_EQ(noPrintDraws, 0);
  const QImage sheet = RenderPdfPage(jobs_.OnlyPdf(), 1, kRenderDpi);
  ASSERT_FALSE(sheet.isNull());
  EXPECT_EQ(qGray(sheet.pixel(100 * 5, 150 * 5)), 255);
  prev->RenderPage(1);
  EXPECT_EQ(noPrintDraws, 1);
}

// A descendant may record its document only when it is needed.
class RecordingOnDemand : public PrintProbe {
 public:
  using PrintProbe::PrintProbe;
  bool MakeDocument() override {
    ++calls;
    BeginDoc();
    NewPage();
    EndDoc();
    return true;
  }
  int calls = 0;
};

TEST_F(PrintTest, PrintWithoutAWindowAsksForTheDocument) {
  auto* prev = new RecordingOnDemand(&form_);
  prev->Print();
  EXPECT_EQ(prev->calls, 1);
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(jobs_.OnlySidecar()["pages"].toInt(), 2);
}

// The printer's canvas is left in MM_TEXT for whoever draws on it next.
TEST_F(PrintTest, PrinterCanvasIsBackInTextModeAfterTheJob) {
  PrintProbe* prev = NewRecordedPrev(1);
  prev->Print();
  EXPECT_EQ(GetMapMode(Printer()->Canvas()->Handle()), MM_TEXT);
}
