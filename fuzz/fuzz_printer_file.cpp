// Fuzz target: arbitrary bytes as a virtual printers file (printers/README.md).
// Each input becomes the file of a fresh spooler back end. Reading must
// succeed or raise EPrinter; every printer a file that read lists must then
// serve what the components ask of it: it opens by its listed name, gives
// its default device mode, accepts that mode and its landscape variant
// back, lists its papers and bins, and the printer object can select it and
// report its metrics.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_failure.h"
#include "fuzz/support/qt_fuzzing.h"
#include "platform/classes/exceptions.h"
#include "platform/printing/printer.h"
#include "platform/printing/winspool.h"

namespace {

// The printers file: an anonymous memory file, reached through its
// descriptor's path, so that a run leaves nothing behind.
int file = -1;

void WriteFile(const uint8_t* data, size_t size) {
  if (ftruncate(file, 0) != 0 || pwrite(file, data, size, 0) != ssize_t(size))
    FuzzFailure("cannot write the printers file");
}

void MergeBack(HANDLE handle, const std::string& name, DEVMODEA* mode) {
  if (DocumentPropertiesA(nullptr, handle, name.c_str(), mode, mode, DM_IN_BUFFER | DM_OUT_BUFFER) <
      0)
    FuzzFailure("a driver refuses a device mode it made");
}

void ListCapability(const std::string& name, WORD capability, size_t elementSize) {
  const int count = DeviceCapabilitiesA(name.c_str(), nullptr, capability, nullptr, nullptr);
  if (count < 0) FuzzFailure("a listed printer has no capability list");
  std::vector<char> list(size_t(count) * elementSize + 1);
  if (DeviceCapabilitiesA(name.c_str(), nullptr, capability, list.data(), nullptr) != count)
    FuzzFailure("a capability list changes its length");
}

void UsePrinter(int index, const std::string& name) {
  HANDLE handle = nullptr;
  if (!OpenPrinterA(name.c_str(), &handle, nullptr))
    FuzzFailure("a listed printer cannot be opened by its name");
  const LONG size = DocumentPropertiesA(nullptr, handle, name.c_str(), nullptr, nullptr, 0);
  if (size < LONG(sizeof(DEVMODEA))) FuzzFailure("a device mode is smaller than its public part");
  std::vector<uint8_t> block(static_cast<size_t>(size));
  auto* mode = reinterpret_cast<DEVMODEA*>(block.data());
  if (DocumentPropertiesA(nullptr, handle, name.c_str(), mode, nullptr, DM_OUT_BUFFER) < 0)
    FuzzFailure("a listed printer has no default device mode");
  MergeBack(handle, name, mode);
  mode->dmFields |= DM_ORIENTATION;
  mode->dmOrientation = DMORIENT_LANDSCAPE;
  MergeBack(handle, name, mode);
  ClosePrinter(handle);

  ListCapability(name, DC_PAPERS, sizeof(WORD));
  ListCapability(name, DC_PAPERNAMES, kPaperNameBytes);
  ListCapability(name, DC_PAPERSIZE, 2 * sizeof(int32_t));
  ListCapability(name, DC_BINS, sizeof(WORD));
  ListCapability(name, DC_BINNAMES, kBinNameBytes);

  try {
    Printer()->SetPrinterIndex(index);
    Printer()->PageWidth();
    Printer()->PageHeight();
    Printer()->Orientation();
  } catch (const Exception&) {
    FuzzFailure("the printer object cannot use a listed printer");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
  StartQtForFuzzing((*argv)[0]);
  file = memfd_create("printers.json", 0);
  if (file < 0) FuzzFailure("cannot make the printers file");
  setenv("ZELKOVA_PRINTERS", ("/proc/self/fd/" + std::to_string(file)).c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteFile(data, size);
  ReloadSpooler();
  std::vector<std::string> names;
  try {
    names = Printer()->Printers();
  } catch (const EPrinter&) {
    return 0;
  }
  for (size_t i = 0; i < names.size(); ++i) UsePrinter(int(i), names[i]);
  return 0;
}
