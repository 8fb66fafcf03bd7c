/*
 * Keeps the chosen printer, its device mode and the running print job behind TPrinter. Most
 * queries go through Printers, which matches the cached names with the spooler's list, then
 * PrinterIndex, which falls back to the default printer, and then the device mode, loaded from the
 * driver on first need. BeginDoc fixes the metrics, driver, mode and title for the job, NewPage
 * adds sheets, and EndDoc delivers the PDF or Abort discards it. In between, the job's existence
 * is what marks the printer as printing.
 */
#include "platform/printing/printer.h"

#include <QDir>
#include <algorithm>
#include <cstring>

#include "platform/classes/exceptions.h"
#include "platform/printing/devmode.h"
#include "platform/printing/job_document.h"
#include "platform/printing/job_files.h"
#include "platform/printing/printer_device_context.h"
#include "platform/printing/spooler_choice.h"
#include "platform/printing/undelivered_job.h"

namespace {

constexpr int kNoPrinterChosen = -1;
constexpr size_t kNameBufferBytes = 512;

// Writes at most 512 bytes including the terminator, so the caller's buffer must hold that many. A
// name of 600 bytes is cut to 511. A null buffer means the caller does not want this name.
void CopyName(char* buffer, const std::string& name) {
  if (!buffer) return;
  const size_t length = std::min(name.size(), kNameBufferBytes - 1);
  std::memcpy(buffer, name.data(), length);
  buffer[length] = '\0';
}

}  // namespace

struct TPrinter::State {
  std::vector<std::string> printers;
  int index = kNoPrinterChosen;
  // Owned by the printer, or null until the defaults are loaded. It belongs to the printer at
  // index, so a change of printer must replace or drop it.
  HGLOBAL deviceMode = nullptr;
  DeviceContext info{DeviceCaps{}};

  // The job: the canvas and its context outlive every job; the document
  // exists from BeginDoc to EndDoc or Abort.
  PrinterDeviceContext jobContext;
  // Declared after jobContext, whose address it takes.
  TCanvas canvas{&jobContext};
  std::string title;
  // Declared after jobContext because its destructor still closes the sheet on that context, and
  // members are destroyed in reverse order.
  std::unique_ptr<JobDocument> job;
  // Driver, mode and title are copies from BeginDoc, so choosing another printer or title during
  // the job does not change how it is delivered.
  const PrinterDriver* jobDriver = nullptr;
  DEVMODEA jobMode{};
  std::string jobTitle;
  std::string outputFile;
  std::string lastOutputFile;
  bool aborted = false;
  int pageNumber = 0;

  void RequirePrinting() const {
    if (!job) throw EPrinter(kNotPrintingMessage);
  }

  // Ends the job's document; the canvas selects its tools anew on the next
  // sheet.
  std::unique_ptr<JobDocument> TakeJob() {
    canvas.SetHandle(&jobContext);
    return std::move(job);
  }

  // Needs a chosen printer, so callers settle the index first; with kNoPrinterChosen, at() throws
  // std::out_of_range. The lookup goes by name each time, as the spooler may have dropped the
  // printer.
  const PrinterDriver& Driver() const {
    const PrinterDriver* driver = CurrentSpooler().Find(printers.at(index));
    if (!driver) throw EPrinter("Printer selected is not valid");
    return *driver;
  }

  // May be called with no device mode: null is never a live handle, so GlobalFree just hands it
  // back.
  void DropDeviceMode() {
    GlobalFree(deviceMode);
    deviceMode = nullptr;
  }

  void LoadDefaultDeviceMode() {
    DropDeviceMode();
    const std::vector<uint8_t> block = Driver().DefaultBlock();
    HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE, block.size());
    void* bytes = GlobalLock(handle);
    // One test covers a failed allocation too, since GlobalLock refuses the null handle and
    // GlobalFree ignores it.
    if (!bytes) {
      GlobalFree(handle);
      throw EOutOfResources("Out of memory for the printer's device mode");
    }
    std::memcpy(bytes, block.data(), block.size());
    GlobalUnlock(handle);
    // Stored only once filled, so a failure above leaves the printer without a device mode instead
    // of with a half-made one.
    deviceMode = handle;
  }

  // Use(driver, bytes, size) with the device-mode block locked.
  template <class Use>
  auto WithDeviceMode(Use use) const {
    const PrinterDriver& driver = Driver();
    const size_t size = GlobalSize(deviceMode);
    const auto* bytes = static_cast<const uint8_t*>(GlobalLock(deviceMode));
    // Without a usable block, Use gets null and size 0 and must cope with that. Its result is held
    // by value past the unlock, so it must not point into the block.
    auto result = use(driver, bytes, bytes ? size : 0);
    if (bytes) GlobalUnlock(deviceMode);
    return result;
  }

  // The device mode's public fields as the driver takes them: what it
  // accepts of the block, its defaults for the rest.
  DEVMODEA PublicFields() const {
    return WithDeviceMode([](const PrinterDriver& driver, const uint8_t* bytes, size_t size) {
      const std::vector<uint8_t> block = driver.Validate(bytes, size);
      DEVMODEA fields;
      // Reads sizeof(DEVMODEA) bytes, so the block from Validate must be at least that long.
      std::memcpy(&fields, block.data(), sizeof fields);
      return fields;
    });
  }

  // The metrics under those fields.
  DeviceCaps Metrics() const {
    return WithDeviceMode([](const PrinterDriver& driver, const uint8_t* bytes, size_t size) {
      return driver.BlockMetrics(bytes, size);
    });
  }
};

