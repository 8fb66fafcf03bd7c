#include "platform/printing/cups/cups_spooler.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "platform/classes/exceptions.h"
#include "platform/printing/cups/cups_job_options.h"
#include "platform/printing/cups/cups_media.h"

namespace {

constexpr int kFallbackDpi = 600;
constexpr unsigned kMediaFlags = CUPS_MEDIA_FLAGS_DEFAULT;

class CupsDriver : public PrinterDriver {
 public:
  using PrinterDriver::PrinterDriver;

 protected:
  void StampPrivate(const DEVMODEA& mode, uint8_t* bytes, size_t size) const override {
    if (size < kCupsMediaKeyBytes + kCupsSourceKeyBytes) return;
    std::memset(bytes, 0, kCupsMediaKeyBytes + kCupsSourceKeyBytes);
    const std::string& media = SelectedPaper(mode).key;
    std::memcpy(bytes, media.data(), std::min(media.size(), kCupsMediaKeyBytes - 1));
    if (const BinModel* bin = SelectedBin(mode))
      std::memcpy(bytes + kCupsMediaKeyBytes, bin->key.data(),
                  std::min(bin->key.size(), kCupsSourceKeyBytes - 1));
  }
};

// One printer's answers from CUPS, released when done.
class DestInfo {
 public:
  DestInfo(http_t* http, cups_dest_t* dest)
      : http_(http), dest_(dest), info_(cupsCopyDestInfo(http, dest)) {}
  ~DestInfo() { cupsFreeDestInfo(info_); }
  DestInfo(const DestInfo&) = delete;
  DestInfo& operator=(const DestInfo&) = delete;

  bool Valid() const { return info_ != nullptr; }

  void Resolution(int& dpiX, int& dpiY) const {
    dpiX = dpiY = kFallbackDpi;
    ipp_attribute_t* attr = cupsFindDestDefault(http_, dest_, info_, "printer-resolution");
    if (!attr) attr = cupsFindDestSupported(http_, dest_, info_, "printer-resolution");
    if (!attr || ippGetValueTag(attr) != IPP_TAG_RESOLUTION) return;
    ipp_res_t units;
    int y = 0;
    int x = ippGetResolution(attr, 0, &y, &units);
    if (units == IPP_RES_PER_CM) {
      x = int(x * 2.54 + 0.5);
      y = int(y * 2.54 + 0.5);
    }
    if (x > 0 && y > 0 && x <= 9600 && y <= 9600) {
      dpiX = x;
      dpiY = y;
    }
  }

  std::vector<PaperModel> Papers(int dpiX, int dpiY) const {
    std::vector<PaperModel> papers;
    std::set<uint16_t> codes;
    uint16_t userCode = uint16_t(DMPAPER_USER);
    const int count = cupsGetDestMediaCount(http_, dest_, info_, kMediaFlags);
    for (int i = 0; i < count; ++i) {
      cups_size_t size;
      if (!cupsGetDestMediaByIndex(http_, dest_, info_, i, kMediaFlags, &size)) continue;
      if (size.width <= 0 || size.length <= 0) continue;
      const char* name = cupsLocalizeDestMedia(http_, dest_, info_, kMediaFlags, &size);
      PaperModel paper = PaperForMedia(size, name ? name : "", dpiX, dpiY, userCode);
      if (!codes.insert(paper.code).second) continue;
      if (paper.code == userCode) ++userCode;
      papers.push_back(std::move(paper));
    }
    return papers;
  }

  uint16_t DefaultPaper(const std::vector<PaperModel>& papers) const {
    cups_size_t size;
    if (cupsGetDestMediaDefault(http_, dest_, info_, kMediaFlags, &size))
      for (const PaperModel& paper : papers)
        if (paper.key == size.media) return paper.code;
    return papers.front().code;
  }

  std::vector<BinModel> Bins() const {
    std::vector<BinModel> bins;
    uint16_t userCode = uint16_t(DMBIN_USER);
    ipp_attribute_t* attr = cupsFindDestSupported(http_, dest_, info_, "media-source");
    std::set<uint16_t> codes;
    for (int i = 0; attr && i < ippGetCount(attr); ++i) {
      const char* keyword = ippGetString(attr, i, nullptr);
      if (!keyword) continue;
      BinModel bin = BinForSource(keyword, userCode);
      if (!codes.insert(bin.code).second) continue;
      if (bin.code == userCode) ++userCode;
      bins.push_back(std::move(bin));
    }
    if (bins.empty()) bins.push_back(BinForSource("auto", userCode));
    return bins;
  }

