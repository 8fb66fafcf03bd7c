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
#include <string>
#include <vector>

#include "platform/classes/component.h"
#include "platform/classes/events.h"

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