TPrinter::TPrinter() : state_(std::make_unique<State>()) {}

// The device mode is a plain handle that State's own destruction would not free.
TPrinter::~TPrinter() { state_->DropDeviceMode(); }

const std::vector<std::string>& TPrinter::Printers() {
  // Asked for on every use of the printer: the names are copied only when the
  // spooler's list has changed.
  const auto& drivers = CurrentSpooler().Drivers();
  if (!std::equal(drivers.begin(), drivers.end(), state_->printers.begin(), state_->printers.end(),
                  [](const auto& driver, const std::string& name) {
                    return driver->Model().name == name;
                  })) {
    std::vector<std::string> names;
    for (const auto& driver : drivers) names.push_back(driver->Model().name);
    // The choice follows the printer's name, not its position: with B chosen from A, B, C, a new
    // list of B, C moves the index from 1 to 0 and keeps the device mode. The old name has to be
    // read before the list is replaced below.
    const auto current =
        state_->index == kNoPrinterChosen
            ? names.end()
            : std::find(names.begin(), names.end(), state_->printers[state_->index]);
    const int index = current == names.end() ? kNoPrinterChosen : int(current - names.begin());
    state_->printers = std::move(names);
    // The chosen printer is gone, and its settings go with it. PrinterIndex will pick the default
    // at the next use.
    if (index == kNoPrinterChosen) state_->DropDeviceMode();
    state_->index = index;
  }
  return state_->printers;
}

void TPrinter::Refresh() {
  RefreshSpooler();
  Printers();
}

int TPrinter::PrinterIndex() {
  Printers();
  // Raises EPrinter when the spooler has no default printer in its list.
  if (state_->index == kNoPrinterChosen) SetPrinterIndex(-1);
  return state_->index;
}

void TPrinter::SetPrinterIndex(int index) {
  const std::vector<std::string>& printers = Printers();
  // Here -1 asks for the default printer; if it is still -1 after the search, no listed name
  // matched.
  if (index == -1) {
    const std::string& fallback = CurrentSpooler().DefaultPrinter();
    for (size_t i = 0; i < printers.size(); ++i)
      if (printers[i] == fallback) index = int(i);
    if (index == -1) throw EPrinter("There is no default printer currently selected");
  } else if (index < 0 || size_t(index) >= printers.size()) {
    throw EPrinter("Printer index out of range");
  }
  // Choosing the current printer again keeps its settings; another printer starts without a device
  // mode and gets its own defaults when needed.
  if (index != state_->index) state_->DropDeviceMode();
  state_->index = index;
}

void TPrinter::GetPrinter(char* device, char* driver, char* port, HGLOBAL& deviceMode) {
  PrinterIndex();
  if (!state_->deviceMode) state_->LoadDefaultDeviceMode();
  const PrinterModel& model = state_->Driver().Model();
  CopyName(device, model.name);
  CopyName(driver, CurrentSpooler().Kind());
  CopyName(port, model.port);
  // The handle stays the printer's property. The caller may edit the block and pass the same
  // handle back to SetPrinter, but must not free it.
  deviceMode = state_->deviceMode;
}

void TPrinter::SetPrinter(const char* device, const char*, const char*, HGLOBAL deviceMode) {
  const std::vector<std::string>& printers = Printers();
  int found = -1;
  for (size_t i = 0; device && i < printers.size(); ++i)
    if (printers[i] == device) found = int(i);
  if (found < 0) throw EPrinter("Printer selected is not valid");
  // A size of 0 catches both a handle that is not live and an empty block. Both checks come before
  // the first change, so a refused call leaves the selection as it was.
  if (deviceMode && GlobalSize(deviceMode) == 0) throw EPrinter("Device mode handle is not valid");
  // Set before the defaults are loaded, because Driver looks the printer up through the index.
  state_->index = found;
  if (!deviceMode) {
    state_->LoadDefaultDeviceMode();
  } else if (deviceMode != state_->deviceMode) {
    // The printer takes over the caller's block and frees its old one. The test above keeps it
    // from freeing the very block it is being given.
    state_->DropDeviceMode();
    state_->deviceMode = deviceMode;
  }
}

HDC TPrinter::Handle() {
  PrinterIndex();
  if (!state_->deviceMode) state_->LoadDefaultDeviceMode();
  // Worked out anew on each call, so edits made to the device mode through its handle show up in
  // the metrics.
  state_->info.SetCaps(state_->Metrics());
  return &state_->info;
}

