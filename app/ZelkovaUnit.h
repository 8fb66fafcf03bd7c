// TForm1, the test program's main window: one button whose click records a
// one-page test document through the preview component qvPrev1 and opens the
// component's preview of it.
//
// The form is built in code with the settings of its form resource; both
// components belong to the form.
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
