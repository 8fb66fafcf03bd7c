// The CUPS back end's printer list against the test scheduler
// (test_scheduler.h): the IPP Everywhere queue's media, trays and margins,
// queues without a driver description, and the list following the
// scheduler. Skipped where the scheduler cannot run.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/printing/cups/cups_job_options.h"
#include "platform/printing/printer.h"
#include "platform/printing/winspool.h"
#include "tests/printing/test_scheduler.h"

namespace {

struct Metrics {
  int dpiX, width, height, offsetX, offsetY, horzRes, vertRes;
  bool operator==(const Metrics&) const = default;
};

Metrics Read() {
  HDC dc = Printer()->Handle();
  return {GetDeviceCaps(dc, LOGPIXELSX),      GetDeviceCaps(dc, PHYSICALWIDTH),
          GetDeviceCaps(dc, PHYSICALHEIGHT),  GetDeviceCaps(dc, PHYSICALOFFSETX),
          GetDeviceCaps(dc, PHYSICALOFFSETY), GetDeviceCaps(dc, HORZRES),
          GetDeviceCaps(dc, VERTRES)};
}

struct Entry {
  uint16_t code;
  std::string name;
  bool operator==(const Entry&) const = default;
};

// A capability list of Printer as (code, name) pairs.
std::vector<Entry> List(const std::string& printer, WORD names, WORD codes, int width) {
  const int count = DeviceCapabilitiesA(printer.c_str(), nullptr, codes, nullptr, nullptr);
  if (count <= 0) return {};
  std::vector<uint16_t> values(static_cast<size_t>(count));
  std::vector<char> texts(size_t(count) * size_t(width));
  DeviceCapabilitiesA(printer.c_str(), nullptr, codes, reinterpret_cast<char*>(values.data()),
                      nullptr);
  DeviceCapabilitiesA(printer.c_str(), nullptr, names, texts.data(), nullptr);
  std::vector<Entry> entries;
  for (size_t i = 0; i < values.size(); ++i)
    entries.push_back({values[i], std::string(texts.data() + i * size_t(width),
                                              strnlen(texts.data() + i * size_t(width), width))});
  return entries;
}

bool Listed(const std::string& name) {
  const std::vector<std::string>& printers = Printer()->Printers();
  return std::find(printers.begin(), printers.end(), name) != printers.end();
}

void Select(const std::string& name) {
  const std::vector<std::string>& printers = Printer()->Printers();
  const auto found = std::find(printers.begin(), printers.end(), name);
  ASSERT_NE(found, printers.end()) << name;
  Printer()->SetPrinterIndex(int(found - printers.begin()));
}

// Merges a paper code into the printer object's block, in place.
void SelectPaper(int16_t paper) {
  char device[512], driver[512], port[512];
  HGLOBAL block = nullptr;
  Printer()->GetPrinter(device, driver, port, block);
  auto* mode = static_cast<DEVMODEA*>(GlobalLock(block));
  mode->dmFields = DM_PAPERSIZE;
  mode->dmPaperSize = paper;
  EXPECT_EQ(DocumentPropertiesA(nullptr, nullptr, device, mode, mode, DM_IN_BUFFER | DM_OUT_BUFFER),
            IDOK);
  GlobalUnlock(block);
}

class CupsQueue : public testing::Test {
 protected:
  void SetUp() override {
    if (const std::string missing = TestSchedulerMissing(); !missing.empty())
      GTEST_SKIP() << missing;
    client_.emplace();
  }
  std::optional<TestCupsClient> client_;
};

}  // namespace

