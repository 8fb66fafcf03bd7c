// Cost of reading form resources made of nothing but entries of one real
// class, the worst a small file can ask of the reader: nameless entries of
// the preview engine TqvPrev, of TPanel side by side, and of TPanel nested as
// deep as the reader allows, each under a TForm root and read with every
// class of the program registered; the form is freed again in the timing.
// The argument is the stream's size in bytes; "per_entry" should stay flat
// as the size grows until the reader refuses the stream for the cost of what
// it would create ("refused"), and every size should take less than a second.
// Run it with ZELKOVA_PRINTERS=printers/two-printers.json for the printers
// the tests use.
#include <benchmark/benchmark.h>

#include <string>

#include "components/qvPrev.h"
#include "platform/classes/exceptions.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/reader.h"
#include "platform/classes/value_writer.h"
#include "platform/forms/form.h"
#include "platform/forms/panel.h"

namespace {

// A binary form resource of at least `bytes` bytes: a TForm root holding
// chains of `depth` nameless entries of className, each inside the one
// before. Returns the stream and counts its entries.
TMemoryStream FormOfEntries(const std::string& className, int64_t bytes, int depth,
                            int64_t& entries) {
  TMemoryStream stream;
  ValueWriter values(stream);
  values.WriteSignature();
  values.WriteStr("TForm");
  values.WriteStr("Hostile");
  values.WriteValue(vaNull);
  entries = 0;
  while (stream.Size() < bytes) {
    for (int i = 0; i < depth; ++i) {
      values.WriteStr(className);
      values.WriteStr("");
      values.WriteValue(vaNull);
    }
    for (int i = 0; i < depth; ++i) values.WriteValue(vaNull);
    entries += depth;
  }
  values.WriteValue(vaNull);
  return stream;
}

// Reads the form of entries of class T named className, checking that the
// entries became components of that class, or that the reader refused the
// stream for what it would create ("refused").
template <class T>
void ReadForm(benchmark::State& state, const std::string& className, int depth) {
  int64_t entries = 0;
  TMemoryStream stream = FormOfEntries(className, state.range(0), depth, entries);
  bool refused = false;
  for (auto _ : state) {
    stream.SetPosition(0);
    TOwned<TForm> form(new TForm(nullptr));
    try {
      stream.ReadComponent(form.get());
    } catch (const EReadError& e) {
      refused = e.Message().find("more components than one read may") != std::string::npos;
      if (!refused) state.SkipWithError(e.Message().c_str());
    }
    if (!dynamic_cast<T*>(form->Components(0)) || (!refused && form->ComponentCount() != entries)) {
      state.SkipWithError("the form does not hold the entries of the stream");
      return;
    }
  }
  state.counters["entries"] = double(entries);
  state.counters["refused"] = refused;
  state.counters["per_entry"] =
      benchmark::Counter(double(state.iterations()) * double(entries),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ReadEngines(benchmark::State& state) { ReadForm<TqvPrev>(state, "TqvPrev", 1); }
void BM_ReadPanels(benchmark::State& state) { ReadForm<TPanel>(state, "TPanel", 1); }
// The root's entry takes one level of the reader's nesting limit.
void BM_ReadNestedPanels(benchmark::State& state) {
  ReadForm<TPanel>(state, "TPanel", TReader::kMaxDepth - 1);
}

constexpr int64_t kSmallest = 16 << 10;
constexpr int64_t kLargest = 1 << 20;

BENCHMARK(BM_ReadEngines)
    ->RangeMultiplier(4)
    ->Range(kSmallest, kLargest)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPanels)
    ->RangeMultiplier(4)
    ->Range(kSmallest, kLargest)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadNestedPanels)
    ->RangeMultiplier(4)
    ->Range(kSmallest, kLargest)
    ->Unit(benchmark::kMillisecond);

}  // namespace
