/*
 * Shows a print dialog and carries the user's choice back into the component and the printer.
 * Execute gathers a PrintProposal from its own fields, the printer object and the current device
 * mode; PrintWindow builds its controls from it, and after acceptance Choice reads them into a
 * PrintChoice. Execute then edits the chosen printer's device mode and stores the rest. While the
 * window is open, ShowPrinter adapts copies and collation to a printer, and settings made through
 * Properties are held until the dialog is accepted.
 */
#include "platform/forms/print_dialog.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/classes/exceptions.h"
#include "platform/forms/printer_device_mode.h"
#include "platform/forms/printer_dialog_window.h"
#include "platform/forms/printer_setup_dialog.h"
#include "platform/printing/printer.h"

namespace {

// Stays well below 32767, the largest value the 16-bit dmCopies can hold.
constexpr int kMaxCopies = 9999;

// What the dialog proposes, taken from the component and the printer object.
struct PrintProposal {
  TPrintDialogOptions options;
  TPrintRange range = prAllPages;
  int fromPage = 0;
  int toPage = 0;
  int minPage = 0;
  int maxPage = 0;
  int copies = 1;
  bool collate = false;
  bool printToFile = false;
  // For printers that write files: the file chosen so far (empty: the back
  // end's own choice) and the one the back end would choose.
  bool writesFiles = false;
  std::string outputFile;
  std::string defaultOutputFile;
};

// What the user chose.
struct PrintChoice {
  int printer = -1;
  TPrintRange range = prAllPages;
  int fromPage = 0;
  int toPage = 0;
  int copies = 1;
  bool collate = false;
  bool printToFile = false;
  std::string outputFile;
  // Paper, source and orientation chosen through Properties for this printer.
  std::optional<PrinterSetupChoice> properties;
};

// The copies and collation a driver honours.
struct DriverFields {
  bool copies = false;
  bool collate = false;
};

// A bit in dmFields says that the matching member of the device mode is in use; a cleared bit is
// taken here as a feature the driver does not honour.
DriverFields FieldsOf(const DEVMODEA& devMode) {
  return {(devMode.dmFields & DM_COPIES) != 0, (devMode.dmFields & DM_COLLATE) != 0};
}

// The dialog window. The current printer's fields come from the printer
// object's device mode, any other printer's from its driver's defaults.
class PrintWindow : public PrinterDialogWindow {
 public:
  PrintWindow(const std::vector<std::string>& printers, const CurrentPrinterSettings& current,
              const PrintProposal& proposal, std::function<void()> shown)
      : PrinterDialogWindow("PrintDialog", "印刷", printers, current.index, std::move(shown)),
        currentFields_(FieldsOf(*reinterpret_cast<const DEVMODEA*>(current.deviceMode.data()))),
        currentMode_(current.deviceMode),
        currentPort_(current.port) {
    // The controls have to exist before printers are listed: ShowPrinter dereferences the copies
    // and collation widgets and reads writesFiles_, all set in Build.
    Build(proposal);
    ListPrinters();
  }

  // Reads the controls as they stand. With neither page numbers nor the selection checked, the
  // range is all pages; without the output file row, the file name stays empty.
  PrintChoice Choice() const {
    PrintChoice choice;
    choice.printer = ChosenPrinter();
    choice.range = pageNums_->isChecked()    ? prPageNums
                   : selection_->isChecked() ? prSelection
                                             : prAllPages;
    choice.fromPage = fromSpin_->value();
    choice.toPage = toSpin_->value();
    choice.copies = copiesSpin_->value();
    choice.collate = collateCheck_->isChecked();
    choice.printToFile = printToFileCheck_->isChecked();
    if (outputFileEdit_) choice.outputFile = outputFileEdit_->text().toStdString();
    choice.properties = properties_;
    return choice;
  }

