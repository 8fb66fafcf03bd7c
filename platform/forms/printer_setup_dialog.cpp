/*
 * Shows a printer's papers, sources and orientation and turns the user's picks into device-mode
 * edits. SetupWindow gets a device mode for the listed printer, fills its controls from that and
 * from the driver's lists, and Choice reads them back as optional values. Execute applies the
 * choice to the printer object through EditPrinterDeviceMode; ChoosePrinterProperties uses the
 * same window for one fixed printer and only returns the choice. A control the device mode does
 * not offer is disabled, and a disabled control yields no value, so that setting stays untouched.
 */
#include "platform/forms/printer_setup_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>

#include "platform/classes/exceptions.h"
#include "platform/forms/printer_device_mode.h"
#include "platform/forms/printer_dialog_window.h"
#include "platform/printing/devmode.h"
#include "platform/printing/printer.h"
#include "platform/printing/winspool.h"

std::vector<DeviceCapabilityEntry> ReadDeviceCapabilityList(const char* device, const char* port,
                                                            uint16_t namesQuery,
                                                            uint16_t codesQuery, size_t nameSize) {
  // Each buffer is sized by its own count, so a driver whose two lists
  // disagree in length cannot write past either.
  const int nameCount = DeviceCapabilitiesA(device, port, namesQuery, nullptr, nullptr);
  const int codeCount = DeviceCapabilitiesA(device, port, codesQuery, nullptr, nullptr);
  // DeviceCapabilities reports failure as -1, and 0 means no entries; either way there is nothing
  // to pair.
  if (nameCount <= 0 || codeCount <= 0) return {};
  std::vector<char> names(size_t(nameCount) * nameSize);
  std::vector<uint16_t> codes(static_cast<size_t>(codeCount));
  DeviceCapabilitiesA(device, port, namesQuery, names.data(), nullptr);
  DeviceCapabilitiesA(device, port, codesQuery, reinterpret_cast<char*>(codes.data()), nullptr);

  // Pairs by position up to the shorter list: 5 names and 4 codes give 4 entries.
  std::vector<DeviceCapabilityEntry> entries(size_t(std::min(nameCount, codeCount)));
  for (size_t i = 0; i < entries.size(); ++i) {
    const char* name = names.data() + i * nameSize;
    entries[i].code = codes[i];
    // A name that fills its slot has no terminating zero, so the search is bounded by nameSize.
    // With slots of 64 bytes, entry 2 starts at byte 128.
    entries[i].name.assign(name, strnlen(name, nameSize));
  }
  return entries;
}

namespace {

using SetupChoice = PrinterSetupChoice;

}  // namespace

// Checks dmFields again because the device mode edited here need not be the one the window showed
// when the choice was made.
void ApplyPrinterSetupChoice(const PrinterSetupChoice& choice, DEVMODEA& devMode) {
  if (choice.orientation && (devMode.dmFields & DM_ORIENTATION))
    devMode.dmOrientation = *choice.orientation;
  if (choice.paper && (devMode.dmFields & DM_PAPERSIZE)) devMode.dmPaperSize = *choice.paper;
  if (choice.source && (devMode.dmFields & DM_DEFAULTSOURCE))
    devMode.dmDefaultSource = *choice.source;
}

namespace {

// The dialog window. It shows the printer object's device mode for its
// current printer and the driver's defaults for any other printer picked.
class SetupWindow : public PrinterDialogWindow {
 public:
  SetupWindow(const std::vector<std::string>& printers, int current, DevModeBytes currentMode,
              std::string currentPort, std::function<void()> shown)
      : PrinterDialogWindow("PrinterSetupDialog", "プリンタの設定", printers, current,
                            std::move(shown)),
        currentMode_(std::move(currentMode)),
        currentPort_(std::move(currentPort)) {
    // Build must come before ListPrinters, which at once calls ShowPrinter, and that uses the
    // combo boxes, the radio buttons and ok_.
    Build();
    ListPrinters();
  }

  // Keeps the list on the printer it was opened for.
  void FixPrinter() { findChild<QComboBox*>("PrinterCombo")->setEnabled(false); }

  SetupChoice Choice() const {
    SetupChoice choice;
    choice.printer = ChosenPrinter();
    if (portrait_->isEnabled() && (portrait_->isChecked() || landscape_->isChecked()))
      choice.orientation = portrait_->isChecked() ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
    // An index of -1 means no entry is selected, as when the device mode's paper is not in the
    // driver's list; leaving the value out keeps what the device mode holds.
    if (paperCombo_->isEnabled() && paperCombo_->currentIndex() >= 0)
      choice.paper = int16_t(paperCombo_->currentData().toInt());
    if (sourceCombo_->isEnabled() && sourceCombo_->currentIndex() >= 0)
      choice.source = int16_t(sourceCombo_->currentData().toInt());
    return choice;
  }

