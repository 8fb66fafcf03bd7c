// Print jobs on the CUPS back end, against a scheduler of the tests' own
// (temporary_cupsd.h) with one queue from the small test PPD. Skipped when
// cupsd is not installed or does not start.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/classes/exceptions.h"
#include "platform/printing/cups/cups_scheduler.h"
#include "platform/printing/devmode.h"
#include "platform/printing/printer.h"
#include "platform/printing/winspool.h"
#include "tests/printing/temporary_cupsd.h"
#include "tests/support/test_paths.h"

namespace {

constexpr const char* kQueue = "zelkova-test";

struct IppDeleter {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppMessage = std::unique_ptr<ipp_t, IppDeleter>;

class CupsJob : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists("/usr/sbin/cupsd") ||
        !std::filesystem::exists("/usr/sbin/lpadmin"))
      GTEST_SKIP() << "cupsd is not installed";
    if (!cupsd_.Running()) GTEST_SKIP() << "cupsd did not start";
    ASSERT_TRUE(cupsd_.AddQueue(kQueue, SourcePath("tests/printing/data/zelkova-test.ppd")));
    unsetenv("ZELKOVA_PRINTERS");
    setenv("CUPS_SERVER", cupsd_.Socket().c_str(), 1);
    ReloadSpooler();
    ASSERT_EQ(Printer()->Printers(), std::vector<std::string>{kQueue});
  }
  void TearDown() override {
    unsetenv("CUPS_SERVER");
    if (!oldTemp_.empty()) setenv("TMPDIR", oldTemp_.c_str(), 1);
    ReloadSpooler();
  }

  // Points the job's temporary files at a folder of the test's own.
  QString WatchTemporaryFiles() {
    const char* old = std::getenv("TMPDIR");
    oldTemp_ = old ? old : "/tmp";
    setenv("TMPDIR", temporary_.path().toUtf8().constData(), 1);
    return temporary_.path();
  }

  // The scheduler's attributes of the only job of the queue; null when there
  // is not exactly one.
  IppMessage OnlyJob() const {
    HttpConnection http = ConnectScheduler();
    if (!http) return nullptr;
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(http.get(), &jobs, kQueue, 0, CUPS_WHICHJOBS_ALL);
    const int id = count == 1 ? jobs[0].id : 0;
    cupsFreeJobs(count, jobs);
    if (!id) return nullptr;
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const std::string uri = "ipp://localhost/jobs/" + std::to_string(id);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    return IppMessage(cupsDoRequest(http.get(), request, "/"));
  }

  TemporaryCupsd cupsd_;

 private:
  QTemporaryDir temporary_;
  std::string oldTemp_;
};

std::string Text(ipp_t* job, const char* name) {
  ipp_attribute_t* attr = ippFindAttribute(job, name, IPP_TAG_ZERO);
  const char* text = attr ? ippGetString(attr, 0, nullptr) : nullptr;
  return text ? text : "";
}

int Number(ipp_t* job, const char* name) {
  ipp_attribute_t* attr = ippFindAttribute(job, name, IPP_TAG_ZERO);
  return attr ? ippGetInteger(attr, 0) : -1;
}

// The device mode's paper, orientation, copies and bin reach the queue as job
// options; the title is the job's name, taken as text.
TEST_F(CupsJob, QueueAcceptsTheJobWithTheDeviceModesOptions) {
  char device[512], driver[512], port[512];
  HGLOBAL block = nullptr;
  Printer()->GetPrinter(device, driver, port, block);
  auto* mode = static_cast<DEVMODEA*>(GlobalLock(block));
  mode->dmFields = DM_PAPERSIZE | DM_ORIENTATION | DM_COPIES | DM_DEFAULTSOURCE;
  mode->dmPaperSize = DMPAPER_LETTER;
  mode->dmOrientation = DMORIENT_LANDSCAPE;
  mode->dmCopies = 2;
  mode->dmDefaultSource = DMBIN_MANUAL;
  ASSERT_EQ(DocumentPropertiesA(nullptr, nullptr, device, mode, mode, DM_IN_BUFFER | DM_OUT_BUFFER),
            IDOK);
  GlobalUnlock(block);

  const std::string title = "Invoice; rm -rf ~ $(id)";
  Printer()->SetTitle(title);
  Printer()->BeginDoc();
  Printer()->Canvas()->Rectangle(0, 0, 100, 100);
  Printer()->EndDoc();

  const IppMessage job = OnlyJob();
  ASSERT_NE(job, nullptr);
  EXPECT_EQ(Text(job.get(), "job-name"), title);
  EXPECT_EQ(Text(job.get(), "media"), "na_letter_8.5x11in");
  EXPECT_EQ(Number(job.get(), "orientation-requested"), 4);
  EXPECT_EQ(Number(job.get(), "copies"), 2);
  EXPECT_EQ(Text(job.get(), "media-source"), "manual");

  // The queue (a PDF printer) takes the document through to its device.
  for (int i = 0; i < 200 && Number(OnlyJob().get(), "job-state") != IPP_JSTATE_COMPLETED; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_EQ(Number(OnlyJob().get(), "job-state"), IPP_JSTATE_COMPLETED);
}

TEST_F(CupsJob, RefusalRaisesWithTheSchedulersMessageAndLeavesNoFile) {
  ASSERT_TRUE(cupsd_.RejectJobs(kQueue));
  const QString temporary = WatchTemporaryFiles();
  Printer()->BeginDoc();
  ASSERT_FALSE(QDir(temporary).isEmpty());
  try {
    Printer()->EndDoc();
    ADD_FAILURE() << "EndDoc did not raise";
  } catch (const EPrinter& error) {
    const std::string prefix = "CUPS did not accept the print job: ";
    EXPECT_EQ(error.Message().substr(0, prefix.size()), prefix);
    EXPECT_GT(error.Message().size(), prefix.size());
  }
  EXPECT_FALSE(Printer()->Printing());
  EXPECT_TRUE(QDir(temporary).isEmpty());
}

TEST_F(CupsJob, SchedulerGoneBeforeEndDocRaises) {
  Printer()->BeginDoc();
  cupsd_.Stop();
  EXPECT_THROW(Printer()->EndDoc(), EPrinter);
  EXPECT_FALSE(Printer()->Printing());
}

}  // namespace
