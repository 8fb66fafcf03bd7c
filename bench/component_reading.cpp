// Cost of reading a component stream of N components, each owned by the root
// (as a form owns its controls), and of freeing them again; the counter
// "per_component" should stay flat from 1,000 to 100,000 components.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/classes/component.h"
#include "platform/classes/memory_stream.h"

namespace {

TMemoryStream StreamOfComponents(int count) {
  TOwned<TComponent> root(new TComponent(nullptr));
  root->SetName("Root");
  for (int i = 1; i <= count; ++i)
    NewComponent<TComponent>(root.get())->SetName("C" + std::to_string(i));
  TMemoryStream stream;
  stream.WriteComponent(root.get());
  return stream;
}

void BM_ReadComponents(benchmark::State& state) {
  const int count = int(state.range(0));
  TMemoryStream stream = StreamOfComponents(count);
  for (auto _ : state) {
    stream.SetPosition(0);
    TOwned<TComponent> root(stream.ReadComponent(nullptr));
    benchmark::DoNotOptimize(root->ComponentCount());
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["per_component"] =
      benchmark::Counter(double(state.iterations()) * count,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadComponents)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