 private:
  void Build() {
    paperCombo_ = Named(new QComboBox, "PaperCombo");
    sourceCombo_ = Named(new QComboBox, "SourceCombo");
    portrait_ = Named(new QRadioButton(QString::fromUtf8("縦")), "PortraitRadio");
    landscape_ = Named(new QRadioButton(QString::fromUtf8("横")), "LandscapeRadio");

    QGroupBox* printerBox = BuildPrinterBox();

    auto* paperBox = new QGroupBox(QString::fromUtf8("用紙"));
    auto* paperForm = new QFormLayout(paperBox);
    paperForm->addRow(QString::fromUtf8("サイズ"), paperCombo_);
    paperForm->addRow(QString::fromUtf8("給紙方法"), sourceCombo_);

    auto* orientationBox = new QGroupBox(QString::fromUtf8("印刷の向き"));
    auto* orientationLayout = new QVBoxLayout(orientationBox);
    orientationLayout->addWidget(portrait_);
    orientationLayout->addWidget(landscape_);

    auto* settings = new QHBoxLayout;
    settings->addWidget(paperBox, 1);
    settings->addWidget(orientationBox);

    // The widgets were created without a parent; placing them in this layout makes the window own
    // them, which also lets FixPrinter find the list by name.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(printerBox);
    layout->addLayout(settings);
    layout->addLayout(BuildButtons(&ok_));
  }

  // Fills papers, sources and orientation for the printer at index.
  void ShowPrinter(int index) override {
    paperCombo_->clear();
    sourceCombo_->clear();
    DevModeBytes mode;
    // The current printer shows the settings it was opened with; another one starts from an empty
    // buffer, which CallPrinterDriver grows to the driver's size.
    if (index == current_) {
      mode = currentMode_;
    } else {
      // A driver that cannot report its defaults leaves nothing to choose.
      try {
        CallPrinterDriver(printers_[size_t(index)], mode, DM_OUT_BUFFER);
      } catch (const Exception&) {
        mode.clear();
      }
    }
    // When no mode could be read, OK is disabled, and the zeroed fields below have no bits set in
    // dmFields, so the paper, source and orientation controls are disabled too.
    ok_->setEnabled(!mode.empty());
    const DEVMODEA fields = mode.empty() ? DEVMODEA{} : DevModeFields(mode);
    const std::string& name = printers_[size_t(index)];
    // Only the current printer's port is known here; others are queried with an empty one.
    const std::string port = index == current_ ? currentPort_ : std::string();
    FillCombo(paperCombo_,
              ReadDeviceCapabilityList(name.c_str(), port.c_str(), DC_PAPERNAMES, DC_PAPERS,
                                       kPaperNameBytes),
              fields.dmPaperSize, (fields.dmFields & DM_PAPERSIZE) != 0);
    FillCombo(
        sourceCombo_,
        ReadDeviceCapabilityList(name.c_str(), port.c_str(), DC_BINNAMES, DC_BINS, kBinNameBytes),
        fields.dmDefaultSource, (fields.dmFields & DM_DEFAULTSOURCE) != 0);
    const bool orientable = (fields.dmFields & DM_ORIENTATION) != 0;
    portrait_->setEnabled(orientable);
    landscape_->setEnabled(orientable);
    (fields.dmOrientation == DMORIENT_LANDSCAPE ? landscape_ : portrait_)->setChecked(true);
  }

  static void FillCombo(QComboBox* combo, const std::vector<DeviceCapabilityEntry>& entries,
                        int16_t currentCode, bool enabled) {
    for (const DeviceCapabilityEntry& entry : entries)
      combo->addItem(QString::fromUtf8(entry.name.data(), qsizetype(entry.name.size())),
                     int(entry.code));
    // findData gives -1 for a code that is not listed, which leaves the box without a selection
    // instead of showing a wrong paper or source.
    combo->setCurrentIndex(combo->findData(int(currentCode)));
    combo->setEnabled(enabled && combo->count() > 0);
  }

  DevModeBytes currentMode_;
  std::string currentPort_;
  QComboBox* paperCombo_ = nullptr;
  QComboBox* sourceCombo_ = nullptr;
  QRadioButton* portrait_ = nullptr;
  QRadioButton* landscape_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace

bool TPrinterSetupDialog::Execute() {
  Printer()->Refresh();
  const std::vector<std::string> printers = Printer()->Printers();
  CurrentPrinterSettings current = ReadCurrentPrinterSettings();
  SetupWindow window(printers, current.index, std::move(current.deviceMode), current.port, [this] {
    if (OnShow) OnShow(this);
  });
  if (!window.Run([this] {
        if (OnClose) OnClose(this);
      }))
    return false;
  const SetupChoice choice = window.Choice();
  // The block is read anew after the chosen printer becomes current, so only the picked fields
  // carry over, not the defaults the window may have shown.
  EditPrinterDeviceMode(choice.printer,
                        [&choice](DEVMODEA& devMode) { ApplyPrinterSetupChoice(choice, devMode); });
  return true;
}

std::optional<PrinterSetupChoice> ChoosePrinterProperties(const std::vector<std::string>& printers,
                                                          int index,
                                                          const std::vector<uint8_t>& mode,
                                                          const std::string& port) {
  // The mode has to be empty or hold at least a full DEVMODEA, because ShowPrinter reads the
  // public fields straight from it. With the list fixed on index, the driver's defaults are not
  // requested.
  SetupWindow window(printers, index, mode, port, [] {});
  window.FixPrinter();
  if (!window.Run([] {})) return std::nullopt;
  return window.Choice();
}
