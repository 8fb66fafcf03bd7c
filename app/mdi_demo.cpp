/*
 * Turns the main form into an MDI frame and rewires its button to a child window. The child's
 * name, handed to qvPrev1, is what ties the two together.
 */
#include "app/mdi_demo.h"

#include "app/ZelkovaUnit.h"
#include "components/QVPREVFRM.h"
#include "platform/forms/application.h"
#include "platform/forms/screen.h"

TqvPrevForm* StartMdiDemo(TForm1& form) {
  const TRect workArea = Screen()->WorkArea();
  form.SetPosition(poDesigned);
  form.SetBounds(workArea.Left, workArea.Top, workArea.Width(), workArea.Height());
  form.SetFormStyle(fsMDIForm);
  form.SpeedButton1->SetAlign(alTop);
  TqvPrevForm* child = nullptr;
  Application()->CreateForm(child);
  child->SetFormStyle(fsMDIChild);
  form.qvPrev1->SetFormName(child->Name());
  TqvPrev* prev = form.qvPrev1;
  // Replaces the form's own click handler, which would open the modal preview.
  form.SpeedButton1->OnClick = TNotifyEvent(nullptr, [prev](TObject*) {
    RecordTestPage(*prev);
    prev->PreviewModeless();
  });
  return child;
}
