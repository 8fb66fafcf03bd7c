// Print jobs on the CUPS back end as the printer receives them: the test
// scheduler's IPP Everywhere queue prints to ippeveprinter, which keeps each
// document with its job attributes (test_scheduler.h). Skipped where the
// scheduler cannot run.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "platform/classes/exceptions.h"
#include "platform/printing/cups/cups_scheduler.h"
#include "platform/printing/devmode.h"
#include "platform/printing/printer.h"
#include "platform/printing/winspool.h"
#include "tests/printing/pdf_pages.h"
#include "tests/printing/silencing_proxy.h"
#include "tests/printing/test_scheduler.h"

namespace {

constexpr int kRenderDpi = 127;  // 5 pixels per millimetre

struct IppDeleter {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppMessage = std::unique_ptr<ipp_t, IppDeleter>;

// A job the scheduler did not take fails with Reason, and its document is
// kept in the user's folder of kept jobs, named in the message.
void ExpectRefusedAndKept(const EPrinter& error, const std::string& reason) {
  const std::string keptAs = reason + "; the document is kept as ";
  ASSERT_EQ(error.Message().substr(0, keptAs.size()), keptAs) << error.Message();
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(error.Message().substr(keptAs.size()))))
      << error.Message();
}

class CupsJob : public testing::Test {
 protected:
  void SetUp() override {
    if (const std::string missing = TestSchedulerMissing(); !missing.empty())
      GTEST_SKIP() << missing;
    client_.emplace();
  }

  // Makes the named printer current.
  static void Select(const std::string& name) {
    const std::vector<std::string>& printers = Printer()->Printers();
    const auto found = std::find(printers.begin(), printers.end(), name);
    ASSERT_NE(found, printers.end()) << name;
    Printer()->SetPrinterIndex(int(found - printers.begin()));
  }

  // Edits the printer object's device mode and lets the driver merge it.
  static void EditDeviceMode(const std::function<void(DEVMODEA&)>& edit) {
    char device[512], driver[512], port[512];
    HGLOBAL block = nullptr;
    Printer()->GetPrinter(device, driver, port, block);
    auto* mode = static_cast<DEVMODEA*>(GlobalLock(block));
    edit(*mode);
    EXPECT_EQ(
        DocumentPropertiesA(nullptr, nullptr, device, mode, mode, DM_IN_BUFFER | DM_OUT_BUFFER),
        IDOK);
    GlobalUnlock(block);
  }

  static DEVMODEA DeviceMode() {
    char device[512], driver[512], port[512];
    HGLOBAL block = nullptr;
    Printer()->GetPrinter(device, driver, port, block);
    DEVMODEA mode = *static_cast<DEVMODEA*>(GlobalLock(block));
    GlobalUnlock(block);
    return mode;
  }

  // Prints one sheet with a 10 mm square at each of the sheet positions (in
  // millimetres from the sheet's top-left corner as the page is held).
  static void PrintSquares(const std::string& title, const std::vector<QPoint>& cornersMm) {
    HDC dc = Printer()->Handle();
    const int dpiX = GetDeviceCaps(dc, LOGPIXELSX), dpiY = GetDeviceCaps(dc, LOGPIXELSY);
    const int offsetX = GetDeviceCaps(dc, PHYSICALOFFSETX);
    const int offsetY = GetDeviceCaps(dc, PHYSICALOFFSETY);
    auto x = [&](int mm) { return int(mm * dpiX / 25.4 + 0.5) - offsetX; };
    auto y = [&](int mm) { return int(mm * dpiY / 25.4 + 0.5) - offsetY; };
    Printer()->SetTitle(title);
    Printer()->BeginDoc();
    TCanvas* canvas = Printer()->Canvas();
    canvas->Brush()->SetColor(clBlack);
    for (const QPoint& corner : cornersMm)
      canvas->FillRect({x(corner.x()), y(corner.y()), x(corner.x() + 10), y(corner.y() + 10)});
    Printer()->EndDoc();
  }