 private:
  void Build(const PrintProposal& proposal) {
    QFormLayout* printerForm = nullptr;
    QGroupBox* printerBox = BuildPrinterBox(&printerForm);
    printToFileCheck_ =
        Named(new QCheckBox(QString::fromUtf8("ファイルへ出力")), "PrintToFileCheck");
    // Hidden or disabled, the box still exists and keeps the proposed state, so Choice returns
    // printToFile unchanged.
    printToFileCheck_->setVisible(proposal.options.Contains(poPrintToFile));
    printToFileCheck_->setEnabled(!proposal.options.Contains(poDisablePrintToFile));
    printToFileCheck_->setChecked(proposal.printToFile);
    auto* properties =
        Named(new QPushButton(QString::fromUtf8("プロパティ...")), "PropertiesButton");
    connect(properties, &QPushButton::clicked, this, [this] { ChooseProperties(); });
    printerForm->addRow(properties);
    printerForm->addRow(printToFileCheck_);
    if (proposal.writesFiles)
      printerForm->addRow(QString::fromUtf8("出力ファイル"), BuildOutputFile(proposal));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(printerBox);
    auto* settings = new QHBoxLayout;
    settings->addWidget(BuildRange(proposal), 1);
    settings->addWidget(BuildCopies(proposal));
    layout->addLayout(settings);
    QPushButton* ok = nullptr;
    layout->addLayout(BuildButtons(&ok));
  }

  // The file a printer that writes files writes: chosen with a file dialog;
  // until then the back end's choice shows greyed (the title in its folder,
  // numbered when taken).
  QWidget* BuildOutputFile(const PrintProposal& proposal) {
    // Empty while no file has been chosen. The placeholder is not part of text(), so Choice then
    // passes on an empty name and the back end's own choice holds.
    outputFileEdit_ =
        Named(new QLineEdit(QString::fromStdString(proposal.outputFile)), "OutputFileEdit");
    outputFileEdit_->setReadOnly(true);
    outputFileEdit_->setPlaceholderText(QString::fromStdString(proposal.defaultOutputFile));
    outputFileEdit_->setMinimumWidth(320);
    auto* choose = Named(new QPushButton(QString::fromUtf8("参照...")), "OutputFileButton");
    const QString proposed = QString::fromStdString(
        proposal.outputFile.empty() ? proposal.defaultOutputFile : proposal.outputFile);
    connect(choose, &QPushButton::clicked, this, [this, proposed] {
      const QString current =
          outputFileEdit_->text().isEmpty() ? proposed : outputFileEdit_->text();
      const QString path = QFileDialog::getSaveFileName(this, QString::fromUtf8("出力ファイル"),
                                                        current, QString::fromUtf8("PDF (*.pdf)"));
      // A cancelled file dialog returns an empty path, and the earlier file stays.
      if (!path.isEmpty()) outputFileEdit_->setText(path);
    });
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(outputFileEdit_, 1);
    layout->addWidget(choose);
    return row;
  }

  QGroupBox* BuildRange(const PrintProposal& proposal) {
    allPages_ = Named(new QRadioButton(QString::fromUtf8("すべて")), "AllPagesRadio");
    selection_ = Named(new QRadioButton(QString::fromUtf8("選択した部分")), "SelectionRadio");
    pageNums_ = Named(new QRadioButton(QString::fromUtf8("ページ指定")), "PageNumsRadio");
    fromSpin_ = Named(new QSpinBox, "FromPageSpin");
    toSpin_ = Named(new QSpinBox, "ToPageSpin");

    const bool pageNums = proposal.options.Contains(poPageNums);
    const bool selection = proposal.options.Contains(poSelection);
    selection_->setEnabled(selection);
    pageNums_->setEnabled(pageNums);
    for (QSpinBox* spin : {fromSpin_, toSpin_}) {
      spin->setRange(proposal.minPage, proposal.maxPage);
      spin->setEnabled(pageNums);
    }
    // Set before the handlers below are connected; otherwise a changed value would already check
    // the page number button.
    fromSpin_->setValue(proposal.fromPage);
    // Compares with the first page as the spin box clamped it: with limits 1 to 10, a proposal
    // from 5 to 0 shows 5 to 5.
    toSpin_->setValue(std::max(proposal.toPage, fromSpin_->value()));
    if (proposal.range == prPageNums && pageNums)
      pageNums_->setChecked(true);
    else if (proposal.range == prSelection && selection)
      selection_->setChecked(true);
    else
      allPages_->setChecked(true);

    // The range stays ordered, and editing a page chooses page numbers.
    connect(fromSpin_, &QSpinBox::valueChanged, this, [this](int page) {
      // Raising the first page from 3 to 8 with the last at 5 moves the last to 8. The other
      // handler then finds 8 not greater than 8 and changes nothing, so the two do not call each
      // other endlessly.
      if (toSpin_->value() < page) toSpin_->setValue(page);
      pageNums_->setChecked(true);
    });
    connect(toSpin_, &QSpinBox::valueChanged, this, [this](int page) {
      if (fromSpin_->value() > page) fromSpin_->setValue(page);
      pageNums_->setChecked(true);
    });

    auto* box = new QGroupBox(QString::fromUtf8("印刷範囲"));
    // The grid makes the box the parent of all three radio buttons, and Qt lets one button per
    // parent be checked at a time.
    auto* grid = new QGridLayout(box);
    grid->addWidget(allPages_, 0, 0, 1, 4);
    grid->addWidget(selection_, 1, 0, 1, 4);
    grid->addWidget(pageNums_, 2, 0);
    grid->addWidget(fromSpin_, 2, 1);
    grid->addWidget(new QLabel(QString::fromUtf8("から")), 2, 2);
    grid->addWidget(toSpin_, 2, 3);
    return box;
  }

