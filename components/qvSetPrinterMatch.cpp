/*
 * Upper-cases the text once and compares each visible name in turn, returning an index into the
 * full list, hidden entries counted.
 */
#include "components/qvSetPrinterMatch.h"

#include "platform/classes/component.h"

int MatchPrinterText(const std::vector<PrinterListEntry>& printers, const std::string& text) {
  const std::string upperText = UpperCaseAscii(text);
  for (size_t i = 0; i < printers.size(); ++i) {
    if (printers[i].hidden) continue;
    if (upperText.find(UpperCaseAscii(printers[i].name)) != std::string::npos) return int(i);
  }
  return -1;
}
