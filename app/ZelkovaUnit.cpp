/*
 * Loads the main form from its compiled-in resource and records the page its button previews. The
 * constructor registers the resource before reading it; a click finishes the recording before
 * opening the preview.
 */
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
  RecordTestPage(*qvPrev1);
  qvPrev1->Preview();
}

void RecordTestPage(TqvPrev& prev) {
  prev.qvSetPrinter()->SetOrientation(0);
  prev.BeginDoc();
  try {
    prev.SetFontSize(30.0);
    prev.SetFontName("Courier New");
    prev.SetPenWidth(1);
    prev.SetPenColor(clBlue);
    // The arguments run left, right, top, bottom: this frame is 720 wide and 200 high.
    prev.DrawRectangle(150, 870, 300, 500);
    prev.DrawTextLT(150, 870, 300, 500, "ZelkovaLT");
    prev.DrawRectangle(1200, 1920, 2600, 2800);
    prev.DrawTextRB(1200, 1920, 2600, 2800, "ZelkovaRB");
  } catch (...) {
    // Closes the document before rethrowing; the normal EndDoc stands outside the try, so its own
    // failure cannot trigger a second call.
    prev.EndDoc();
    throw;
  }
  prev.EndDoc();
}
