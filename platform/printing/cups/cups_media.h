// How CUPS media and media sources become papers and bins of a driver.
//
// A medium with a PWG name of the standard table gets its DMPAPER code, any
// other one a driver-specific code from DMPAPER_USER on; sizes and margins
// (0.01 mm in CUPS) become device pixels at the printer's resolution. A media
// source keyword gets its DMBIN code ("auto" is DMBIN_AUTO, "manual"
// DMBIN_MANUAL, ...) or a driver-specific one from DMBIN_USER on.
#pragma once

#include <cups/cups.h>

#include <string>

#include "platform/printing/printer_model.h"

// The paper for Size at the resolution; UserCode is the code to give a
// medium outside the standard table.
PaperModel PaperForMedia(const cups_size_t& size, const std::string& name, int dpiX, int dpiY,
                         uint16_t userCode);

// The bin for a media-source keyword; UserCode as for papers.
BinModel BinForSource(const std::string& keyword, uint16_t userCode);
