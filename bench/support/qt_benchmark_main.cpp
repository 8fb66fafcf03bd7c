// The entry point of every benchmark program: Qt without a display, the
// project's font aliases, then the registered benchmarks. Pages are recorded
// and printed for whatever printer the environment selects (ZELKOVA_PRINTERS,
// CUPS or the built-in PDF printer).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "platform/graphics/font_aliases.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  LoadFontAliases();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
