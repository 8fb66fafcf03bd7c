// Fuzz target: arbitrary bytes as the printer-settings snapshot, the text form
// of a TqvSetPrinter stream that the preview engine reads back into its
// linked printer settings after printing. Each input goes to a new engine on
// the same virtual printers. Restoring must succeed or raise one of the class
// library's exceptions; after a restore that succeeded, the engine's own
// snapshot must not be empty, must restore without error and must give
// itself again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "components/qvPrev.h"
#include "fuzz/support/fuzz_failure.h"
#include "fuzz/support/qt_fuzzing.h"
#include "platform/classes/exceptions.h"
#include "platform/printing/printer.h"

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
  StartQtForFuzzing((*argv)[0]);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Each input starts from the printer object's defaults.
  ReloadSpooler();
  TOwned<TqvPrev> engine(new TqvPrev(nullptr));
  try {
    engine->PrinterSettingsFromText(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const Exception&) {
    return 0;
  }
  const std::string snapshot = engine->PrinterSettingsToText();
  if (snapshot.empty()) FuzzFailure("a restored printer-settings component gives no snapshot");
  try {
    engine->PrinterSettingsFromText(snapshot);
  } catch (const Exception&) {
    FuzzFailure("an engine cannot restore its own snapshot");
  }
  if (engine->PrinterSettingsToText() != snapshot)
    FuzzFailure("a snapshot restored from itself gives another snapshot");
  return 0;
}
