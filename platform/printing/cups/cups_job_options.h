// The IPP job options of a CUPS job.
//
// CupsJobOptions: what the device mode says, field by field as the driver
// declares it in dmFields: the PWG media name of the paper (DM_PAPERSIZE,
// DM_FORMNAME), orientation-requested 3 or 4 (DM_ORIENTATION), copies
// (DM_COPIES, 1 to 9999), the media-source keyword of the bin together with
// its InputSlot spelling but for "auto" (DM_DEFAULTSOURCE; CUPS's backends
// take the source from InputSlot and drop a media-source without it), sides
// (DM_DUPLEX), print-color-mode (DM_COLOR), multiple-document-handling
// (DM_COLLATE), and print-quality for a named quality or printer-resolution
// for dots per inch (DM_PRINTQUALITY, DM_YRESOLUTION).
//
// ForDestination then fits them to the destination: copies within its
// range, no value it refuses (the printer's default applies instead), and
// the destination's own options (an instance's, lpoptions) for everything
// the device mode leaves open, as lp sends them: the filters' options too
// (page-border, outputorder, mirror, ...), while the device mode's settings
// win over the other names CUPS takes them by (landscape, collate, PageSize,
// Duplex, ...). CUPS keeps the destination's printer attributes out of the
// job as it does for lp.
#pragma once

#include <cups/cups.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/printing/cups/cups_dest_info.h"
#include "platform/printing/devmode.h"
#include "platform/printing/printer_driver.h"

using CupsOption = std::pair<std::string, std::string>;

// The fields a CUPS driver declares in dmFields: exactly those that
// CupsJobOptions sends.
inline constexpr uint32_t kCupsDeviceModeFields =
    DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_DEFAULTSOURCE | DM_PRINTQUALITY |
    DM_YRESOLUTION | DM_COLOR | DM_DUPLEX | DM_COLLATE | DM_FORMNAME;

std::vector<CupsOption> CupsJobOptions(const PrinterDriver& driver, const DEVMODEA& mode);

std::vector<CupsOption> ForDestination(const std::vector<CupsOption>& options,
                                       const cups_dest_t& dest, const CupsDestInfo& info);
