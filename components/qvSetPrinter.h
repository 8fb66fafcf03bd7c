// TqvSetPrinter: the printer-settings component.
//
// A non-visual component that names one installed printer and keeps a byte
// copy of that printer's device mode (a DEVMODEA block with the driver's
// private data after it). It makes the process-wide printer object use that
// printer with those settings, takes over what the user chose in the print and
// printer-setup dialogs, and answers paper, bin and device-metric questions.
//
// The printer object owns the live device-mode block (FDevModeHandle); the
// component only locks it for the length of one operation and keeps its own
// copy in FDevData (FDevDataSize bytes). FAppliedPrinterName names the printer
// that copy belongs to: only when it equals FPrinterName is the copy written
// back byte for byte; otherwise only the remembered orientation, paper and
// source (FLandscape, FPaperSize, FDefaultSource) are applied.
//
// With no printer installed (FPrinterCount 0) every operation except the
// constructor and CountPrinters is inert.
//
// In a component stream the component stores the published PrinterName and
// its own "DevDataSize", "ADevData" (the copy's bytes) and "DesignValue" (a
// list: FPrinterName, FLandscape, FReservedText, FPaperSize, FDefaultSource,
// FReservedValue). The readers of those three absorb a value they cannot use,
// keeping what they read before it and skipping the rest of the value; Loaded
// then selects the stored printer and restores the stored device mode
// (qvSetPrinterStreaming.cpp).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/classes/component.h"
#include "platform/classes/events.h"
#include "platform/classes/filer.h"
#include "platform/printing/devmode.h"
#include "platform/printing/global_memory.h"

// The type of the published property Properties; it has nothing of its own
// and no instance is ever attached.
class TqvPrinterProperties : public TPersistent {
 public:
  ZELKOVA_CLASS_NAME(TqvPrinterProperties)
};

// Sender and a dialog result identifier.
using TqvPrtDialogCloseEvent = TEvent<TObject*, int>;

class TqvSetPrinter : public TComponent {
 public:
  ZELKOVA_CLASS_NAME(TqvSetPrinter)

  explicit TqvSetPrinter(TComponent* owner);

  // Preview engines hear of every printer-settings component that comes and
  // goes.
  bool IsWatched() const override { return true; }

  // Selects the stored printer and restores the stored device mode.
  void Loaded() override;
  // The design position, then "DevDataSize", "ADevData" and "DesignValue",
  // always all three.
  void DefineProperties(TFiler& filer) override;

  // Backing of the published Properties: always nil.
  TqvPrinterProperties* Properties() const { return FProperties; }

  // Number of printers the spooler lists, hidden ones included.
  int CountPrinters();
  // Position of the first listed, not hidden printer whose name the text
  // contains (ASCII letters compared without case), or -1.
  int FindPrinterIndex(const std::string& text);
  // Name of that printer as the spooler spells it, or empty.
  std::string FindPrinterName(const std::string& text);

  // The installed printer FPrinterName names, or empty (read accessor of the
  // published PrinterName).
  std::string PrinterName();
  // Resolves the text to an installed printer (the default printer when none
  // matches); outside reading and loading also selects and restores, and
  // fires OnPrinterChange when the name changed (not in design mode).
  void SetPrinterName(const std::string& value);

  // Makes the component's printer current in the printer object, with the
  // printer's default device mode.
  void SelectPrinter();
  // Copies the printer object's device mode into FDevData and remembers its
  // orientation, paper and source.
  void CaptureDevMode();
  // Lets the driver merge and validate a locked block in place, then captures.
  void CommitDevMode(DEVMODEA* devMode);
  // Puts the stored device mode, or the remembered values, into the printer
  // object. False when the stored copy could not be used.
  bool RestoreDevMode();
  // Brings the printer object in line with the component and returns with
  // FDevModeHandle locked in FDevMode; the caller unlocks it.
  void LockDevMode();
  // SelectPrinter, then RestoreDevMode.
  void ApplySettings();
  // Adopts the printer object's current printer and device mode.
  void UpdateFromPrinter();
  // Runs the printer-setup dialog; true when the user accepted it.
  bool ExecuteSetupDialog();
  // Handlers given to the setup dialog; they pass the dialog on as Sender.
  void SetupDialogShow(TObject* sender);
  void SetupDialogClose(TObject* sender);

  // Fields of the current device mode (16-bit values sign-extended).
  int GetPaperSize();
  bool IsLandscape();
  int GetDefaultSource();
  // The driver's names of the current paper (at most 64 bytes) and bin (at
  // most 24 bytes); empty when the driver does not list the code.
  std::string GetPaperName();
  std::string GetBinName();
  // Device metric of the printer object's current printer, by kind:
  // 1/2 dots per inch across/down, 3/4 paper width/height, 5/6 printable
  // width/height, 7/8 printable top/bottom and 9/10 printable left/right edge
  // (pixels, from the paper's top or left). 0 for any other kind.
  int GetDeviceValue(uint32_t kind);
  // 0 portrait, 1 landscape; any other value only commits the device mode.
  void SetOrientation(uint8_t orientation);

 private:
  // Position and spooler name of the printer a text names ({-1, ""} for
  // none); sets FPrinterCount after a successful enumeration.
  std::pair<int, std::string> ScanPrinters(const std::string& text);
  // FindPrinterName of the printer object's current entry in Printers.
  std::string CurrentPrinterName();
  // The two halves of RestoreDevMode: write the stored copy back (false when
  // it was not usable), or apply only the remembered values.
  bool WriteBackStoredCopy();
  void ApplyRememberedValues();
  // Replaces FDevData by a copy of the locked block FDevMode of that size.
  void CopyLockedBlock(size_t size);
  // The name the driver gives the code in a capability list, or empty.
  std::string CapabilityName(int code, uint16_t namesQuery, uint16_t codesQuery, size_t nameSize);
  // Bytes of the copy actually held: FDevDataSize, or 0 without a copy.
  int32_t HeldDevDataSize() const;
  // The public fields of the component's device mode: from the block last
  // obtained from the printer object while that block is alive, else from the
  // component's own copy (another component may have made the printer object
  // replace the block since). Raises EPrinter when there is neither.
  DEVMODEA CurrentDevModeFields();

  // Readers and writers of the defined properties.
  void ReadDevDataSize(TReader& reader);
  void WriteDevDataSize(TWriter& writer);
  void ReadDevData(TStream& stream);
  void WriteDevData(TStream& stream);
  void ReadDesignValue(TReader& reader);
  void WriteDesignValue(TWriter& writer);

 protected:
  static constexpr int kNameBufferSize = 512;

  char FDevice[kNameBufferSize] = {};
  char FDriver[kNameBufferSize] = {};
  char FPort[kNameBufferSize] = {};
  DEVMODEA* FDevMode = nullptr;
  TqvPrinterProperties* FProperties = nullptr;
  HGLOBAL FDevModeHandle = nullptr;
  int32_t FDevDataSize = 0;
  std::unique_ptr<uint8_t[]> FDevData;
  int32_t FPrinterCount = 0;
  std::string FPrinterName;
  std::string FAppliedPrinterName;
  int32_t FPrinterIndex = 0;
  uint8_t FLandscape = 0;
  std::string FReservedText;
  int32_t FPaperSize = 0;
  int32_t FDefaultSource = 0;
  int32_t FReservedValue = 0;

 public:
  TqvPrtDialogCloseEvent OnDialogClose;
  TNotifyEvent OnPrinterChange;
  TNotifyEvent OnSetupDialogShow;
  TNotifyEvent OnSetupDialogClose;
};
