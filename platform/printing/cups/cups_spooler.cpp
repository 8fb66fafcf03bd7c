/*
 * Reads the scheduler's queues into printer drivers and sends finished PDFs to them as jobs.
 * ReadQueues makes one driver per destination, for the constructor and for Refresh alike. Submit
 * finds the destination again from the driver's name over a fresh connection, creates the job,
 * then streams the document. A flag shared with that connection records a timeout, and the error
 * text depends on it.
 */
#include "platform/printing/cups/cups_spooler.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "platform/classes/exceptions.h"
#include "platform/printing/cups/cups_dest_defaults.h"
#include "platform/printing/cups/cups_dest_info.h"
#include "platform/printing/cups/cups_job_options.h"
#include "platform/printing/cups/cups_media.h"
#include "platform/printing/cups/cups_printer_status.h"

namespace {

class CupsDriver : public PrinterDriver {
 public:
  using PrinterDriver::PrinterDriver;

 protected:
  void StampPrivate(const DEVMODEA& mode, uint8_t* bytes, size_t size) const override {
    if (size < kCupsMediaKeyBytes + kCupsSourceKeyBytes) return;
    // Clearing both slots first, and copying at most one byte less than each holds, leaves both
    // keys null-terminated. Without a selected bin the source key stays empty.
    std::memset(bytes, 0, kCupsMediaKeyBytes + kCupsSourceKeyBytes);
    const std::string& media = SelectedPaper(mode).key;
    std::memcpy(bytes, media.data(), std::min(media.size(), kCupsMediaKeyBytes - 1));
    if (const BinModel* bin = SelectedBin(mode))
      std::memcpy(bytes + kCupsMediaKeyBytes, bin->key.data(),
                  std::min(bin->key.size(), kCupsSourceKeyBytes - 1));
  }
};

// The name joins queue and instance with a slash, as in "office/draft". Submit splits it there
// again, so the two must change together.
std::string QueueName(const cups_dest_t& dest) {
  return dest.instance ? std::string(dest.name) + "/" + dest.instance : dest.name;
}

std::unique_ptr<PrinterDriver> DriverFor(http_t* http, cups_dest_t* dest) {
  CupsDestInfo info(http, dest);
  PrinterModel model;
  model.name = QueueName(*dest);
  if (info.Valid()) {
    info.Resolution(model.dpiX, model.dpiY);
    model.papers = info.Papers(model.dpiX, model.dpiY);
    model.bins = info.Bins();
  }
  // The status has to be made before the standard papers are filled in, because an empty paper
  // list is what shows that the queue lacks a description.
  model.status = CupsPrinterStatus(*dest, !model.papers.empty());
  if (model.papers.empty()) model.papers = StandardPapers(model.dpiX, model.dpiY);
  if (model.bins.empty()) model.bins.push_back(BinForSource("auto", "", uint16_t(DMBIN_USER)));
  model.fields = kCupsDeviceModeFields;
  model.driverExtra = uint16_t(kCupsMediaKeyBytes + kCupsSourceKeyBytes);
  // These provisional defaults rely on both lists being non-empty by now. They stand when CUPS
  // gives no destination information; otherwise CupsDestDefaults replaces them.
  model.defaults.paper = model.papers.front().code;
  model.defaults.bin = model.bins.front().code;
  if (info.Valid()) model.defaults = CupsDestDefaults(model, *dest, info);
  return std::make_unique<CupsDriver>(std::move(model));
}

}  // namespace

// Declared outside the unnamed namespace because the header names this type in the private
// constructor.
struct CupsQueues {
  std::vector<std::unique_ptr<PrinterDriver>> drivers;
  std::string defaultPrinter;
};

namespace {

CupsQueues ReadQueues(http_t* http) {
  CupsQueues queues;
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(http, &dests);
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<PrinterDriver> driver = DriverFor(http, &dests[i]);
    // The driver's name is taken before the driver is moved into the list; afterwards the pointer
    // is null.
    if (dests[i].is_default) queues.defaultPrinter = driver->Model().name;
    queues.drivers.push_back(std::move(driver));
  }
  cupsFreeDests(count, dests);
  return queues;
}

}  // namespace

// Delegating lets one read supply both the drivers and the default name that the base class takes.
CupsSpooler::CupsSpooler(http_t* scheduler) : CupsSpooler(ReadQueues(scheduler)) {}

CupsSpooler::CupsSpooler(CupsQueues&& queues)
    : Spooler(std::move(queues.drivers), std::move(queues.defaultPrinter)) {}

void CupsSpooler::Refresh() {
  HttpConnection http = ConnectScheduler();
  // When no scheduler answers, the list read earlier stays in place.
  if (!http) return;
  CupsQueues queues = ReadQueues(http.get());
  Replace(std::move(queues.drivers), std::move(queues.defaultPrinter));
}

