// Cost of the page store: recording a 1,000-page document (each page closed
// into a stored copy) and copying stored pages; a 1-page document and a
// 1,000-page document against QPicture recording the same pages in the same
// run; and the heap a stored page holds.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QElapsedTimer>
#include <QPainter>
#include <QPicture>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/test_page.h"
#include "components/qvPrev.h"
#include "platform/forms/application.h"

namespace {

constexpr int kPages = 1000;

void RecordDocument(TqvPrev& prev, int pages = kPages) {
  prev.BeginDoc();
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) prev.NewPage();
    test_page::Record(prev, page);
  }
  prev.EndDoc();
}

void BM_RecordThousandPages(benchmark::State& state) {
  TComponent form(nullptr);
  auto* prev = new TqvPrev(&form);
  for (auto _ : state) RecordDocument(*prev);
  state.SetItemsProcessed(state.iterations() * kPages);
}
BENCHMARK(BM_RecordThousandPages)->Unit(benchmark::kMillisecond);

// The same page recorded by QPicture, in page units of 0.1 mm.
void RecordTestPage(QPicture& picture, int page) {
  QPainter painter(&picture);
  painter.setWindow(0, 0, test_page::kPageWidth, test_page::kPageHeight);
  test_page::Draw(painter, page);
}

// A whole 1-page document through the engine (BeginDoc to EndDoc) against
// one QPicture of the page; "ratio" is the engine's time over Qt's.
void BM_RecordOnePageVsQPicture(benchmark::State& state) {
  TComponent form(nullptr);
  auto* prev = new TqvPrev(&form);
  double engineNs = 0, qtNs = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    RecordDocument(*prev, 1);
    engineNs += double(timer.nsecsElapsed());
    timer.restart();
    QPicture picture;
    RecordTestPage(picture, 1);
    benchmark::DoNotOptimize(picture.size());
    qtNs += double(timer.nsecsElapsed());
  }
  state.counters["qt_us"] = qtNs / 1e3 / double(state.iterations());
  state.counters["ratio"] = engineNs / qtNs;
}
BENCHMARK(BM_RecordOnePageVsQPicture)->Unit(benchmark::kMicrosecond);

// A 1,000-page document through the engine against 1,000 QPictures of the
// same pages (one per page, all held until the next round, as the engine
// holds its pages until the next document); "ratio" is the engine's time
// over Qt's. The engine lets the application process its pending events once
// a page, which QPicture has no need to do: "events_us_per_page" is what
// 1,000 such calls cost in the same round, and "net_ratio" the engine's time
// without them over Qt's.
void BM_RecordThousandPagesVsQPicture(benchmark::State& state) {
  TComponent form(nullptr);
  auto* prev = new TqvPrev(&form);
  std::vector<QPicture> pictures;
  double engineNs = 0, qtNs = 0, eventsNs = 0;
  for (auto _ : state) {
    QElapsedTimer events;
    events.start();
    for (int page = 1; page <= kPages; ++page) Application()->ProcessMessages();
    eventsNs += double(events.nsecsElapsed());
    QElapsedTimer timer;
    timer.start();
    RecordDocument(*prev);
    engineNs += double(timer.nsecsElapsed());
    timer.restart();
    pictures.clear();
    pictures.resize(kPages);
    for (int page = 1; page <= kPages; ++page) RecordTestPage(pictures[size_t(page) - 1], page);
    benchmark::DoNotOptimize(pictures.back().size());
    qtNs += double(timer.nsecsElapsed());
  }
  state.counters["engine_us_per_page"] = engineNs / 1e3 / double(state.iterations() * kPages);
  state.counters["qt_us_per_page"] = qtNs / 1e3 / double(state.iterations() * kPages);
  state.counters["ratio"] = engineNs / qtNs;
  state.counters["events_us_per_page"] = eventsNs / 1e3 / double(state.iterations() * kPages);
  state.counters["net_ratio"] = (engineNs - eventsNs) / qtNs;
}
BENCHMARK(BM_RecordThousandPagesVsQPicture)->Unit(benchmark::kMillisecond);

// The heap a recorded test page holds: what is in use after a 1,000-page
// document has been recorded by a fresh engine, less what was in use before,
// per page. An earlier document warms the caches of fonts and text layouts.
void BM_HeapPerStoredPage(benchmark::State& state) {
  TComponent form(nullptr);
  RecordDocument(*new TqvPrev(&form));
  double bytesPerPage = 0;
  for (auto _ : state) {
    auto prev = std::make_unique<TqvPrev>(nullptr);
    const size_t before = mallinfo2().uordblks;
    RecordDocument(*prev);
    const size_t after = mallinfo2().uordblks;
    bytesPerPage = (double(after) - double(before)) / kPages;
  }
  state.counters["bytes_per_page"] = bytesPerPage;
}
BENCHMARK(BM_HeapPerStoredPage)->Iterations(3)->Unit(benchmark::kMillisecond);

// Copies of every stored page, as the page store makes them: the copies
// share the records of their source.
void BM_CopyStoredPages(benchmark::State& state) {
  TComponent form(nullptr);
  auto* prev = new TqvPrev(&form);
  RecordDocument(*prev);
  for (auto _ : state) {
    for (int page = 1; page <= kPages; ++page) {
      TMetafile copy;
      copy.Assign(prev->StoredPage(page));
      benchmark::DoNotOptimize(copy.Records());
    }
  }
  state.SetItemsProcessed(state.iterations() * kPages);
}
BENCHMARK(BM_CopyStoredPages)->Unit(benchmark::kMicrosecond);

}  // namespace
