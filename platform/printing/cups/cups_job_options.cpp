/*
 * Translates a device mode into CUPS options and then fits them to one destination. CupsJobOptions
 * looks only at the driver and the mode; ForDestination takes its list, lowers the copies, leaves
 * out values the destination refuses and appends the destination's own options. The device mode
 * has precedence: an own option is added only if it neither repeats a name from the list nor is an
 * alias of such a setting.
 */
#include "platform/printing/cups/cups_job_options.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "platform/printing/cups/cups_ppd_options.h"
#include "platform/printing/devmode.h"

namespace {

constexpr int kMaxCopies = 9999;

// The other names under which CUPS takes a setting that CupsJobOptions sends:
// a destination's option by one of them would override the device mode.
constexpr std::string_view kDeviceModeAliases[] = {
    "landscape", "collate",    "media-col",   "PageSize",   "PageRegion",      "InputSlot",
    "Duplex",    "ColorModel", "output-mode", "Resolution", "cupsPrintQuality"};

// Gives the IPP numbers that QualityFor in cups_dest_defaults.cpp reads back. Draft and low share
// "3", and a value not listed counts as high.
const char* QualityKeyword(int16_t quality) {
  switch (quality) {
    case DMRES_DRAFT:
    case DMRES_LOW:
      return "3";
    case DMRES_MEDIUM:
      return "4";
    default:
      return "5";
  }
}

std::string Resolution(int x, int y) {
  // Equal values are written once: 600 and 600 give "600dpi", 600 and 1200 give "600x1200dpi".
  return x == y ? std::to_string(x) + "dpi" : std::to_string(x) + "x" + std::to_string(y) + "dpi";
}

}  // namespace

std::vector<CupsOption> CupsJobOptions(const PrinterDriver& driver, const DEVMODEA& mode) {
  const uint32_t fields = driver.Model().fields;
  // Tests what the driver declares, not the mode's own field bits, and with several bits given one
  // is enough. An undeclared setting produces no option.
  auto declared = [fields](uint32_t field) { return (fields & field) != 0; };
  std::vector<CupsOption> options;
  if (declared(DM_PAPERSIZE | DM_FORMNAME)) {
    const std::string& media = driver.SelectedPaper(mode).key;
    if (!media.empty()) options.emplace_back("media", media);
  }
  if (declared(DM_ORIENTATION))
    options.emplace_back("orientation-requested", driver.IsLandscape(mode) ? "4" : "3");
  // The clamp turns a count of zero or less into one copy.
  if (declared(DM_COPIES))
    options.emplace_back("copies", std::to_string(std::clamp(int(mode.dmCopies), 1, kMaxCopies)));
  if (declared(DM_DEFAULTSOURCE))
    if (const BinModel* bin = driver.SelectedBin(mode); bin && !bin->key.empty()) {
      // The bin goes out under its IPP name and, unless automatic, also under the PPD's option
      // name.
      options.emplace_back("media-source", bin->key);
      // Automatic selection is what the printer does without a source.
      if (bin->key != "auto") options.emplace_back("InputSlot", PpdInputSlot(bin->key));
    }
  if (declared(DM_DUPLEX))
    options.emplace_back("sides", mode.dmDuplex == DMDUP_VERTICAL     ? "two-sided-long-edge"
                                  : mode.dmDuplex == DMDUP_HORIZONTAL ? "two-sided-short-edge"
                                                                      : "one-sided");
  if (declared(DM_COLOR))
    options.emplace_back("print-color-mode",
                         mode.dmColor == DMCOLOR_MONOCHROME ? "monochrome" : "color");
  if (declared(DM_COLLATE))
    options.emplace_back("multiple-document-handling",
                         mode.dmCollate == DMCOLLATE_TRUE ? "separate-documents-collated-copies"
                                                          : "separate-documents-uncollated-copies");
  if (declared(DM_PRINTQUALITY)) {
    // The sign tells two meanings apart: negative is a DMRES quality level, positive is the
    // horizontal dpi, and zero sends neither option.
    if (mode.dmPrintQuality < 0) {
      options.emplace_back("print-quality", QualityKeyword(mode.dmPrintQuality));
    } else if (mode.dmPrintQuality > 0) {
      // Without a usable vertical value the horizontal one serves for both: 600 with a
      // dmYResolution of 0 gives "600dpi".
      const int y = declared(DM_YRESOLUTION) && mode.dmYResolution > 0 ? mode.dmYResolution
                                                                       : mode.dmPrintQuality;
      options.emplace_back("printer-resolution", Resolution(mode.dmPrintQuality, y));
    }
  }
  return options;
}

std::vector<CupsOption> ForDestination(const std::vector<CupsOption>& options,
                                       const cups_dest_t& dest, const CupsDestInfo& info) {
  std::vector<CupsOption> fitted;
  // Copies each pair, so lowering the copies leaves the caller's list as it was.
  for (auto [name, value] : options) {
    // The value must be a number, as CupsJobOptions writes it, or stoi throws. With a limit of 99,
    // "250" becomes "99".
    if (name == "copies") value = std::to_string(std::min(std::stoi(value), info.MaxCopies()));
    if (info.Takes(name.c_str(), value)) fitted.emplace_back(name, value);
  }
  // Searches the full list rather than the fitted one: a setting dropped above as refused still
  // keeps the destination's option of that name out, so it cannot quietly replace what the device
  // mode asked for. Names must match exactly, including case.
  auto held = [&options](const std::string& name) {
    return std::any_of(options.begin(), options.end(),
                       [&name](const CupsOption& option) { return option.first == name; }) ||
           std::find(std::begin(kDeviceModeAliases), std::end(kDeviceModeAliases), name) !=
               std::end(kDeviceModeAliases);
  };
  for (int i = 0; i < dest.num_options; ++i)
    if (!held(dest.options[i].name))
      fitted.emplace_back(dest.options[i].name, dest.options[i].value);
  return fitted;
}
