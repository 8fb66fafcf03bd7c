/*
 * Works out the settings a queue starts with by matching option text against the printer model.
 * CupsDestDefaults wraps the destination and its info in Settings, where a missing value is empty
 * text, and then fills one field after another. Text that matches nothing falls through to the
 * next source or to a fixed fallback. The model must hold at least one paper and one bin, because
 * the first of each is the last resort.
 */
#include "platform/printing/cups/cups_dest_defaults.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/printing/cups/cups_ppd_options.h"
#include "platform/printing/devmode.h"

namespace {

// The destination's option, else the printer's default; empty when neither.
// An option by its PPD name comes from lpoptions only (the scheduler reports
// its defaults by IPP names) and wins, as it does for lp.
class Settings {
 public:
  Settings(const cups_dest_t& dest, const CupsDestInfo& info) : dest_(dest), info_(info) {}

  std::string Option(const char* name) const {
    if (std::string ppd = IppValueOfPpdOption(dest_, name); !ppd.empty()) return ppd;
    const char* value = cupsGetOption(name, dest_.num_options, dest_.options);
    return value ? value : "";
  }
  // Looks at presence under this exact name only, not at the value or the PPD name.
  bool HasOption(const char* name) const {
    return cupsGetOption(name, dest_.num_options, dest_.options) != nullptr;
  }
  std::string Value(const char* name) const {
    const std::string option = Option(name);
    // An option set to empty text counts as missing here and gives way to the printer's default.
    return option.empty() ? info_.Default(name) : option;
  }

 private:
  const cups_dest_t& dest_;
  const CupsDestInfo& info_;
};

const PaperModel* PaperWithKey(const PrinterModel& model, const std::string& key) {
  // An empty key matches nothing: the info lookups return empty text for an unknown medium, which
  // must not select a paper that has no key itself.
  for (const PaperModel& paper : model.papers)
    if (!key.empty() && paper.key == key) return &paper;
  return nullptr;
}

// The paper a media value names: "A4", "iso_a4_210x297mm", or a list such as
// "A4,tray-1" whose first known medium counts.
const PaperModel* PaperNamed(const PrinterModel& model, const CupsDestInfo& info,
                             const std::string& value) {
  size_t start = 0;
  // With "A4,tray-1" the first pass tests "A4" and the second, from index 3, tests "tray-1"; start
  // then becomes 10, past the size of 9, and the loop ends. Empty parts are harmless, as they
  // match no key.
  while (start <= value.size()) {
    size_t end = value.find(',', start);
    if (end == std::string::npos) end = value.size();
    const std::string part = value.substr(start, end - start);
    if (const PaperModel* paper = PaperWithKey(model, part)) return paper;
    if (const PaperModel* paper = PaperWithKey(model, info.MediaNamed(part))) return paper;
    start = end + 1;
  }
  return nullptr;
}

bool IsNumber(const std::string& text) {
  // Nine digits at most keep the number within int for atoi (999999999 fits), and a sign or blank
  // makes the text no number at all.
  return !text.empty() && text.size() <= 9 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int16_t QualityFor(const std::string& value) {
  if (value == "3" || value == "draft") return DMRES_DRAFT;
  if (value == "4" || value == "normal") return DMRES_MEDIUM;
  if (value == "5" || value == "high") return DMRES_HIGH;
  // The DMRES constants are negative, so 0 can mean that no quality was chosen.
  return 0;
}

}  // namespace

DefaultSettings CupsDestDefaults(const PrinterModel& model, const cups_dest_t& dest,
                                 const CupsDestInfo& info) {
  const Settings settings(dest, info);
  DefaultSettings defaults;

  const PaperModel* paper = PaperNamed(model, info, settings.Option("media"));
  // Tried only when the option named no paper of this model; the printer's "media" attribute and
  // then the model's first paper follow.
  if (!paper) paper = PaperWithKey(model, info.DefaultMedia());
  if (!paper) paper = PaperNamed(model, info, info.Default("media"));
  defaults.paper = (paper ? *paper : model.papers.front()).code;

  defaults.bin = model.bins.front().code;
  const std::string source = settings.Value("media-source");
  // The loop does not stop at a match, so the last matching bin counts; without one the first bin
  // stays.
  for (const BinModel& bin : model.bins)
    if (SameMediaSource(bin.key, source)) defaults.bin = bin.code;

  const std::string orientation = settings.Value("orientation-requested");
  if (settings.HasOption("landscape") || orientation == "4" || orientation == "5")
    defaults.orientation = DMORIENT_LANDSCAPE;

  const std::string copies = settings.Value("copies");
  // MaxCopies lies within 1 to 9999, so the bounds are in order and the result fits 16 bits. With
  // a limit of 99, "250" becomes 99 and "0" becomes 1.
  if (IsNumber(copies))
    defaults.copies = int16_t(std::clamp(std::atoi(copies.c_str()), 1, info.MaxCopies()));

  defaults.color =
      settings.Value("print-color-mode") == "monochrome" ? DMCOLOR_MONOCHROME : DMCOLOR_COLOR;

  const std::string sides = settings.Value("sides");
  defaults.duplex = sides == "two-sided-long-edge"    ? DMDUP_VERTICAL
                    : sides == "two-sided-short-edge" ? DMDUP_HORIZONTAL
                                                      : DMDUP_SIMPLEX;

  // When the option is present it decides alone, and a value other than the three refusals means
  // collated. The printer's document handling is asked only without it.
  const std::string collate = settings.Option("collate");
  const bool collated =
      settings.HasOption("collate")
          ? collate != "false" && collate != "no" && collate != "off"
          : settings.Value("multiple-document-handling") == "separate-documents-collated-copies";
  defaults.collate = collated ? DMCOLLATE_TRUE : DMCOLLATE_FALSE;

  defaults.printQuality = QualityFor(settings.Option("print-quality"));
  return defaults;
}