namespace {

// A set of CUPS options, freed when done.
class OptionList {
 public:
  explicit OptionList(const std::vector<CupsOption>& options) {
    for (const auto& [name, value] : options)
      count_ = cupsAddOption(name.c_str(), value.c_str(), count_, &options_);
  }
  ~OptionList() { cupsFreeOptions(count_, options_); }
  OptionList(const OptionList&) = delete;
  OptionList& operator=(const OptionList&) = delete;

  int Count() const { return count_; }
  cups_option_t* Options() const { return options_; }

 private:
  int count_ = 0;
  cups_option_t* options_ = nullptr;
};

// One destination, freed when done.
struct DestCloser {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Destination = std::unique_ptr<cups_dest_t, DestCloser>;

constexpr const char* kNoAnswer = "The CUPS scheduler does not answer";

// The most bytes of an IPP name (job-name, document-name); CUPS cuts a longer
// one within a character, and the printer then gets "Untitled".
constexpr size_t kIppNameBytes = 255;

// Why a request failed: the scheduler's word for it, or its silence.
std::string Refusal(bool silent) {
  return silent ? kNoAnswer
                : "CUPS did not accept the print job: " + std::string(cupsLastErrorString());
}

[[noreturn]] void Refused(bool silent) { throw EPrinter(Refusal(silent)); }

// The successful IPP codes run up to IPP_STATUS_OK_CONFLICTING, so a job accepted with ignored or
// substituted attributes does not count as failed.
bool Failed(ipp_status_t status) { return status > IPP_STATUS_OK_CONFLICTING; }

// Sends the PDF as the job's one document; false when CUPS broke off or
// stopped answering (Silent), which a stalled write has waited for already.
bool SendDocument(const CupsDestInfo& info, int job, const FinishedJob& finished,
                  const bool& silent) {
  std::ifstream pdf(finished.pdfPath, std::ios::binary);
  if (!pdf) throw EPrinter("The print job's document cannot be read");
  const std::string name = CutName(finished.title, kIppNameBytes);
  if (cupsStartDestDocument(info.Http(), info.Dest(), info.Info(), job, name.c_str(),
                            CUPS_FORMAT_PDF, 0, nullptr, 1) != HTTP_STATUS_CONTINUE)
    return false;
  char buffer[65536];
  // The last read usually falls short and fails, yet its bytes still count: a file of 100000 bytes
  // goes out as 65536 and then 34464.
  while (pdf.read(buffer, sizeof buffer) || pdf.gcount() > 0) {
    if (cupsWriteRequestData(info.Http(), buffer, size_t(pdf.gcount())) != HTTP_STATUS_CONTINUE) {
      // Finishing collects the scheduler's answer, which would mean another wait in vain once it
      // has gone silent.
      if (!silent) cupsFinishDestDocument(info.Http(), info.Dest(), info.Info());
      return false;
    }
  }
  // silent is tested after the finishing call because that call may be the one that sets it,
  // through the reference to Submit's flag.
  return !Failed(cupsFinishDestDocument(info.Http(), info.Dest(), info.Info())) && !silent;
}

}  // namespace

void CupsSpooler::Submit(const FinishedJob& job) {
  // Declared before the connection, which keeps a pointer to it, so that it outlives the
  // connection.
  bool silent = false;
  HttpConnection http = ConnectScheduler(kJobAnswerWaitMs, &silent);
  if (!http) throw EPrinter(kNoAnswer);
  const std::string& name = job.driver.Model().name;
  const size_t slash = name.find('/');
  // Without a slash the position is npos, and substr then yields the whole name.
  const std::string queue = name.substr(0, slash);
  const Destination dest(cupsGetNamedDest(
      http.get(), queue.c_str(), slash == std::string::npos ? nullptr : name.c_str() + slash + 1));
  if (!dest) {
    // The message is taken first because the requests Refresh makes can overwrite CUPS's last
    // error. After a silence the refresh is skipped, as it would only wait again.
    const std::string message = Refusal(silent);
    if (!silent) Refresh();
    throw EPrinter(message);
  }
  const CupsDestInfo info(http.get(), dest.get());
  if (!info.Valid()) Refused(silent);

  const OptionList options(ForDestination(CupsJobOptions(job.driver, job.mode), *dest, info));
  int id = 0;
  const std::string title = CutName(job.title, kIppNameBytes);
  if (Failed(cupsCreateDestJob(http.get(), dest.get(), info.Info(), &id, title.c_str(),
                               options.Count(), options.Options())) ||
      id == 0 || silent)
    Refused(silent);
  if (!SendDocument(info, id, job, silent)) {
    const std::string message = Refusal(silent);
    // The job already exists, so it is cancelled to keep it from staying behind without its
    // document. This uses a new connection, since the old one may be stuck in the middle of a
    // request; if none can be made, only the error is raised.
    if (HttpConnection cancel = ConnectScheduler()) cupsCancelDestJob(cancel.get(), dest.get(), id);
    throw EPrinter(message);
  }
}
