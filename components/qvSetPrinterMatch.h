// The rule by which a text names an installed printer.
//
// The printers are given in the spooler's enumeration order. A text names the
// first printer, not hidden, whose name it contains as a contiguous run of
// bytes once both are upper-cased in the ASCII range only; so "Canon MF4570dn
// on USB001" names "Canon MF4570dn", and with "HP" listed before
// "HP LaserJet" the text "HP LaserJet" names "HP". Hidden printers are never
// named but keep their positions.
#pragma once

#include <string>
#include <vector>

struct PrinterListEntry {
  std::string name;
  bool hidden = false;
};

// Position in printers of the printer the text names, or -1.
int MatchPrinterText(const std::vector<PrinterListEntry>& printers, const std::string& text);
