// Cost of paging and zooming in the preview window, for a 1-page and a
// 1,000-page document: neither may grow with the length of the document.
#include <benchmark/benchmark.h>

#include <QWidget>
#include <algorithm>
#include <string>

#include "components/QVPREVFRM.h"
#include "components/qvPrev.h"
#include "platform/forms/image.h"

namespace {

// A page like the test page: two frames and two lines of text.
void DrawTestPage(TqvPrev& prev, int page) {
  prev.SetFontSize(30.0);
  prev.SetPenWidth(1);
  prev.DrawRectangle(150, 870, 300, 500);
  prev.DrawTextLT(150, 870, 300, 500, "Page " + std::to_string(page));
  prev.DrawRectangle(1200, 1920, 2600, 2800);
  prev.DrawTextRB(1200, 1920, 2600, 2800, "ZelkovaRB");
}

void RecordDocument(TqvPrev& prev, int pages) {
  prev.BeginDoc();
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) prev.NewPage();
    DrawTestPage(prev, page);
  }
  prev.EndDoc();
}

// A modeless preview window on the middle page of a document of the given
// length; the window and engine live as long as the benchmark.
struct OpenPreview {
  explicit OpenPreview(int pages) : prev(new TqvPrev(&owner)) {
    prev->SetName("qvPrev1");
    RecordDocument(*prev, pages);
    prev->PreviewModeless();
    window = static_cast<TqvPrevForm*>(prev->FindComponent("qvPrevForm"));
    prev->ShowPage((pages + 1) / 2);
  }
  // Paints the page image as the screen would show it now.
  void Paint() { benchmark::DoNotOptimize(window->Image1->Widget()->grab()); }

  TComponent owner{nullptr};
  TqvPrev* prev;
  TqvPrevForm* window = nullptr;
};

// A jump to the middle page and to the one after it (the same page in a
// 1-page document), each rendered, displayed and painted.
void BM_PageSwitch(benchmark::State& state) {
  const int pages = int(state.range(0));
  OpenPreview preview(pages);
  const int middle = (pages + 1) / 2;
  const int next = std::min(middle + 1, pages);
  bool forward = true;
  for (auto _ : state) {
    preview.prev->ShowPage(forward ? next : middle);
    preview.Paint();
    forward = !forward;
  }
}
BENCHMARK(BM_PageSwitch)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One zoom step in from the whole-page fit and back, each painted.
void BM_ZoomStep(benchmark::State& state) {
  OpenPreview preview(int(state.range(0)));
  bool in = true;
  for (auto _ : state) {
    if (in)
      preview.window->ZoomUpBtnClick(nullptr);
    else
      preview.window->PageWholeBtnClick(nullptr);
    preview.Paint();
    in = !in;
  }
}
BENCHMARK(BM_ZoomStep)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
