// Cost of the page store: recording a 1,000-page document (each page closed
// into a stored copy) and copying stored pages.
#include <benchmark/benchmark.h>

#include <string>

#include "components/qvPrev.h"

namespace {

constexpr int kPages = 1000;

// A page of the size of the test page: two frames and two lines of text.
void DrawTestPage(TqvPrev& prev, int page) {
  prev.SetFontSize(30.0);
  prev.SetPenWidth(1);
  prev.SetPenColor(clBlue);
  prev.DrawRectangle(150, 870, 300, 500);
  prev.DrawTextLT(150, 870, 300, 500, "Page " + std::to_string(page));
  prev.DrawRectangle(1200, 1920, 2600, 2800);
  prev.DrawTextRB(1200, 1920, 2600, 2800, "ZelkovaRB");
}

void RecordDocument(TqvPrev& prev) {
  prev.BeginDoc();
  for (int page = 1; page <= kPages; ++page) {
    if (page > 1) prev.NewPage();
    DrawTestPage(prev, page);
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
