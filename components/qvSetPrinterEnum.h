// Enumeration of the installed printers: local and connected ones, level-4
// records, in the spooler's order, hidden printers included. The spooler is
// asked twice, first for the buffer size it needs, then for the records.
#pragma once

#include <optional>
#include <vector>

#include "components/qvSetPrinterMatch.h"

// The listed printers; nothing when the spooler needs no bytes for the list
// or the second call fails.
std::optional<std::vector<PrinterListEntry>> EnumerateInstalledPrinters();