  QGroupBox* BuildCopies(const PrintProposal& proposal) {
    copiesSpin_ = Named(new QSpinBox, "CopiesSpin");
    // Set before the value: a new spin box ends at 99 and would cut a proposal of 150 down to
    // that.
    copiesSpin_->setRange(1, kMaxCopies);
    copiesSpin_->setValue(proposal.copies);
    collateCheck_ = Named(new QCheckBox(QString::fromUtf8("部単位で印刷")), "CollateCheck");
    collateCheck_->setChecked(proposal.collate);
    auto* box = new QGroupBox(QString::fromUtf8("印刷部数"));
    auto* form = new QFormLayout(box);
    form->addRow(QString::fromUtf8("部数"), copiesSpin_);
    form->addRow(collateCheck_);
    if (proposal.writesFiles) {
      // Broken between its phrases: wrapping would split Japanese anywhere.
      auto* note = Named(new QLabel(QString::fromUtf8("PDF ファイルには\n1 部だけ書き出されます")),
                         "CopiesNote");
      form->addRow(note);
    }
    writesFiles_ = proposal.writesFiles;
    return box;
  }

  // The printer-setup dialog for the printer chosen, preset from what was
  // chosen there before for the same printer; its choice serves this job.
  void ChooseProperties() {
    const int index = ChosenPrinter();
    DevModeBytes mode;
    std::string port;
    // The current printer starts from the device mode and port read before the dialog opened;
    // another starts from its driver's defaults with an empty port.
    if (index == current_) {
      mode = currentMode_;
      port = currentPort_;
    } else {
      try {
        CallPrinterDriver(printers_[size_t(index)], mode, DM_OUT_BUFFER);
      } catch (const Exception&) {
        // Without a device mode there is nothing to edit, so the click has no effect.
        return;
      }
    }
    // ShowPrinter drops a choice made for another printer, so what is left here fits this device
    // mode.
    if (properties_) ApplyPrinterSetupChoice(*properties_, DevModeFields(mode));
    if (std::optional<PrinterSetupChoice> choice =
            ChoosePrinterProperties(printers_, index, mode, port))
      properties_ = choice;
  }

  // Enables copies and collation as the printer at index honours them.
  void ShowPrinter(int index) override {
    // What Properties chose belongs to the printer it was chosen for.
    if (properties_ && properties_->printer != index) properties_.reset();
    DriverFields fields = currentFields_;
    if (index != current_) {
      // A driver that cannot report its defaults honours nothing.
      DevModeBytes defaults;
      try {
        CallPrinterDriver(printers_[size_t(index)], defaults, DM_OUT_BUFFER);
        fields = FieldsOf(DevModeFields(defaults));
      } catch (const Exception&) {
        fields = {};
      }
    }
    // One file holds one copy, whatever the driver says.
    if (writesFiles_) fields = {};
    // A control that is switched off also returns to its neutral value, because Choice reads it
    // regardless: a count of 5 becomes 1 when the new printer ignores copies, and stays 1 on going
    // back.
    copiesSpin_->setEnabled(fields.copies);
    if (!fields.copies) copiesSpin_->setValue(1);
    collateCheck_->setEnabled(fields.collate);
    if (!fields.collate) collateCheck_->setChecked(false);
  }

