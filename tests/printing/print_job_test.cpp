// Print jobs on virtual printers: the PDF each job leaves in the job folder
// (read back with poppler's tools), its sidecar, and the job operations'
// refusals. The printers of data/job-printers.json are small (72 dpi and
// 144 x 72 dpi) so that pages render at printer pixels.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>
#include <ostream>

#include "platform/classes/exceptions.h"
#include "platform/graphics/drawing_functions.h"
#include "platform/printing/devmode.h"
#include "platform/printing/printer.h"
#include "platform/printing/winspool.h"
#include "tests/graphics/pixel_surface.h"
#include "tests/printing/pdf_pages.h"
#include "tests/printing/printer_env.h"

namespace {

constexpr int kBlackBelow = 128;

bool IsBlack(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < kBlackBelow; }

// Makes the printer named Name current and merges a change into its block.
void UsePrinter(const std::string& name, const std::function<void(DEVMODEA&)>& change = {}) {
  const std::vector<std::string>& names = Printer()->Printers();
  Printer()->SetPrinterIndex(int(std::find(names.begin(), names.end(), name) - names.begin()));
  char device[512], driver[512], port[512];
  HGLOBAL block = nullptr;
  Printer()->GetPrinter(device, driver, port, block);
  if (!change) return;
  auto* mode = static_cast<DEVMODEA*>(GlobalLock(block));
  mode->dmFields = 0;
  change(*mode);
  DocumentPropertiesA(nullptr, nullptr, device, mode, mode, DM_IN_BUFFER | DM_OUT_BUFFER);
  GlobalUnlock(block);
}

void Landscape(DEVMODEA& mode) {
  mode.dmFields |= DM_ORIENTATION;
  mode.dmOrientation = DMORIENT_LANDSCAPE;
}

void FillBlack(int left, int top, int right, int bottom) {
  Printer()->Canvas()->Brush()->SetColor(clBlack);
  Printer()->Canvas()->FillRect(TRect(left, top, right, bottom));
}

// Runs a job of Pages sheets; Draw is called on each sheet with its number.
void PrintPages(
    const std::string& title, int pages, const std::function<void(int)>& draw = [](int) {}) {
  Printer()->SetTitle(title);
  Printer()->BeginDoc();
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) Printer()->NewPage();
    draw(page);
  }
  Printer()->EndDoc();
}

class PrintJob : public ::testing::Test {
 protected:
  PrintJob() : printers_(SourcePath("tests/printing/data/job-printers.json")) {
    setenv("ZELKOVA_JOB_DIR", JobFolder().c_str(), 1);
  }
  ~PrintJob() override { unsetenv("ZELKOVA_JOB_DIR"); }

  std::string JobFolder() const { return jobs_.filePath("jobs").toStdString(); }
  std::string JobFile(const std::string& name) const { return JobFolder() + "/" + name; }
  QStringList JobFiles() const { return QDir(jobs_.filePath("jobs")).entryList(QDir::Files); }

  QJsonObject Sidecar(const std::string& name) const {
    QFile file(QString::fromStdString(JobFile(name)));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
  }

 private:
  ScopedPrinters printers_;
  QTemporaryDir jobs_;
};

TEST_F(PrintJob, EverySheetBecomesAPageOfThePhysicalPaper) {
  if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler-utils are not installed";
  PrintPages("Three", 3, [](int page) { FillBlack(0, 0, page * 10, 10); });

  const std::vector<QSizeF> sizes = PdfPageSizes(JobFile("Sheet Printer - Three.pdf"));
  ASSERT_EQ(sizes.size(), 3u);
  for (const QSizeF& size : sizes) {
    EXPECT_NEAR(size.width(), 420, 0.5);
    EXPECT_NEAR(size.height(), 595, 0.5);
  }
  EXPECT_EQ(Sidecar("Sheet Printer - Three.json")["pages"].toInt(), 3);
  // Each page holds its own drawing: page 3's bar is 30 pixels long.
  const QImage third = RenderPdfPage(JobFile("Sheet Printer - Three.pdf"), 3, 72);
  ASSERT_FALSE(third.isNull());
  EXPECT_TRUE(IsBlack(third, 10 + 29, 20 + 5));
  EXPECT_FALSE(IsBlack(third, 10 + 30, 20 + 5));
}

