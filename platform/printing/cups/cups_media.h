// How CUPS media and media sources become papers and bins of a driver.
//
// A medium with a PWG name of the standard table gets its DMPAPER code and
// the table's name whatever the locale; any other one gets a driver-specific
// code from DMPAPER_USER on and the name CUPS gives it (its PWG name when CUPS
// has none). Sizes and margins (0.01 mm in CUPS) become device pixels at the
// printer's resolution. The paper's key is the medium's PWG name (without the
// "_borderless" CUPS adds to media it offers only without margins). A
// media-source keyword of IPP (PWG 5100.7) gets its
// DMBIN code ("auto" is DMBIN_AUTO, "manual" DMBIN_MANUAL, ...) or a
// driver-specific one from DMBIN_USER on, and a readable name within the 24
// bytes of a bin name; a vendor's keyword takes CUPS's name for it. Names are
// cut at a character boundary to fit.
#pragma once

#include <cups/cups.h>

#include <string>
#include <vector>

#include "platform/printing/printer_model.h"

// The paper for Size at the resolution; CupsName is CUPS's localized name
// (may be empty), UserCode the code to give a medium outside the standard
// table.
PaperModel PaperForMedia(const cups_size_t& size, const std::string& cupsName, int dpiX, int dpiY,
                         uint16_t userCode);

// The papers of a queue CUPS reports no media for: A4, Letter, Legal, A3,
// A5 and B5 (JIS) of the standard table, without margins.
std::vector<PaperModel> StandardPapers(int dpiX, int dpiY);

// The bin for a media-source keyword; CupsName and UserCode as for papers.
BinModel BinForSource(const std::string& keyword, const std::string& cupsName, uint16_t userCode);

// Text cut to at most Bytes bytes without splitting a UTF-8 character.
std::string CutName(const std::string& text, size_t bytes);
