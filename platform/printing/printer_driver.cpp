/*
 * Computes device-mode blocks and page metrics from one PrinterModel. DefaultBlock writes the
 * model's defaults, Merge lays the acceptable fields of a caller's block over them, and both end
 * in Finish, which makes names, sizes and paper dimensions agree with the selected paper. Validate
 * chooses between the two for raw bytes, and BlockMetrics passes its result to Metrics. The answer
 * remembered there is the one member that changes after construction, and a mutex guards it.
 */
#include "platform/printing/printer_driver.h"

#include <algorithm>
#include <cstring>

#include "platform/classes/exceptions.h"
#include "platform/printing/standard_papers.h"

namespace {

// The block must hold at least sizeof(DEVMODEA) bytes, and the reference is valid only until the
// vector reallocates or is destroyed.
DEVMODEA& Public(std::vector<uint8_t>& block) { return *reinterpret_cast<DEVMODEA*>(block.data()); }

// Copies Text into a fixed field, cut so that a terminating zero always fits.
template <size_t N>
void CopyName(char (&field)[N], const std::string& text) {
  // Clearing the field first supplies the terminating zero and leaves no old bytes behind a
  // shorter name. In a 32-byte field, a 40-byte text keeps its first 31 bytes.
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

// Later code relies on both checks: SelectedPaper falls back to the first paper, and Finish
// divides by the resolutions.
PrinterDriver::PrinterDriver(PrinterModel model) : model_(std::move(model)) {
  if (model_.papers.empty()) throw EPrinter("Printer \"" + model_.name + "\" has no paper");
  if (model_.dpiX <= 0 || model_.dpiY <= 0)
    throw EPrinter("Printer \"" + model_.name + "\" has no resolution");
}

size_t PrinterDriver::BlockSize() const { return sizeof(DEVMODEA) + model_.driverExtra; }

const PaperModel* PrinterDriver::FindPaper(int code) const {
  for (const PaperModel& paper : model_.papers)
    if (paper.code == code) return &paper;
  return nullptr;
}

const BinModel* PrinterDriver::FindBin(int code) const {
  for (const BinModel& bin : model_.bins)
    if (bin.code == code) return &bin;
  return nullptr;
}

std::vector<uint8_t> PrinterDriver::DefaultBlock() const {
  std::vector<uint8_t> block(BlockSize(), 0);
  DEVMODEA& mode = Public(block);
  const DefaultSettings& d = model_.defaults;
  mode.dmOrientation = d.orientation;
  mode.dmPaperSize = int16_t(d.paper);
  mode.dmScale = 100;
  mode.dmCopies = d.copies;
  mode.dmDefaultSource = int16_t(d.bin);
  mode.dmPrintQuality = d.printQuality ? d.printQuality : int16_t(model_.dpiX);
  mode.dmColor = d.color;
  mode.dmDuplex = d.duplex;
  mode.dmYResolution = int16_t(model_.dpiY);
  mode.dmTTOption = d.ttOption;
  mode.dmCollate = d.collate;
  // Has to come after the settings, because Finish derives the paper dimensions and form name from
  // dmPaperSize.
  Finish(block);
  return block;
}

bool PrinterDriver::AcceptsBlock(const DEVMODEA& block) const {
  return block.dmSize == sizeof(DEVMODEA) && block.dmDriverExtra == model_.driverExtra;
}

std::vector<uint8_t> PrinterDriver::Validate(const uint8_t* bytes, size_t size) const {
  // The size is checked before the cast because AcceptsBlock reads the public fields and Merge the
  // private bytes, which a shorter buffer does not hold.
  if (!bytes || size < BlockSize()) return DefaultBlock();
  const auto& block = *reinterpret_cast<const DEVMODEA*>(bytes);
  return AcceptsBlock(block) ? Merge(block) : DefaultBlock();
}

DeviceCaps PrinterDriver::BlockMetrics(const uint8_t* bytes, size_t size) const {
  std::lock_guard lock(measuredMutex_);
  // Blocks of the same bytes validate alike (an empty one as the defaults).
  if (!bytes) size = 0;
  // The cache key is the caller's raw bytes, compared in full, so a block edited in place is
  // measured again. With size 0 the comparison is skipped, as the pointer may be null.
  if (!measured_ || measured_->bytes.size() != size ||
      (size && std::memcmp(measured_->bytes.data(), bytes, size) != 0)) {
    const std::vector<uint8_t> block = Validate(bytes, size);
    DEVMODEA fields;
    std::memcpy(&fields, block.data(), sizeof fields);
    measured_ = MeasuredBlock{std::vector(bytes, bytes + size), Metrics(fields)};
  }
  return measured_->caps;
}

std::vector<uint8_t> PrinterDriver::Merge(const DEVMODEA& input) const {
  std::vector<uint8_t> block = DefaultBlock();
  DEVMODEA& mode = Public(block);
  // A field is considered only when the caller marks it and the driver honours it; otherwise the
  // default written above stays.
  const uint32_t taken = input.dmFields & model_.fields;
  auto takes = [taken](uint32_t field) { return (taken & field) != 0; };

  if (takes(DM_ORIENTATION) &&
      (input.dmOrientation == DMORIENT_PORTRAIT || input.dmOrientation == DMORIENT_LANDSCAPE))
    mode.dmOrientation = input.dmOrientation;
  // A marked paper size takes precedence over a form name even when its code is not listed: the
  // default paper then stays and the name is not consulted.
  if (takes(DM_PAPERSIZE)) {
    // The field is signed but paper codes are not: code 40000 is stored as -25536, and the cast
    // turns it back into 40000 for the lookup.
    if (FindPaper(uint16_t(input.dmPaperSize))) mode.dmPaperSize = input.dmPaperSize;
  } else if (takes(DM_FORMNAME)) {
    // A name that fills the whole field has no terminating zero, so the length is bounded by the
    // field.
    const std::string form(input.dmFormName, strnlen(input.dmFormName, sizeof input.dmFormName));
    for (const PaperModel& paper : model_.papers)
      if (paper.name == form) mode.dmPaperSize = int16_t(paper.code);
  }
  if (takes(DM_DEFAULTSOURCE) && FindBin(uint16_t(input.dmDefaultSource)))
    mode.dmDefaultSource = input.dmDefaultSource;
  if (takes(DM_SCALE) && InRange(input.dmScale, 1, 1000)) mode.dmScale = input.dmScale;
  if (takes(DM_COPIES) && InRange(input.dmCopies, 1, 9999)) mode.dmCopies = input.dmCopies;
  // The DMRES_* qualities are the negative values -4 (high) to -1 (draft). A positive value is a
  // resolution and must equal the horizontal one.
  if (takes(DM_PRINTQUALITY) && (InRange(input.dmPrintQuality, DMRES_HIGH, DMRES_DRAFT) ||
                                 input.dmPrintQuality == model_.dpiX))
    mode.dmPrintQuality = input.dmPrintQuality;
  if (takes(DM_YRESOLUTION) && input.dmYResolution == model_.dpiY)
    mode.dmYResolution = input.dmYResolution;
  if (takes(DM_COLOR) && InRange(input.dmColor, DMCOLOR_MONOCHROME, DMCOLOR_COLOR))
    mode.dmColor = input.dmColor;
  if (takes(DM_DUPLEX) && InRange(input.dmDuplex, DMDUP_SIMPLEX, DMDUP_HORIZONTAL))
    mode.dmDuplex = input.dmDuplex;
  if (takes(DM_TTOPTION) && InRange(input.dmTTOption, DMTT_BITMAP, DMTT_DOWNLOAD_OUTLINE))
    mode.dmTTOption = input.dmTTOption;
  if (takes(DM_COLLATE) && InRange(input.dmCollate, DMCOLLATE_FALSE, DMCOLLATE_TRUE))
    mode.dmCollate = input.dmCollate;

  const auto* inputPrivate = reinterpret_cast<const uint8_t*>(&input) + sizeof(DEVMODEA);
  // Copied before Finish so that StampPrivate receives the caller's private bytes and can
  // overwrite those that depend on the merged settings.
  std::memcpy(block.data() + sizeof(DEVMODEA), inputPrivate, model_.driverExtra);
  Finish(block);
  return block;
}

// Sets what the driver always writes itself: names, sizes, the paper's
// dimensions and form name, and the private bytes of the settings.
void PrinterDriver::Finish(std::vector<uint8_t>& block) const {
  DEVMODEA& mode = Public(block);
  CopyName(mode.dmDeviceName, model_.name);
  mode.dmSpecVersion = DM_SPECVERSION;
  mode.dmDriverVersion = model_.driverVersion;
  mode.dmSize = sizeof(DEVMODEA);
  mode.dmDriverExtra = model_.driverExtra;
  mode.dmFields = model_.fields;
  const PaperModel& paper = SelectedPaper(mode);
  // Recomputed from the pixel size, so a caller's own dimensions never survive a merge. A width of
  // 4961 pixels at 600 dpi gives 2100, that is 210 mm.
  mode.dmPaperWidth = int16_t(PixelsToTenthsMm(paper.width, model_.dpiX));
  mode.dmPaperLength = int16_t(PixelsToTenthsMm(paper.height, model_.dpiY));
  CopyName(mode.dmFormName, paper.name);
  StampPrivate(mode, block.data() + sizeof(DEVMODEA), model_.driverExtra);
}

void PrinterDriver::StampPrivate(const DEVMODEA&, uint8_t*, size_t) const {}

// Tries the block's code if the driver honours it, then the model's default code, then the first
// paper, which the constructor guarantees to exist.
const PaperModel& PrinterDriver::SelectedPaper(const DEVMODEA& mode) const {
  const PaperModel* chosen = nullptr;
  if (model_.fields & DM_PAPERSIZE) chosen = FindPaper(uint16_t(mode.dmPaperSize));
  if (!chosen) chosen = FindPaper(model_.defaults.paper);
  return chosen ? *chosen : model_.papers.front();
}

// Falls back in the same order as SelectedPaper, but returns null when the model lists no bins.
const BinModel* PrinterDriver::SelectedBin(const DEVMODEA& mode) const {
  const BinModel* chosen = nullptr;
  if (model_.fields & DM_DEFAULTSOURCE) chosen = FindBin(uint16_t(mode.dmDefaultSource));
  if (!chosen) chosen = FindBin(model_.defaults.bin);
  if (!chosen && !model_.bins.empty()) chosen = &model_.bins.front();
  return chosen;
}

bool PrinterDriver::IsLandscape(const DEVMODEA& mode) const {
  return (model_.fields & DM_ORIENTATION) && mode.dmOrientation == DMORIENT_LANDSCAPE;
}

// Landscape lays the page onto the sheet turned by 90 degrees
// counter-clockwise: the page's top is the sheet's left edge, so the page's
// left, top, right and bottom margins are the sheet's bottom, left, top and
// right ones, and the two resolutions change axes.
DeviceCaps PrinterDriver::Metrics(const DEVMODEA& mode) const {
  const PaperModel& paper = SelectedPaper(mode);
  const bool landscape = IsLandscape(mode);
  DeviceCaps caps;
  int left = paper.marginLeft, top = paper.marginTop;
  int right = paper.marginRight, bottom = paper.marginBottom;
  // For a 4961 x 7016 sheet with margins left 100, top 50, right 100 and bottom 150, landscape
  // gives a physical width of 7016, offsets 150 and 100, and a printable area of 6816 x 4761.
  if (landscape) {
    caps.logPixelsX = model_.dpiY;
    caps.logPixelsY = model_.dpiX;
    caps.physicalWidth = paper.height;
    caps.physicalHeight = paper.width;
    left = paper.marginBottom;
    top = paper.marginLeft;
    right = paper.marginTop;
    bottom = paper.marginRight;
  } else {
    caps.logPixelsX = model_.dpiX;
    caps.logPixelsY = model_.dpiY;
    caps.physicalWidth = paper.width;
    caps.physicalHeight = paper.height;
  }
  caps.physicalOffsetX = left;
  caps.physicalOffsetY = top;
  caps.horzRes = caps.physicalWidth - left - right;
  caps.vertRes = caps.physicalHeight - top - bottom;
  return caps;
}