  // The scheduler's attributes of the job named Title; null when none.
  static IppMessage SchedulerJob(const std::string& title) {
    HttpConnection http = ConnectScheduler();
    if (!http) return nullptr;
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(http.get(), &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    int id = 0;
    for (int i = 0; i < count; ++i)
      if (jobs[i].title && title == jobs[i].title) id = jobs[i].id;
    cupsFreeJobs(count, jobs);
    if (!id) return nullptr;
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const std::string uri = "ipp://localhost/jobs/" + std::to_string(id);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    return IppMessage(cupsDoRequest(http.get(), request, "/"));
  }

  std::optional<TestCupsClient> client_;
};

int Number(ipp_t* job, const char* name) {
  ipp_attribute_t* attr = job ? ippFindAttribute(job, name, IPP_TAG_ZERO) : nullptr;
  return attr ? ippGetInteger(attr, 0) : -1;
}

// The attribute's value as CUPS writes it; "(none)" when the job lacks it.
std::string Text(ipp_t* job, const char* name) {
  ipp_attribute_t* attr = job ? ippFindAttribute(job, name, IPP_TAG_ZERO) : nullptr;
  if (!attr) return "(none)";
  char text[1024];
  ippAttributeString(attr, text, sizeof text);
  return text;
}

struct SentJob {
  const char* name;
  int16_t paper;
  int16_t orientation;
  int16_t copies;
  int16_t collate;
  int16_t duplex;
  int16_t quality;
  QSizeF sheetPoints;  // the PDF page the printer receives
  QPointF firstMm;     // where the squares' centres land on the sheet as
  QPointF secondMm;    // rendered, the page's rotation applied
  const char* mediaSize;
  const char* sides;
  const char* collation;
  const char* printQuality;
};

void PrintTo(const SentJob& job, std::ostream* out) { *out << job.name; }

class CupsJobSettings : public CupsJob, public testing::WithParamInterface<SentJob> {};

}  // namespace

// What the device mode says reaches the printer: paper, copies, sides,
// collation and quality as job attributes, the orientation as the scheduler
// took it, the title as the job's name; the printer gets one PDF page of the
// paper's size with the squares at their millimetre positions. A landscape
// page comes as it was drawn, turned onto the portrait sheet so that its top
// lies along the sheet's left edge (as the driver's metrics have it).
TEST_P(CupsJobSettings, PrinterReceivesThePageAndTheDeviceModesSettings) {
  if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler-utils is not installed";
  const SentJob& sent = GetParam();
  Select(kTestQueue);
  EditDeviceMode([&](DEVMODEA& mode) {
    mode.dmFields =
        DM_PAPERSIZE | DM_ORIENTATION | DM_COPIES | DM_COLLATE | DM_DUPLEX | DM_PRINTQUALITY;
    mode.dmPaperSize = sent.paper;
    mode.dmOrientation = sent.orientation;
    mode.dmCopies = sent.copies;
    mode.dmCollate = sent.collate;
    mode.dmDuplex = sent.duplex;
    mode.dmPrintQuality = sent.quality;
  });
  const std::string title = UniqueName(std::string("Invoice; rm -rf ~ $(id) ") + sent.name);
  PrintSquares(title, {{20, 20}, {120, 150}});

  const std::optional<ReceivedJob> job = WaitForReceivedJob(title);
  ASSERT_TRUE(job) << "the printer received no job named " << title;
  EXPECT_NE(job->Attribute("MEDIA_COL").find(sent.mediaSize), std::string::npos)
      << job->Attribute("MEDIA_COL");
  EXPECT_EQ(job->Attribute("COPIES"), std::to_string(sent.copies));
  EXPECT_EQ(job->Attribute("SIDES"), sent.sides);
  EXPECT_EQ(job->Attribute("MULTIPLE_DOCUMENT_HANDLING"), sent.collation);
  EXPECT_EQ(job->Attribute("PRINT_QUALITY"), sent.printQuality);
  EXPECT_EQ(Number(SchedulerJob(title).get(), "orientation-requested"),
            sent.orientation == DMORIENT_LANDSCAPE ? 4 : 3);

  // The page comes once; two-sided copies may add a blank back, and a
  // face-up output bin reverses the order.
  const std::vector<QSizeF> pages = PdfPageSizes(job->pdf);
  std::vector<int> inked;
  QImage sheet;
  for (int page = 1; page <= int(pages.size()); ++page) {
    QImage rendering = RenderPdfPage(job->pdf, page, kRenderDpi);
    if (InkCentreMm(rendering, {0, 0, 300, 300}) == QPointF(-1, -1)) continue;
    inked.push_back(page);
    sheet = rendering;
  }
  ASSERT_EQ(inked.size(), 1u) << pages.size() << " pages";
  EXPECT_NEAR(pages[size_t(inked[0] - 1)].width(), sent.sheetPoints.width(), 1);
  EXPECT_NEAR(pages[size_t(inked[0] - 1)].height(), sent.sheetPoints.height(), 1);
  for (const QPointF& expected : {sent.firstMm, sent.secondMm}) {
    const QPoint corner = (expected - QPointF(15, 15)).toPoint();
    const QPointF centre = InkCentreMm(sheet, {corner, QSize(30, 30)});
    EXPECT_NEAR(centre.x(), expected.x(), 0.5);
    EXPECT_NEAR(centre.y(), expected.y(), 0.5);
  }
}