// The printer's media with their standard names (whatever the locale makes
// of them), its trays by name, its margins exactly, and only the fields a
// job carries.
TEST_F(CupsQueue, IppEverywhereQueueBringsItsMediaTraysAndMargins) {
  Select(kTestQueue);
  char device[512], driver[512], port[512];
  HGLOBAL block = nullptr;
  Printer()->GetPrinter(device, driver, port, block);
  EXPECT_STREQ(driver, "cups");
  EXPECT_EQ(uint32_t(DeviceCapabilitiesA(kTestQueue, nullptr, DC_FIELDS, nullptr, nullptr)),
            kCupsDeviceModeFields);

  const std::vector<Entry> papers = List(kTestQueue, DC_PAPERNAMES, DC_PAPERS, kPaperNameBytes);
  for (const Entry& expected :
       {Entry{uint16_t(DMPAPER_A4), "A4"}, Entry{uint16_t(DMPAPER_LETTER), "Letter"},
        Entry{uint16_t(DMPAPER_LEGAL), "Legal"}, Entry{uint16_t(DMPAPER_A5), "A5"},
        Entry{uint16_t(DMPAPER_ENV_DL), "Envelope DL"}})
    EXPECT_NE(std::find(papers.begin(), papers.end(), expected), papers.end()) << expected.name;
  EXPECT_EQ(List(kTestQueue, DC_BINNAMES, DC_BINS, kBinNameBytes),
            (std::vector<Entry>{{uint16_t(DMBIN_AUTO), "Automatic"},
                                {uint16_t(DMBIN_ONLYONE), "Main Tray"},
                                {uint16_t(DMBIN_USER), "Photo Tray"}}));

  // A4 at 600 dpi with the printer's margins: 3.40 mm left and right,
  // 1.02 mm top, 11.68 mm bottom.
  SelectPaper(DMPAPER_A4);
  EXPECT_EQ(Read(), (Metrics{600, 4961, 7016, 80, 24, 4801, 6716}));
}

// A raw queue and an IPP Everywhere queue added while its printer was off
// have no driver description: they are listed with the standard papers, can
// be the default, and a job goes through.
TEST_F(CupsQueue, QueuesWithoutDriverDescriptionAreListedAndPrint) {
  TestQueue raw("raw", TestQueue::kNone);
  TestQueue offline("offline", TestQueue::kEverywhere, "ipp://localhost:1/ipp/print");
  TestQueue described("described");
  ASSERT_TRUE(raw.Added());
  ASSERT_TRUE(offline.Added());
  ASSERT_TRUE(described.Added());
  client_->WriteLpoptions("Default " + offline.Name() + "\n");

  const std::vector<std::string>& printers = Printer()->Printers();
  ASSERT_TRUE(Listed(raw.Name()));
  ASSERT_TRUE(Listed(offline.Name()));
  EXPECT_EQ(printers[size_t(Printer()->PrinterIndex())], offline.Name());
  const std::vector<Entry> standard = {
      {uint16_t(DMPAPER_A4), "A4"},       {uint16_t(DMPAPER_LETTER), "Letter"},
      {uint16_t(DMPAPER_LEGAL), "Legal"}, {uint16_t(DMPAPER_A3), "A3"},
      {uint16_t(DMPAPER_A5), "A5"},       {uint16_t(DMPAPER_B5), "B5 (JIS)"}};
  EXPECT_EQ(List(offline.Name(), DC_PAPERNAMES, DC_PAPERS, kPaperNameBytes), standard);
  EXPECT_EQ(List(raw.Name(), DC_PAPERNAMES, DC_PAPERS, kPaperNameBytes), standard);
  EXPECT_EQ(PrinterStatus(offline.Name()), "準備完了、ドライバ情報なし（標準の用紙）");
  EXPECT_EQ(PrinterStatus(raw.Name()), "準備完了、ドライバ情報なし（標準の用紙）");
  EXPECT_EQ(PrinterStatus(described.Name()), "準備完了");

  Select(raw.Name());
  const std::string title = UniqueName("Raw");
  Printer()->SetTitle(title);
  Printer()->BeginDoc();
  Printer()->Canvas()->Rectangle(0, 0, 100, 100);
  Printer()->EndDoc();
  const std::optional<ReceivedJob> job = WaitForReceivedJob(title);
  ASSERT_TRUE(job) << "the printer received nothing through the raw queue";
  EXPECT_EQ(job->Attribute("MEDIA"), "iso_a4_210x297mm");
}

// The list is read again on request: a queue added later appears, a deleted
// one goes, and the current printer stays current while it is listed.
TEST_F(CupsQueue, RefreshFollowsTheScheduler) {
  Select(kTestQueue);
  std::optional<TestQueue> added;
  added.emplace("added");
  ASSERT_TRUE(added->Added());
  EXPECT_FALSE(Listed(added->Name())) << "read once until refreshed";
  Printer()->Refresh();
  EXPECT_TRUE(Listed(added->Name()));
  EXPECT_EQ(Printer()->Printers()[size_t(Printer()->PrinterIndex())], kTestQueue);

  const std::string name = added->Name();
  Select(name);
  added.reset();
  Printer()->Refresh();
  EXPECT_FALSE(Listed(name));
  EXPECT_NE(Printer()->Printers()[size_t(Printer()->PrinterIndex())], name);
}
