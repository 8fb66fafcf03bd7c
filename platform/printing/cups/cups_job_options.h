// The IPP job options a CUPS job carries for a device mode: the PWG media
// name of the paper, orientation-requested (3 portrait, 4 landscape), copies,
// the media-source keyword of the bin, sides from the duplex setting and
// print-color-mode, and the document format (the job is always a PDF).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/printing/printer_driver.h"

using CupsOption = std::pair<std::string, std::string>;

std::vector<CupsOption> CupsJobOptions(const PrinterDriver& driver, const DEVMODEA& mode);
