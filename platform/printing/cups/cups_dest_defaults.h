// The settings a CUPS queue's device mode starts from.
//
// Each comes from the destination's own options as cupsGetDests2 reports
// them, so that an instance ("Office/twosided") and the lpoptions defaults
// count as they do for lp (an option named as in the queue's PPD too, see
// cups_ppd_options.h), and otherwise from the printer's default:
//   media                       the paper (PWG, legacy or PPD name)
//   media-source                the bin
//   orientation-requested       3 or 6 portrait, 4 or 5 landscape; the
//                               "landscape" option also means landscape
//   copies                      within what the destination takes
//   print-color-mode            monochrome, else colour
//   sides                       the duplex setting
//   multiple-document-handling  collation (the "collate" option too)
//   print-quality               draft, normal or high (options only: without
//                               one the device mode names the resolution)
// A value the queue does not know leaves the printer's default in place.
#pragma once

#include <cups/cups.h>

#include "platform/printing/cups/cups_dest_info.h"
#include "platform/printing/printer_model.h"

DefaultSettings CupsDestDefaults(const PrinterModel& model, const cups_dest_t& dest,
                                 const CupsDestInfo& info);
