// TPrinterSetupDialog: the class library's printer-setup dialog, on Qt.
//
// A component that, on Execute, shows a modal dialog with the installed
// printers, the papers and paper sources the chosen printer's driver lists,
// and the orientation, all preset from the printer object's current printer
// and device mode. OK writes the choice back into the printer object (another
// printer is made current first, then the edited device mode is merged by the
// driver and handed over); Cancel changes nothing. OnShow fires when the
// dialog appears and OnClose when it has closed, both with the dialog
// component as Sender.
//
// The widgets carry stable object names (PrinterSetupDialog, PrinterCombo,
// PaperCombo, SourceCombo, PortraitRadio, LandscapeRadio, OkButton,
// CancelButton) so that tests can drive the dialog.
//
// The file also reads the driver's paper and bin lists, which the
// printer-settings component uses for its name look-ups as well.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/classes/component.h"
#include "platform/classes/events.h"
#include "platform/printing/devmode.h"

struct DeviceCapabilityEntry {
  uint16_t code = 0;
  std::string name;  // at most the element size, ending at the first zero byte
};

// The parallel name and code lists of a driver (DC_PAPERNAMES with DC_PAPERS,
// or DC_BINNAMES with DC_BINS) for its default configuration, paired by
// position. Empty when the driver lists nothing or does not know the device.
std::vector<DeviceCapabilityEntry> ReadDeviceCapabilityList(const char* device, const char* port,
                                                            uint16_t namesQuery,
                                                            uint16_t codesQuery, size_t nameSize);

// What the user chose in the dialog; a setting is absent when its control
// was disabled or left without a choice.
struct PrinterSetupChoice {
  int printer = -1;
  std::optional<int16_t> orientation;
  std::optional<int16_t> paper;
  std::optional<int16_t> source;
};

// Writes the chosen settings that the device mode's fields offer into it.
void ApplyPrinterSetupChoice(const PrinterSetupChoice& choice, DEVMODEA& devMode);

// The dialog for one printer, as the print dialog's Properties button opens
// it: the printer at Index of Printers, fixed, with the settings of Mode (its
// device mode: the public fields and the driver's data) and Port. Returns the
// choice, nothing when cancelled; the printer object is not touched.
std::optional<PrinterSetupChoice> ChoosePrinterProperties(const std::vector<std::string>& printers,
                                                          int index,
                                                          const std::vector<uint8_t>& mode,
                                                          const std::string& port);

class TPrinterSetupDialog : public TComponent {
 public:
  ZELKOVA_CLASS_NAME(TPrinterSetupDialog)

  explicit TPrinterSetupDialog(TComponent* owner) : TComponent(owner) {}

  // Shows the dialog modally; true when the user accepted it. Raises EPrinter
  // when no printer is installed or the driver refuses the chosen settings.
  bool Execute();

  TNotifyEvent OnShow;
  TNotifyEvent OnClose;
};
