// Cost of paging and zooming in the preview window, for a 1-page and a
// 1,000-page document: neither may grow with the length of the document.
// Page switching is also compared with Qt's print preview widget in the same
// run, on test pages and on text pages.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QWidget>
#include <algorithm>
#include <string>

#include "bench/support/test_page.h"
#include "bench/support/text_page.h"
#include "components/QVPREVFRM.h"
#include "components/qvPrev.h"
#include "platform/forms/image.h"

namespace {

enum PageKind { kTestPages, kTextPages };

void RecordDocument(TqvPrev& prev, int pages, PageKind kind = kTestPages) {
  prev.BeginDoc();
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) prev.NewPage();
    if (kind == kTextPages)
      text_page::Record(prev, 0, page);
    else
      test_page::Record(prev, page);
  }
  prev.EndDoc();
}

// A modeless preview window on the middle page of a document of the given
// length; the window and engine live as long as the benchmark.
struct OpenPreview {
  explicit OpenPreview(int pages, PageKind kind = kTestPages) : prev(new TqvPrev(&owner)) {
    prev->SetName("qvPrev1");
    RecordDocument(*prev, pages, kind);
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

// Qt's print preview widget on the same document, the size of the engine's
// window, showing the middle page.
struct QtPreview {
  QtPreview(int pages, PageKind kind, QSize size) : widget(&printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QObject::connect(&widget, &QPrintPreviewWidget::paintRequested, [=](QPrinter* target) {
      QPainter painter(target);
      painter.setWindow(0, 0, text_page::kPageWidth, text_page::kPageHeight);
      for (int page = 1; page <= pages; ++page) {
        if (page > 1) target->newPage();
        if (kind == kTextPages)
          text_page::Draw(painter, 0, page);
        else
          test_page::Draw(painter, page);
      }
    });
    widget.resize(size);
    widget.show();
    widget.setCurrentPage((pages + 1) / 2);
    QCoreApplication::processEvents();
  }

  QPrinter printer{QPrinter::HighResolution};
  QPrintPreviewWidget widget;
};

// A jump to the next page and back, on both sides, each followed by the
// pending events, so that both have painted. "ratio" is the engine's time
// over Qt's.
void BM_PageSwitchVsQtPreview(benchmark::State& state) {
  const int pages = int(state.range(0));
  const auto kind = PageKind(state.range(1));
  OpenPreview engine(pages, kind);
  QtPreview qt(pages, kind, engine.window->Widget()->size());
  const int middle = (pages + 1) / 2;
  const int next = std::min(middle + 1, pages);
  bool forward = true;
  double engineNs = 0, qtNs = 0;
  for (auto _ : state) {
    const int page = forward ? next : middle;
    QElapsedTimer timer;
    timer.start();
    engine.prev->ShowPage(page);
    QCoreApplication::processEvents();
    engineNs += double(timer.nsecsElapsed());
    timer.restart();
    qt.widget.setCurrentPage(page);
    QCoreApplication::processEvents();
    qtNs += double(timer.nsecsElapsed());
    forward = !forward;
  }
  state.counters["qt_us"] = qtNs / 1e3 / double(state.iterations());
  state.counters["ratio"] = engineNs / qtNs;
}
BENCHMARK(BM_PageSwitchVsQtPreview)
    ->ArgNames({"pages", "text"})
    ->Args({1000, kTestPages})
    ->Args({1000, kTextPages})
    ->Unit(benchmark::kMicrosecond);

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
