// Cost of the preview window's extended view for a 10-page and a 10,000-page
// document: opening the overview and scrolling the thumbnail strip draw only
// the pages that come into view, so neither may grow with the length of the
// document. Each measured step starts from a freshly shown window, whose
// picture caches are empty, so every page it shows is drawn.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>
#include <QWidget>
#include <string>

#include "components/QVPREVFRM.h"
#include "components/QVPREVFRMExtended.h"
#include "components/QVPREVFRMPageGrid.h"
#include "components/qvPrev.h"
#include "platform/forms/application.h"

namespace {

// Every page different: its number and a frame that grows with it.
void RecordDocument(TqvPrev& prev, int pages) {
  prev.BeginDoc();
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) prev.NewPage();
    prev.SetFontSize(30.0);
    prev.DrawRectangle(150, 400 + page % 1500, 300, 500 + page % 2000);
    prev.DrawTextLT(150, 1900, 300, 500, "Page " + std::to_string(page));
  }
  prev.EndDoc();
}

struct ExtendedPreview {
  explicit ExtendedPreview(int pages) : prev(new TqvPrev(&owner)) {
    prev->SetName("qvPrev1");
    prev->SetExtendedView(true);
    RecordDocument(*prev, pages);
    prev->PreviewModeless();
    window = static_cast<TqvPrevForm*>(prev->FindComponent("qvPrevForm"));
  }
  // Shows the window again: a new extended view with empty caches. The old
  // view's widgets are deleted later; outside an event loop that is never,
  // and they would pile up in the window and slow every later step.
  TqvPrevExtendedView* Reopen() {
    window->Hide();
    window->ShowPreview();
    Application()->ProcessMessages();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window->ExtendedView();
  }

  TComponent owner{nullptr};
  TqvPrev* prev;
  TqvPrevForm* window = nullptr;
};

void BM_OpenOverview(benchmark::State& state) {
  ExtendedPreview preview(int(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    TqvPrevExtendedView* view = preview.Reopen();
    state.ResumeTiming();
    view->SetLayout(TqvPageLayout::Overview);
    benchmark::DoNotOptimize(view->Overview()->viewport()->grab());
  }
}
BENCHMARK(BM_OpenOverview)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);

// One page step down the strip from its top, painted.
void BM_ScrollThumbnails(benchmark::State& state) {
  ExtendedPreview preview(int(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    TqvPageGrid* strip = preview.Reopen()->Strip();
    strip->viewport()->grab();
    QScrollBar* bar = strip->verticalScrollBar();
    state.ResumeTiming();
    bar->setValue(bar->pageStep());
    benchmark::DoNotOptimize(strip->viewport()->grab());
  }
}
BENCHMARK(BM_ScrollThumbnails)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