INSTANTIATE_TEST_SUITE_P(Jobs, CupsJobSettings,
                         testing::Values(SentJob{"A4",
                                                 DMPAPER_A4,
                                                 DMORIENT_PORTRAIT,
                                                 2,
                                                 DMCOLLATE_TRUE,
                                                 DMDUP_VERTICAL,
                                                 DMRES_HIGH,
                                                 {595.3, 841.9},
                                                 {25, 25},
                                                 {125, 155},
                                                 "x-dimension=21000 y-dimension=29700",
                                                 "two-sided-long-edge",
                                                 "separate-documents-collated-copies",
                                                 "high"},
                                         SentJob{"LetterLandscape",
                                                 DMPAPER_LETTER,
                                                 DMORIENT_LANDSCAPE,
                                                 3,
                                                 DMCOLLATE_FALSE,
                                                 DMDUP_HORIZONTAL,
                                                 DMRES_DRAFT,
                                                 {792, 612},
                                                 {25, 254.4},
                                                 {155, 154.4},
                                                 "x-dimension=21590 y-dimension=27940",
                                                 "two-sided-short-edge",
                                                 "separate-documents-uncollated-copies",
                                                 "draft"}),
                         [](const testing::TestParamInfo<SentJob>& info) {
                           return std::string(info.param.name);
                         });