  DriverFields currentFields_;
  QCheckBox* printToFileCheck_ = nullptr;
  QRadioButton* allPages_ = nullptr;
  QRadioButton* selection_ = nullptr;
  QRadioButton* pageNums_ = nullptr;
  QSpinBox* fromSpin_ = nullptr;
  QSpinBox* toSpin_ = nullptr;
  QSpinBox* copiesSpin_ = nullptr;
  QCheckBox* collateCheck_ = nullptr;
  QLineEdit* outputFileEdit_ = nullptr;
  bool writesFiles_ = false;
  // Bytes of the current printer's device mode. ChooseProperties works on a copy, so these stay as
  // they were read.
  DevModeBytes currentMode_;
  std::string currentPort_;
  std::optional<PrinterSetupChoice> properties_;
};

}  // namespace

// Returns false when the dialog is not accepted, storing nothing from the window. The fields are
// written after the device mode has been edited, so an exception from that step leaves them
// untouched too.
bool TPrintDialog::Execute() {
  if (options_.Contains(poPageNums) && minPage_ > maxPage_)
    throw EInvalidOperation("The print dialog's first page lies after its last page");
  Printer()->Refresh();
  const std::vector<std::string> printers = Printer()->Printers();
  const CurrentPrinterSettings current = ReadCurrentPrinterSettings();
  const DEVMODEA& devMode = *reinterpret_cast<const DEVMODEA*>(current.deviceMode.data());

  PrintProposal proposal;
  proposal.options = options_;
  proposal.range = printRange_;
  proposal.minPage = minPage_;
  // The limits are checked above just with poPageNums. Without it, a minimum of 5 and a maximum of
  // 0 would give an inverted range, so the maximum is raised to 5.
  proposal.maxPage = std::max(minPage_, maxPage_);
  proposal.fromPage = fromPage_;
  proposal.toPage = toPage_;
  // A component count of 0 takes the device mode's, so 0 with dmCopies 3 proposes 3. The clamp
  // turns a device count of 0 into 1, and a component count of 20000 into 9999.
  proposal.copies = std::clamp(copies_ > 0 ? copies_ : int(devMode.dmCopies), 1, kMaxCopies);
  proposal.collate = collate_;
  proposal.printToFile = printToFile_;
  proposal.writesFiles = Printer()->WritesFiles();
  proposal.outputFile = Printer()->OutputFile();
  proposal.defaultOutputFile = Printer()->DefaultOutputFile();

  PrintWindow window(printers, current, proposal, [this] {
    if (OnShow) OnShow(this);
  });
  if (!window.Run([this] {
        if (OnClose) OnClose(this);
      }))
    return false;

  const PrintChoice choice = window.Choice();
  // The setup choice goes in first, so the copies and collation written after it are the ones from
  // this window. They are written just where their dmFields bit is set; the cast cannot overflow,
  // as the spin box ends at kMaxCopies.
  EditPrinterDeviceMode(choice.printer, [&choice](DEVMODEA& edited) {
    if (choice.properties) ApplyPrinterSetupChoice(*choice.properties, edited);
    if (edited.dmFields & DM_COPIES) edited.dmCopies = int16_t(choice.copies);
    if (edited.dmFields & DM_COLLATE)
      edited.dmCollate = choice.collate ? DMCOLLATE_TRUE : DMCOLLATE_FALSE;
  });
  printRange_ = choice.range;
  // For other ranges the earlier page numbers stay, ready to be proposed next time.
  if (choice.range == prPageNums) {
    fromPage_ = choice.fromPage;
    toPage_ = choice.toPage;
  }
  // At least 1 from here on, so a later Execute proposes this count and not the device mode's,
  // unless it is set back to 0.
  copies_ = choice.copies;
  collate_ = choice.collate;
  printToFile_ = choice.printToFile;
  if (proposal.writesFiles) Printer()->SetOutputFile(choice.outputFile);
  return true;
}