struct Placement {
  const char* printer;
  bool landscape;
  int renderDpi;
  QSize sheet;         // at the render resolution
  QRect expected;      // where printer pixels (50, 30)-(70, 40) land, at the render resolution
  QPoint marginPixel;  // a pixel of the unprintable margin
};

void PrintTo(const Placement& c, std::ostream* out) {
  *out << c.printer << (c.landscape ? " landscape" : " portrait");
}

class PrintJobPlacement : public PrintJob, public ::testing::WithParamInterface<Placement> {};

// Printer pixel (x, y) is (x + PHYSICALOFFSETX, y + PHYSICALOFFSETY) on the
// sheet; nothing reaches the unprintable margin.
TEST_P(PrintJobPlacement, PrinterPixelsStartAtThePrintableArea) {
  if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler-utils are not installed";
  const Placement& c = GetParam();
  UsePrinter(c.printer, c.landscape ? Landscape : std::function<void(DEVMODEA&)>());
  EXPECT_EQ(Printer()->Orientation(), c.landscape ? poLandscape : poPortrait);
  PrintPages("Placement", 1, [](int) {
    FillBlack(50, 30, 70, 40);
    FillBlack(-100, -100, 0, 0);
  });

  const QImage page =
      RenderPdfPage(JobFile(std::string(c.printer) + " - Placement.pdf"), 1, c.renderDpi);
  ASSERT_FALSE(page.isNull());
  EXPECT_NEAR(page.width(), c.sheet.width(), 1);
  EXPECT_NEAR(page.height(), c.sheet.height(), 1);
  const QRect& r = c.expected;
  EXPECT_TRUE(IsBlack(page, r.left(), r.top()));
  EXPECT_TRUE(IsBlack(page, r.right(), r.bottom()));
  EXPECT_FALSE(IsBlack(page, r.left() - 1, r.top()));
  EXPECT_FALSE(IsBlack(page, r.left(), r.top() - 1));
  EXPECT_FALSE(IsBlack(page, r.right() + 1, r.bottom()));
  EXPECT_FALSE(IsBlack(page, r.right(), r.bottom() + 1));
  EXPECT_FALSE(IsBlack(page, c.marginPixel.x(), c.marginPixel.y()));
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, PrintJobPlacement,
    ::testing::Values(
        // A5 with margins left 10, top 20, right 30, bottom 40.
        Placement{"Sheet Printer", false, 72, {420, 595}, {60, 50, 20, 10}, {5, 15}},
        // Landscape: the sheet's bottom margin is the page's left one, its left
        // margin the page's top one.
        Placement{"Sheet Printer", true, 72, {595, 420}, {90, 40, 20, 10}, {35, 5}},
        // 144 dpi across, 72 down, rendered at 72: x pixels count half.
        Placement{"Wide Dots", false, 72, {420, 595}, {33, 38, 10, 10}, {7, 7}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(PrintJob, LandscapeMetricsComeFromTheDeviceMode) {
  UsePrinter("Sheet Printer", Landscape);
  EXPECT_EQ(Printer()->PageWidth(), 595 - 40 - 20);
  EXPECT_EQ(Printer()->PageHeight(), 420 - 10 - 30);
  UsePrinter("Sheet Printer", [](DEVMODEA& mode) {
    mode.dmFields = DM_ORIENTATION;
    mode.dmOrientation = DMORIENT_PORTRAIT;
  });
  EXPECT_EQ(Printer()->Orientation(), poPortrait);
  EXPECT_EQ(Printer()->PageWidth(), 420 - 10 - 30);
}

// A frame goes into the PDF as one stroked rectangle; it covers the pixels
// its four bands cover on an image, for odd and even pen widths.
TEST_F(PrintJob, FrameCoversThePixelsOfItsBandsOnAnImage) {
  if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler-utils are not installed";
  UsePrinter("Sheet Printer");
  const int widths[] = {1, 2, 3, 4};
  const auto frame = [&](TCanvas& canvas, int page) {
    canvas.Pen()->SetWidth(widths[page - 1]);
    canvas.Brush()->SetStyle(bsClear);
    canvas.Rectangle(50, 30, 150, 100);
  };
  PrintPages("Frames", 4, [&](int page) { frame(*Printer()->Canvas(), page); });
  for (int page = 1; page <= 4; ++page) {
    SCOPED_TRACE("pen width " + std::to_string(widths[page - 1]));
    const QImage sheet = RenderPdfPage(JobFile("Sheet Printer - Frames.pdf"), page, 72);
    ASSERT_FALSE(sheet.isNull());
    PixelSurface image(200, 150);
    TCanvas canvas(image.dc());
    frame(canvas, page);
    int differing = 0;
    // Printer pixel (x, y) is (x + 10, y + 20) on the sheet.
    for (int y = 0; y < 150; ++y)
      for (int x = 0; x < 200; ++x)
        if (IsBlack(sheet, x + 10, y + 20) == image.IsWhite(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
  }
}

// The engine's printer mapping: 0.1 mm over the whole sheet, viewport origin
// at minus the unprintable margin, so logical 0 is the sheet's edge.
TEST_F(PrintJob, SheetMappingOnTheCanvasPlacesTenthsOfAMillimetre) {
  if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler-utils are not installed";
  PrintPages("Mapped", 1, [](int) {
    HDC dc = Printer()->Canvas()->Handle();
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 1481, 2099, nullptr);  // 420 x 595 px at 72 dpi in 0.1 mm
    SetViewportExtEx(dc, 420, 595, nullptr);
    SetViewportOrgEx(dc, -GetDeviceCaps(dc, PHYSICALOFFSETX), -GetDeviceCaps(dc, PHYSICALOFFSETY),
                     nullptr);
    FillBlack(254, 254, 508, 508);  // 1 to 2 inches from the sheet's corner
  });
  const QImage page = RenderPdfPage(JobFile("Sheet Printer - Mapped.pdf"), 1, 72);
  ASSERT_FALSE(page.isNull());
  EXPECT_TRUE(IsBlack(page, 73, 73));
  EXPECT_TRUE(IsBlack(page, 142, 142));
  EXPECT_FALSE(IsBlack(page, 70, 73));
  EXPECT_FALSE(IsBlack(page, 146, 142));
}

// Every sheet starts from the initial drawing state, and the canvas selects
// its brush anew: a brush set on sheet 1 still fills on sheet 2.
TEST_F(PrintJob, CanvasToolsReachEverySheet) {
  if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler-utils are not installed";
  TCanvas* canvas = Printer()->Canvas();
  Printer()->SetTitle("Tools");
  Printer()->BeginDoc();
  canvas->Brush()->SetColor(clBlack);
  canvas->FillRect(TRect(0, 0, 10, 10));
  SetMapMode(canvas->Handle(), MM_ANISOTROPIC);
  Printer()->NewPage();
  EXPECT_EQ(Printer()->Canvas(), canvas);
  EXPECT_EQ(GetMapMode(canvas->Handle()), MM_TEXT);
  canvas->FillRect(TRect(20, 20, 30, 30));
  Printer()->EndDoc();

  const QImage second = RenderPdfPage(JobFile("Sheet Printer - Tools.pdf"), 2, 72);
  ASSERT_FALSE(second.isNull());
  EXPECT_TRUE(IsBlack(second, 10 + 25, 20 + 25));
}

TEST_F(PrintJob, SidecarHoldsTheDeviceModeUsed) {
  UsePrinter("Sheet Printer", [](DEVMODEA& mode) {
    Landscape(mode);
    mode.dmFields |= DM_PAPERSIZE | DM_COPIES | DM_DEFAULTSOURCE;
    mode.dmPaperSize = DMPAPER_A4;
    mode.dmCopies = 3;
    mode.dmDefaultSource = DMBIN_MANUAL;
  });
  PrintPages("Settings", 2);
  const QJsonObject sidecar = Sidecar("Sheet Printer - Settings.json");
  EXPECT_EQ(sidecar["printer"].toString(), "Sheet Printer");
  EXPECT_EQ(sidecar["title"].toString(), "Settings");
  EXPECT_EQ(sidecar["pages"].toInt(), 2);
  EXPECT_EQ(sidecar["paper"].toInt(), DMPAPER_A4);
  EXPECT_EQ(sidecar["paperName"].toString(), "A4");
  EXPECT_EQ(sidecar["orientation"].toInt(), DMORIENT_LANDSCAPE);
  EXPECT_EQ(sidecar["copies"].toInt(), 3);
  EXPECT_EQ(sidecar["bin"].toInt(), DMBIN_MANUAL);
  EXPECT_EQ(sidecar["binName"].toString(), "Manual");
}

struct UncheckedModeCase {
  const char* name;
  std::function<void(DEVMODEA&)> change;  // made in the printer object's block, unmerged
  int orientation, copies, pageWidth;
};

class PrintJobUncheckedMode : public PrintJob,
                              public ::testing::WithParamInterface<UncheckedModeCase> {};

// The job and the device context take what the driver accepts of the block
// and its default for the rest: a block whose sizes are not the driver's is
// refused whole.
TEST_P(PrintJobUncheckedMode, OnlyWhatTheDriverAcceptsReachesTheJob) {
  UsePrinter("Sheet Printer");
  char device[512], driver[512], port[512];
  HGLOBAL block = nullptr;
  Printer()->GetPrinter(device, driver, port, block);
  auto* mode = static_cast<DEVMODEA*>(GlobalLock(block));
  mode->dmFields = 0xFFFFFFFF;
  mode->dmOrientation = DMORIENT_LANDSCAPE;
  mode->dmCopies = 32767;
  mode->dmDuplex = -3;
  mode->dmColor = 9;
  GetParam().change(*mode);
  GlobalUnlock(block);

  EXPECT_EQ(Printer()->PageWidth(), GetParam().pageWidth);
  PrintPages("Unchecked", 1);
  const QJsonObject sidecar = Sidecar("Sheet Printer - Unchecked.json");
  EXPECT_EQ(sidecar["orientation"].toInt(), GetParam().orientation);
  EXPECT_EQ(sidecar["copies"].toInt(), GetParam().copies);
  EXPECT_EQ(sidecar["duplex"].toInt(), DMDUP_SIMPLEX);
  EXPECT_EQ(sidecar["color"].toInt(), DMCOLOR_MONOCHROME);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, PrintJobUncheckedMode,
    ::testing::Values(
        UncheckedModeCase{"SizeLies", [](DEVMODEA& m) { m.dmSize = 100; }, 1, 1, 380},
        UncheckedModeCase{"DriverExtraLies", [](DEVMODEA& m) { m.dmDriverExtra = 8; }, 1, 1, 380},
        UncheckedModeCase{"CopiesBelowOne", [](DEVMODEA& m) { m.dmCopies = -7; }, 2, 1, 535},
        UncheckedModeCase{"CopiesAccepted", [](DEVMODEA& m) { m.dmCopies = 4; }, 2, 4, 535}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintJob, TitleIsTheJobsNameAtBeginDoc) {
  Printer()->SetTitle("First");
  Printer()->BeginDoc();
  Printer()->SetTitle("Second");
  Printer()->EndDoc();
  EXPECT_EQ(JobFiles(), (QStringList{"Sheet Printer - First.json", "Sheet Printer - First.pdf"}));
}

TEST_F(PrintJob, HostileTitleStaysInTheJobFolder) {
  PrintPages("../../escape/x", 1);
  EXPECT_EQ(JobFiles(), (QStringList{"Sheet Printer - .._.._escape_x.json",
                                     "Sheet Printer - .._.._escape_x.pdf"}));
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(JobFolder() + "/../../escape")));
}

TEST_F(PrintJob, SameTitleTwiceGetsANumberedName) {
  PrintPages("Again", 1);
  PrintPages("Again", 1);
  EXPECT_EQ(JobFiles(),
            (QStringList{"Sheet Printer - Again (2).json", "Sheet Printer - Again (2).pdf",
                         "Sheet Printer - Again.json", "Sheet Printer - Again.pdf"}));
}

TEST_F(PrintJob, StateFollowsTheJob) {
  EXPECT_FALSE(Printer()->Printing());
  Printer()->BeginDoc();
  EXPECT_TRUE(Printer()->Printing());
  EXPECT_EQ(Printer()->PageNumber(), 1);
  Printer()->NewPage();
  EXPECT_EQ(Printer()->PageNumber(), 2);
  EXPECT_THROW(Printer()->BeginDoc(), EPrinter);
  EXPECT_TRUE(Printer()->Printing());
  Printer()->Abort();
  EXPECT_FALSE(Printer()->Printing());
  EXPECT_TRUE(Printer()->Aborted());
  EXPECT_TRUE(JobFiles().isEmpty());
  PrintPages("After", 1);
  EXPECT_FALSE(Printer()->Aborted());
  EXPECT_EQ(JobFiles().size(), 2);
}

struct Refusal {
  const char* operation;
  std::function<void()> run;
};

class PrintJobOutsideAJob : public PrintJob, public ::testing::WithParamInterface<Refusal> {};

// Checked after a finished job, so that a sheet left open by it shows.
TEST_P(PrintJobOutsideAJob, Raises) {
  PrintPages("Done", 1, [](int) { FillBlack(0, 0, 5, 5); });
  EXPECT_THROW(GetParam().run(), EPrinter);
  EXPECT_FALSE(Printer()->Printing());
}

INSTANTIATE_TEST_SUITE_P(
    Operations, PrintJobOutsideAJob,
    ::testing::Values(Refusal{"NewPage", [] { Printer()->NewPage(); }},
                      Refusal{"EndDoc", [] { Printer()->EndDoc(); }},
                      Refusal{"Abort", [] { Printer()->Abort(); }},
                      Refusal{"FillRect", [] { FillBlack(0, 0, 5, 5); }},
                      Refusal{"LineTo", [] { Printer()->Canvas()->LineTo(5, 5); }},
                      Refusal{"TextOut", [] { Printer()->Canvas()->TextOut(0, 0, "x"); }}),
    [](const auto& info) { return std::string(info.param.operation); });

TEST_F(PrintJob, CanvasOutsideAJobMeasuresAndFollowsThePrinter) {
  TCanvas* canvas = Printer()->Canvas();
  EXPECT_GT(canvas->TextWidth("Zelkova"), 0);
  EXPECT_EQ(GetDeviceCaps(canvas->Handle(), HORZRES), 380);
  UsePrinter("Wide Dots");
  EXPECT_EQ(Printer()->Canvas(), canvas);
  EXPECT_EQ(GetDeviceCaps(canvas->Handle(), LOGPIXELSX), 144);
}

TEST(PrintJobWithoutPrinter, BeginDocRaises) {
  ScopedPrinters printers("none.json");
  EXPECT_THROW(Printer()->BeginDoc(), EPrinter);
  EXPECT_FALSE(Printer()->Printing());
}

}  // namespace