  uint16_t DefaultBin(const std::vector<BinModel>& bins) const {
    const std::string keyword = Keyword("media-source");
    for (const BinModel& bin : bins)
      if (bin.key == keyword) return bin.code;
    return bins.front().code;
  }

  // The default value of a keyword attribute; empty when CUPS has none.
  std::string Keyword(const char* attribute) const {
    ipp_attribute_t* attr = cupsFindDestDefault(http_, dest_, info_, attribute);
    const char* value = attr ? ippGetString(attr, 0, nullptr) : nullptr;
    return value ? value : "";
  }

 private:
  http_t* http_;
  cups_dest_t* dest_;
  cups_dinfo_t* info_;
};

std::unique_ptr<PrinterDriver> DriverFor(http_t* http, cups_dest_t* dest) {
  DestInfo info(http, dest);
  if (!info.Valid()) return nullptr;
  PrinterModel model;
  model.name = dest->instance ? std::string(dest->name) + "/" + dest->instance : dest->name;
  info.Resolution(model.dpiX, model.dpiY);
  model.papers = info.Papers(model.dpiX, model.dpiY);
  if (model.papers.empty()) return nullptr;
  model.bins = info.Bins();
  model.fields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_COPIES |
                 DM_DEFAULTSOURCE | DM_PRINTQUALITY | DM_YRESOLUTION | DM_COLOR | DM_DUPLEX |
                 DM_COLLATE | DM_FORMNAME;
  model.driverExtra = uint16_t(kCupsMediaKeyBytes + kCupsSourceKeyBytes);
  model.defaults.paper = info.DefaultPaper(model.papers);
  model.defaults.bin = info.DefaultBin(model.bins);
  model.defaults.color =
      info.Keyword("print-color-mode") == "monochrome" ? DMCOLOR_MONOCHROME : DMCOLOR_COLOR;
  const std::string sides = info.Keyword("sides");
  model.defaults.duplex = sides == "two-sided-long-edge"    ? DMDUP_VERTICAL
                          : sides == "two-sided-short-edge" ? DMDUP_HORIZONTAL
                                                            : DMDUP_SIMPLEX;
  return std::make_unique<CupsDriver>(std::move(model));
}

}  // namespace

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
    if (!driver) continue;
    if (dests[i].is_default) queues.defaultPrinter = driver->Model().name;
    queues.drivers.push_back(std::move(driver));
  }
  cupsFreeDests(count, dests);
  return queues;
}

}  // namespace

CupsSpooler::CupsSpooler(http_t* scheduler) : CupsSpooler(ReadQueues(scheduler)) {}

CupsSpooler::CupsSpooler(CupsQueues&& queues)
    : Spooler(std::move(queues.drivers), std::move(queues.defaultPrinter)) {}

namespace {

// A set of CUPS options, freed when done.
class OptionList {
 public:
  OptionList() = default;
  ~OptionList() { cupsFreeOptions(count_, options_); }
  OptionList(const OptionList&) = delete;
  OptionList& operator=(const OptionList&) = delete;

  void Add(const std::string& name, const std::string& value) {
    count_ = cupsAddOption(name.c_str(), value.c_str(), count_, &options_);
  }
  int Count() const { return count_; }
  cups_option_t* Options() const { return options_; }

 private:
  int count_ = 0;
  cups_option_t* options_ = nullptr;
};

}  // namespace

void CupsSpooler::Submit(const FinishedJob& job) const {
  HttpConnection http = ConnectScheduler(kJobAnswerWaitMs);
  if (!http) throw EPrinter("The CUPS scheduler does not answer");
  const std::string& name = job.driver.Model().name;
  const size_t slash = name.find('/');
  const std::string queue = name.substr(0, slash);
  OptionList options;
  if (slash != std::string::npos) {
    cups_dest_t* dest = cupsGetNamedDest(http.get(), queue.c_str(), name.c_str() + slash + 1);
    for (int i = 0; dest && i < dest->num_options; ++i)
      options.Add(dest->options[i].name, dest->options[i].value);
    cupsFreeDests(1, dest);
  }
  for (const auto& [option, value] : CupsJobOptions(job.driver, job.mode))
    options.Add(option, value);
  const int id = cupsPrintFile2(http.get(), queue.c_str(), job.pdfPath.c_str(), job.title.c_str(),
                                options.Count(), options.Options());
  if (id == 0)
    throw EPrinter("CUPS did not accept the print job: " + std::string(cupsLastErrorString()));
}
