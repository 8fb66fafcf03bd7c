// Text-heavy documents side by side with Qt in the same run: 100 pages of 60
// different lines of mixed Latin and Japanese at 10 pt, printed by the engine
// into a PDF against QPdfWriter drawing the same lines directly, and one such
// page replayed into an A4 image against QPicture. Each iteration runs both
// sides; the counters give the ratio of the engine's time (and PDF bytes) to
// Qt's, so a shared machine's load cancels out.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPicture>

#include "bench/support/bench_printer.h"
#include "bench/support/text_page.h"
#include "components/qvPrev.h"

namespace {

using text_page::kPageHeight;
using text_page::kPageWidth;

constexpr int kPages = 100;

// Each run of a benchmark prints new lines, so that no layout of an earlier
// run is reused.
int run = 0;

// The text document recorded and printed by the engine against QPdfWriter
// drawing the same lines.
void Pdf_TextDocumentVsQPdfWriter(benchmark::State& state) {
  ComparePdfWithQPdfWriter(
      state, kPages, [](TqvPrev& prev, int page) { text_page::Record(prev, run, page); },
      [](QPainter& painter, int page) { text_page::Draw(painter, run, page); }, [] { ++run; });
}
BENCHMARK(Pdf_TextDocumentVsQPdfWriter)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// One text page replayed into an A4 image at the given resolution: the
// engine's stored page against a QPicture of the same lines. "ratio" is the
// time of the whole replay including the white fill, "net_ratio" the ratio
// with the fill alone taken off both sides.
void Replay_TextPageVsQPicture(benchmark::State& state) {
  BenchPrinter printer;
  if (!printer.ready) {
    state.SkipWithError("cannot write the printer file");
    return;
  }
  const int dpi = int(state.range(0));
  TComponent form(nullptr);
  auto* prev = new TqvPrev(&form);
  prev->BeginDoc();
  text_page::Record(*prev, run, 1);
  prev->EndDoc();
  const TMetafile* page = prev->StoredPage(1);
  QPicture picture;
  {
    QPainter painter(&picture);
    text_page::Draw(painter, run, 1);
  }
  QImage image(qRound(kPageWidth * dpi / 254.0), qRound(kPageHeight * dpi / 254.0),
               QImage::Format_RGB32);
  const QRectF target(0, 0, image.width(), image.height());
  double engineNs = 0, qtNs = 0, fillNs = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    image.fill(Qt::white);
    fillNs += double(timer.nsecsElapsed());
    timer.restart();
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      page->Draw(painter, target);
    }
    engineNs += double(timer.nsecsElapsed());
    timer.restart();
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      painter.scale(double(image.width()) / kPageWidth, double(image.height()) / kPageHeight);
      painter.drawPicture(0, 0, picture);
    }
    qtNs += double(timer.nsecsElapsed());
  }
  state.counters["qt_ms"] = qtNs / 1e6 / double(state.iterations());
  state.counters["ratio"] = engineNs / qtNs;
  state.counters["net_ratio"] = (engineNs - fillNs) / (qtNs - fillNs);
}
BENCHMARK(Replay_TextPageVsQPicture)
    ->Arg(96)
    ->Arg(600)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
