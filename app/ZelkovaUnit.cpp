#include "app/ZelkovaUnit.h"

#include "components/qvSetPrinter.h"
#include "platform/classes/published_properties.h"
#include "platform/forms/form_resource.h"

// The resource's registration lives in this static library; naming it keeps
// it linked.
static void InitFormResource() { Q_INIT_RESOURCE(ZelkovaUnit); }

namespace {

[[maybe_unused]] const auto kPublished =
    PublishedProperties<TForm1>("TForm1", "TForm")
        .Field("SpeedButton1", &TForm1::SpeedButton1)
        .Field("qvPrev1", &TForm1::qvPrev1)
        .Method("SpeedButton1Click", &TForm1::SpeedButton1Click);

}  // namespace

TForm1::TForm1(TComponent* owner) : TForm(owner) {
  InitFormResource();
  ReadFormResource(*this, ":/app/ZelkovaUnit.dfm");
}

void TForm1::SpeedButton1Click(TObject*) {
  qvPrev1->qvSetPrinter()->SetOrientation(0);
  qvPrev1->BeginDoc();
  try {
    qvPrev1->SetFontSize(30.0);
    qvPrev1->SetFontName("Courier New");
    qvPrev1->SetPenWidth(1);
    qvPrev1->SetPenColor(clBlue);
    qvPrev1->DrawRectangle(150, 870, 300, 500);
    qvPrev1->DrawTextLT(150, 870, 300, 500, "ZelkovaLT");
    qvPrev1->DrawRectangle(1200, 1920, 2600, 2800);
    qvPrev1->DrawTextRB(1200, 1920, 2600, 2800, "ZelkovaRB");
  } catch (...) {
    qvPrev1->EndDoc();
    throw;
  }
  qvPrev1->EndDoc();
  qvPrev1->Preview();
}
