// The printer object's device mode as the printer dialogs handle it.
//
// A dialog copies the current printer's device-mode block into a byte buffer
// (the 156-byte DEVMODEA followed by the driver's private data), lets the user
// edit a copy, asks the chosen printer's driver to merge and validate the
// edited fields and finally hands the merged block to the printer object.
// Every failure raises EPrinter; the printer object keeps its block then.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/printing/devmode.h"
#include "platform/printing/global_memory.h"
#include "platform/printing/winspool.h"

using DevModeBytes = std::vector<uint8_t>;

inline DEVMODEA& DevModeFields(DevModeBytes& bytes) {
  return *reinterpret_cast<DEVMODEA*>(bytes.data());
}

// The current printer of the printer object: its names and a copy of its block.
struct CurrentPrinterSettings {
  int index = -1;
  std::string device;
  std::string driver;
  std::string port;
  DevModeBytes deviceMode;
};

// Raises EPrinter when no printer is installed.
CurrentPrinterSettings ReadCurrentPrinterSettings();

// Asks the driver of printer for its device mode into bytes: DM_OUT_BUFFER
// alone gives its defaults; with DM_IN_BUFFER it merges the fields that bytes
// marks, validates them and writes the result back. The buffer first grows to
// the size the driver writes.
void CallPrinterDriver(const std::string& printer, DevModeBytes& bytes, DWORD mode);

// Makes the printer at index current (when it is not yet), lets edit change
// its device mode, has the driver merge the result and gives the merged block
// to the printer object.
void EditPrinterDeviceMode(int index, const std::function<void(DEVMODEA&)>& edit);
