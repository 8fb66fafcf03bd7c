#include "platform/printing/cups/cups_job_options.h"

#include "platform/printing/devmode.h"

std::vector<CupsOption> CupsJobOptions(const PrinterDriver& driver, const DEVMODEA& mode) {
  std::vector<CupsOption> options = {{"document-format", "application/pdf"}};
  const std::string& media = driver.SelectedPaper(mode).key;
  if (!media.empty()) options.emplace_back("media", media);
  options.emplace_back("orientation-requested", driver.IsLandscape(mode) ? "4" : "3");
  options.emplace_back("copies", std::to_string(mode.dmCopies));
  if (const BinModel* bin = driver.SelectedBin(mode); bin && !bin->key.empty())
    options.emplace_back("media-source", bin->key);
  options.emplace_back("sides", mode.dmDuplex == DMDUP_VERTICAL     ? "two-sided-long-edge"
                                : mode.dmDuplex == DMDUP_HORIZONTAL ? "two-sided-short-edge"
                                                                    : "one-sided");
  options.emplace_back("print-color-mode",
                       mode.dmColor == DMCOLOR_MONOCHROME ? "monochrome" : "color");
  return options;
}