// An instance and the user's lpoptions defaults are what a queue's device
// mode starts from, so that a job sends them as lp would.
TEST_F(CupsJob, InstanceAndLpoptionsDefaultsAreHonoured) {
  const std::string instance = std::string(kTestQueue) + "/twosided";
  client_->WriteLpoptions(
      "Dest " + std::string(kTestQueue) + " media=A5 copies=2 landscape\n" + "Dest " + instance +
      " sides=two-sided-long-edge print-quality=5 job-priority=77 collate=true\n" + "Default " +
      instance + "\n");
  const std::vector<std::string>& printers = Printer()->Printers();
  ASSERT_NE(std::find(printers.begin(), printers.end(), instance), printers.end());
  EXPECT_EQ(printers[size_t(Printer()->PrinterIndex())], instance) << "the lpoptions default";

  const DEVMODEA twosided = DeviceMode();
  EXPECT_EQ(twosided.dmDuplex, DMDUP_VERTICAL);
  EXPECT_EQ(twosided.dmPaperSize, DMPAPER_A5);
  EXPECT_EQ(twosided.dmCopies, 2);
  EXPECT_EQ(twosided.dmPrintQuality, DMRES_HIGH);
  EXPECT_EQ(twosided.dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(twosided.dmCollate, DMCOLLATE_TRUE);
  const std::string title = UniqueName("Instance");
  PrintSquares(title, {{20, 20}});
  const std::optional<ReceivedJob> job = WaitForReceivedJob(title);
  ASSERT_TRUE(job);
  EXPECT_EQ(job->Attribute("SIDES"), "two-sided-long-edge");
  EXPECT_EQ(job->Attribute("COPIES"), "2");
  EXPECT_EQ(job->Attribute("PRINT_QUALITY"), "high");
  EXPECT_NE(job->Attribute("MEDIA_COL").find("x-dimension=14800 y-dimension=21000"),
            std::string::npos);
  EXPECT_EQ(Number(SchedulerJob(title).get(), "job-priority"), 77)
      << "an option the device mode does not hold goes as the instance has it";

  // The queue itself keeps its own defaults: one-sided, A5, uncollated.
  Select(kTestQueue);
  EXPECT_EQ(DeviceMode().dmDuplex, DMDUP_SIMPLEX);
  EXPECT_EQ(DeviceMode().dmPaperSize, DMPAPER_A5);
  EXPECT_EQ(DeviceMode().dmCollate, DMCOLLATE_FALSE);
}

// lpoptions may name the defaults by the options of the queue's PPD, as
// "lpoptions -o Duplex=DuplexNoTumble" writes them; they count as lp counts
// them.
TEST_F(CupsJob, LpoptionsDefaultsByTheirPpdNamesAreHonoured) {
  client_->WriteLpoptions("Dest " + std::string(kTestQueue) +
                          " Duplex=DuplexNoTumble PageSize=A5 ColorModel=Gray InputSlot=Photo"
                          " cupsPrintQuality=High\n");
  Select(kTestQueue);
  const DEVMODEA mode = DeviceMode();
  EXPECT_EQ(mode.dmDuplex, DMDUP_VERTICAL);
  EXPECT_EQ(mode.dmPaperSize, DMPAPER_A5);
  EXPECT_EQ(mode.dmColor, DMCOLOR_MONOCHROME);
  EXPECT_EQ(mode.dmPrintQuality, DMRES_HIGH);
  const std::string title = UniqueName("PpdNames");
  PrintSquares(title, {{20, 20}});
  const std::optional<ReceivedJob> job = WaitForReceivedJob(title);
  ASSERT_TRUE(job);
  EXPECT_EQ(job->Attribute("SIDES"), "two-sided-long-edge");
  EXPECT_EQ(job->Attribute("PRINT_COLOR_MODE"), "monochrome");
  EXPECT_EQ(job->Attribute("PRINT_QUALITY"), "high");
  EXPECT_NE(job->Attribute("MEDIA_COL").find("x-dimension=14800 y-dimension=21000"),
            std::string::npos)
      << job->Attribute("MEDIA_COL");
  EXPECT_NE(job->Attribute("MEDIA_COL").find("media-source=photo"), std::string::npos)
      << job->Attribute("MEDIA_COL");
}

// The bin chosen in the device mode is the tray the printer takes the paper
// from; automatic selection leaves the tray to the printer, as lp does.
TEST_F(CupsJob, ChosenBinReachesThePrinter) {
  Select(kTestQueue);
  struct BinCase {
    int16_t bin;  // the test printer's photo tray has the first code of its own
    const char* received;
  };
  for (const BinCase& c : {BinCase{int16_t(DMBIN_USER), "media-source=photo"},
                           BinCase{int16_t(DMBIN_AUTO), "(no source)"}}) {
    EditDeviceMode([&c](DEVMODEA& mode) {
      mode.dmFields = DM_DEFAULTSOURCE | DM_PAPERSIZE;
      mode.dmDefaultSource = c.bin;
      mode.dmPaperSize = DMPAPER_A5;
    });
    const std::string title = UniqueName("Bin");
    PrintSquares(title, {{20, 20}});
    const std::optional<ReceivedJob> job = WaitForReceivedJob(title);
    ASSERT_TRUE(job);
    const std::string mediaCol = job->Attribute("MEDIA_COL");
    const size_t source = mediaCol.find("media-source=");
    EXPECT_EQ(source == std::string::npos
                  ? "(no source)"
                  : mediaCol.substr(source, mediaCol.find_first_of(" }", source) - source),
              c.received)
        << mediaCol;
  }
}

// A title in any script reaches the scheduler and the printer as it is; one
// longer than IPP names take is cut at a character, not left to CUPS, which
// cuts within one and leaves the printer with "Untitled".
TEST_F(CupsJob, TitleReachesThePrinterWholeOrCutAtACharacter) {
  Select(kTestQueue);
  std::string longTitle = UniqueName("長い") + " ";
  while (longTitle.size() < 300) longTitle += "請求書";
  std::string cut = longTitle.substr(0, 255);
  while ((static_cast<unsigned char>(longTitle[cut.size()]) & 0xC0) == 0x80) cut.pop_back();
  const std::string plain = UniqueName("請求書 Größe №5 — 😀 'a' $(id)");
  for (const auto& [title, received] : {std::pair{plain, plain}, std::pair{longTitle, cut}}) {
    PrintSquares(title, {{20, 20}});
    const std::optional<ReceivedJob> job = WaitForReceivedJob(received);
    ASSERT_TRUE(job) << "the printer received no job named " << received;
    EXPECT_EQ(Text(SchedulerJob(received).get(), "document-name-supplied"), received);
  }
}

// The filters' options a user keeps in lpoptions go with the job as lp sends
// them; under the other names CUPS takes a device-mode setting by, they do
// not override what the device mode says.
TEST_F(CupsJob, LpoptionsFilterOptionsGoWithTheJobBesideTheDeviceMode) {
  client_->WriteLpoptions("Dest " + std::string(kTestQueue) +
                          " page-border=double outputorder=reverse mirror=true landscape"
                          " collate=true Duplex=DuplexTumble PageSize=A5\n");
  Select(kTestQueue);
  EditDeviceMode([](DEVMODEA& mode) {
    mode.dmFields = DM_ORIENTATION | DM_COLLATE | DM_DUPLEX | DM_PAPERSIZE;
    mode.dmOrientation = DMORIENT_PORTRAIT;
    mode.dmCollate = DMCOLLATE_FALSE;
    mode.dmDuplex = DMDUP_SIMPLEX;
    mode.dmPaperSize = DMPAPER_A4;
  });
  const std::string title = UniqueName("FilterOptions");
  PrintSquares(title, {{20, 20}});
  const std::optional<ReceivedJob> received = WaitForReceivedJob(title);
  ASSERT_TRUE(received);
  const IppMessage job = SchedulerJob(title);
  EXPECT_EQ(Text(job.get(), "page-border"), "double");
  EXPECT_EQ(Text(job.get(), "outputorder"), "reverse");
  EXPECT_EQ(Text(job.get(), "mirror"), "true");
  for (const char* alias : {"landscape", "collate", "Duplex", "PageSize"})
    EXPECT_EQ(Text(job.get(), alias), "(none)") << alias;
  EXPECT_EQ(Text(job.get(), "printer-info"), "(none)") << "a printer attribute of the queue";
  EXPECT_EQ(Number(job.get(), "orientation-requested"), 3);
  EXPECT_EQ(received->Attribute("SIDES"), "one-sided");
  EXPECT_EQ(received->Attribute("MULTIPLE_DOCUMENT_HANDLING"),
            "separate-documents-uncollated-copies");
  EXPECT_NE(received->Attribute("MEDIA_COL").find("x-dimension=21000 y-dimension=29700"),
            std::string::npos)
      << received->Attribute("MEDIA_COL");
}

// A6 comes only borderless from the photo tray of the test printer; a job
// asks for it by a name CUPS takes, so it does not fall back to the default.
TEST_F(CupsJob, BorderlessOnlyPaperReachesThePrinter) {
  Select(kTestQueue);
  EditDeviceMode([](DEVMODEA& mode) {
    mode.dmFields = DM_PAPERSIZE;
    mode.dmPaperSize = DMPAPER_A6;
  });
  const std::string title = UniqueName("A6");
  PrintSquares(title, {{20, 20}});
  const std::optional<ReceivedJob> job = WaitForReceivedJob(title);
  ASSERT_TRUE(job);
  EXPECT_NE(job->Attribute("MEDIA_COL").find("x-dimension=10500 y-dimension=14800"),
            std::string::npos)
      << job->Attribute("MEDIA_COL");
}

TEST_F(CupsJob, RefusalRaisesWithTheSchedulersMessageAndKeepsTheDocument) {
  TestQueue queue("refusing");
  ASSERT_TRUE(queue.Added());
  ASSERT_TRUE(queue.RejectJobs());
  Printer()->Refresh();
  EXPECT_EQ(PrinterStatus(queue.Name()).find("ジョブを受け付けない"),
            std::string("準備完了、").size());
  Select(queue.Name());
  QTemporaryDir temporary;
  const char* oldTemp = std::getenv("TMPDIR");
  const std::string restore = oldTemp ? oldTemp : "";
  setenv("TMPDIR", temporary.path().toUtf8().constData(), 1);
  Printer()->BeginDoc();
  EXPECT_FALSE(QDir(temporary.path()).isEmpty());
  try {
    Printer()->EndDoc();
    ADD_FAILURE() << "EndDoc did not raise";
  } catch (const EPrinter& error) {
    ExpectRefusedAndKept(error, "CUPS did not accept the print job: Destination \"" + queue.Name() +
                                    "\" is not accepting jobs.");
  }
  if (oldTemp)
    setenv("TMPDIR", restore.c_str(), 1);
  else
    unsetenv("TMPDIR");
  EXPECT_FALSE(Printer()->Printing());
  EXPECT_TRUE(QDir(temporary.path()).isEmpty());
}

// A queue the administrator deletes: the job fails with CUPS's own word for
// it, and the printer list follows the scheduler.
TEST_F(CupsJob, DeletedQueueRaisesCupsMessageAndLeavesTheList) {
  TestQueue queue("deleted");
  ASSERT_TRUE(queue.Added());
  Printer()->Refresh();
  Select(queue.Name());
  Printer()->BeginDoc();
  ASSERT_TRUE(queue.Delete());
  try {
    Printer()->EndDoc();
    ADD_FAILURE() << "EndDoc did not raise";
  } catch (const EPrinter& error) {
    ExpectRefusedAndKept(error,
                         "CUPS did not accept the print job: The printer or class does not exist.");
  }
  const std::vector<std::string>& printers = Printer()->Printers();
  EXPECT_EQ(std::find(printers.begin(), printers.end(), queue.Name()), printers.end());
}

TEST_F(CupsJob, SchedulerGoneBeforeEndDocRaises) {
  Select(kTestQueue);
  Printer()->BeginDoc();
  QTemporaryDir empty;
  setenv("CUPS_SERVER", empty.filePath("cups.sock").toUtf8().constData(), 1);
  try {
    Printer()->EndDoc();
    ADD_FAILURE() << "EndDoc did not raise";
  } catch (const EPrinter& error) {
    ExpectRefusedAndKept(error, "The CUPS scheduler does not answer");
  }
  EXPECT_FALSE(Printer()->Printing());
}

// A scheduler that stops answering while the document travels: the job fails
// after one answer wait rather than one for every request that follows (less
// than one and a half from the moment the scheduler falls silent, however
// long the document took to make), saying that the scheduler does not
// answer, and the document is kept. The document either
// fits into the connection's buffers (the answer is what fails to come) or
// does not (its writing is what stalls).
struct SilenceCase {
  const char* name;
  int pages;
};

void PrintTo(const SilenceCase& silence, std::ostream* out) { *out << silence.name; }

class CupsJobSilence : public CupsJob, public testing::WithParamInterface<SilenceCase> {};

TEST_P(CupsJobSilence, SchedulerSilentMidJobFailsAfterOneWait) {
  Select(kTestQueue);
  SilencingProxy proxy(TestSchedulerSocket());
  setenv("CUPS_SERVER", proxy.Path().c_str(), 1);
  Printer()->SetTitle(UniqueName("Silent"));
  Printer()->BeginDoc();
  TCanvas* canvas = Printer()->Canvas();
  for (int page = 0; page < GetParam().pages; ++page) {
    if (page) Printer()->NewPage();
    for (int i = 0; i < 400; ++i) {
      canvas->Brush()->SetColor(TColor((page * 7919 + i * 104729) & 0xFFFFFF));
      canvas->FillRect({i % 40 * 20, i / 40 * 20 + page % 7, i % 40 * 20 + 15, i / 40 * 20 + 15});
    }
  }
  try {
    Printer()->EndDoc();
    ADD_FAILURE() << "EndDoc did not raise";
  } catch (const EPrinter& error) {
    ExpectRefusedAndKept(error, "The CUPS scheduler does not answer");
  }
  EXPECT_TRUE(proxy.Silent());
  EXPECT_LT(proxy.SilentFor(), std::chrono::milliseconds(3 * kJobAnswerWaitMs / 2));
}

INSTANTIATE_TEST_SUITE_P(Documents, CupsJobSilence,
                         testing::Values(SilenceCase{"FittingTheBuffers", 1},
                                         SilenceCase{"StallingTheWrites", 400}),
                         [](const testing::TestParamInfo<SilenceCase>& info) {
                           return std::string(info.param.name);
                         });
