/*
 * Passes a page range to the inherited Print through base-class fields.
 */
#include "report_prev.h"

// [print-range]
void TReportPrev::PrintPages(int from, int to) {
  FPrintFrom = from;
  FPrintTo = to;
  Print();
}
// [print-range]
