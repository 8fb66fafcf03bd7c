// TReportPrev: the example's preview component. A descendant of TqvPrev, as
// the component set means applications to extend it: besides printing from
// the preview window's print dialog it prints a page range chosen in code.
#pragma once

#include "components/qvPrev.h"

class TReportPrev : public TqvPrev {
 public:
  ZELKOVA_CLASS_NAME(TReportPrev)

  explicit TReportPrev(TComponent* owner) : TqvPrev(owner) {}

  // Prints pages from..to of the recorded document (clamped to it) on the
  // linked printer settings' printer, in one job.
  void PrintPages(int from, int to);
  // The preview window the component shows its pages in; nullptr before the
  // first preview.
  TForm* PreviewWindow() const { return FForm; }
};
