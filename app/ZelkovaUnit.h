// TForm1, the test program's main window: one button whose click records a
// one-page test document through the preview component qvPrev1 and opens the
// component's preview of it.
//
// The form is read from its form resource (ZelkovaUnit.dfm, compiled in): its
// own settings, the button and the preview component with the component's
// stored design values and printer data. Both components belong to the form.
#pragma once

#include "components/qvPrev.h"
#include "platform/forms/form.h"
#include "platform/forms/speed_button.h"

class TForm1 : public TForm {
 public:
  ZELKOVA_CLASS_NAME(TForm1)

  explicit TForm1(TComponent* owner);

  TSpeedButton* SpeedButton1 = nullptr;
  TqvPrev* qvPrev1 = nullptr;

  // Records the test page and shows the preview.
  void SpeedButton1Click(TObject* sender);
};

// The click's test page: portrait, two framed texts in opposite corners,
// recorded through prev as one document.
void RecordTestPage(TqvPrev& prev);