TCanvas* TPrinter::Canvas() {
  // During a job the context keeps the metrics from BeginDoc. With no printers the canvas is still
  // returned, as Handle would raise an error.
  if (!state_->job && !Printers().empty()) state_->jobContext.SetCaps(Handle()->Caps());
  return &state_->canvas;
}

const std::string& TPrinter::Title() const { return state_->title; }

void TPrinter::SetTitle(const std::string& title) { state_->title = title; }

void TPrinter::BeginDoc() {
  if (state_->job) throw EPrinter("Printing in progress");
  const DeviceCaps caps = Handle()->Caps();
  state_->jobContext.SetCaps(caps);
  state_->canvas.SetHandle(&state_->jobContext);
  // If this throws, job stays null and the printer does not count as printing.
  state_->job = std::make_unique<JobDocument>(caps, state_->title, state_->jobContext);
  state_->jobDriver = &state_->Driver();
  state_->jobMode = state_->PublicFields();
  state_->jobTitle = state_->title;
  state_->aborted = false;
  state_->lastOutputFile.clear();
  state_->pageNumber = 1;
}

void TPrinter::NewPage() {
  state_->RequirePrinting();
  state_->canvas.SetHandle(&state_->jobContext);
  state_->job->NewSheet();
  ++state_->pageNumber;
}

void TPrinter::EndDoc() {
  state_->RequirePrinting();
  // Taken out of the state first, so printing is over even if completing or delivering fails. The
  // local variable keeps the temporary folder, and the PDF in it, alive until the function
  // returns.
  const std::unique_ptr<JobDocument> job = state_->TakeJob();
  // The braces evaluate from left to right, so the PDF is complete before the rest is gathered.
  // The output file is read only now, so one set during the job still counts.
  const FinishedJob finished{job->Finish(),      state_->jobTitle, job->Sheets(),
                             *state_->jobDriver, state_->jobMode,  state_->outputFile};
  try {
    state_->lastOutputFile = CurrentSpooler().Deliver(finished);
  } catch (const EPrinter& error) {
    // Runs while the PDF still exists, and its returned text becomes the error the caller sees.
    throw EPrinter(KeepUndeliveredJob(
        finished.pdfPath, finished.driver.Model().name + " - " + finished.title, error.Message()));
  }
}

const std::string& TPrinter::OutputFile() const { return state_->outputFile; }

void TPrinter::SetOutputFile(const std::string& path) { state_->outputFile = path; }

bool TPrinter::WritesFiles() const { return CurrentSpooler().WritesFiles(); }

std::string TPrinter::DefaultOutputFile() const {
  // Empty when the spooler names no folder, which yields an empty path here.
  const std::string folder = CurrentSpooler().OutputFolder();
  if (folder.empty()) return {};
  return QDir(QString::fromStdString(folder))
      .filePath(QString::fromStdString(JobFileStem(state_->title) + ".pdf"))
      .toStdString();
}

const std::string& TPrinter::LastOutputFile() const { return state_->lastOutputFile; }

void TPrinter::Abort() {
  state_->RequirePrinting();
  // The returned document is destroyed at once, which closes the sheet and removes the unfinished
  // PDF with its folder.
  state_->TakeJob();
  state_->aborted = true;
}

bool TPrinter::Printing() const { return state_->job != nullptr; }

bool TPrinter::Aborted() const { return state_->aborted; }

int TPrinter::PageNumber() const { return state_->pageNumber; }

// A job keeps the metrics it started with.
int TPrinter::PageWidth() {
  return state_->job ? state_->jobContext.Caps().horzRes : Handle()->Caps().horzRes;
}

int TPrinter::PageHeight() {
  return state_->job ? state_->jobContext.Caps().vertRes : Handle()->Caps().vertRes;
}

TPrinterOrientation TPrinter::Orientation() {
  // Called for its effect: it settles the printer and loads the device mode that the next line
  // reads.
  Handle();
  return state_->Driver().IsLandscape(state_->PublicFields()) ? poLandscape : poPortrait;
}

std::string PrinterStatus(const std::string& name) {
  const PrinterDriver* driver = CurrentSpooler().Find(name);
  return driver ? driver->Model().status : "";
}

namespace {

std::unique_ptr<TPrinter>& ProcessPrinter() {
  static std::unique_ptr<TPrinter> printer;
  return printer;
}

}  // namespace

TPrinter* Printer() {
  std::unique_ptr<TPrinter>& printer = ProcessPrinter();
  if (!printer) printer = std::make_unique<TPrinter>();
  return printer.get();
}

void ReloadSpooler() {
  // The printer goes first, since a running job holds a pointer to one of the spooler's drivers.
  // Pointers from earlier Printer calls end here; the next call makes a new object with no title,
  // selection or job.
  ProcessPrinter().reset();
  DropSpooler();
}
