// Construction, destruction, the printer-settings link and the plain
// property accessors of the preview component.
#include "components/qvPrev.h"

#include "components/qvSetPrinter.h"
#include "platform/forms/screen.h"
#include "platform/printing/printer.h"

namespace {
const char* const kDefaultTitle = "印刷プレビュー[Kappa]";
const char* const kDefaultSetPrinterName = "Default";
}  // namespace

TCustomqvPrev::TCustomqvPrev(TComponent* owner) : TComponent(owner) {
  FDefaultSetPrinter = NewComponent<TqvSetPrinter>(this);
  FDefaultSetPrinter->SetName(kDefaultSetPrinterName);
  // Must be known before SetqvSetPrinter runs below: without a printer that method links the
  // internal settings whatever it is given.
  FNoPrinter = FDefaultSetPrinter->CountPrinters() == 0;
  if (!FNoPrinter) {
    TPrinter* printer = Printer();
    const std::vector<std::string>& printers = printer->Printers();
    const int index = printer->PrinterIndex();
    // The printer index can lie outside the list, for instance when none is selected; the internal
    // settings then keep their own printer name.
    if (index >= 0 && index < int(printers.size()))
      FDefaultSetPrinter->SetPrinterName(printers[size_t(index)]);
  }
  FTitle = kDefaultTitle;
  // Multiplying first keeps the integer arithmetic right: a 1920 pixel screen gives 1280.
  FFormWidth = Screen()->Width() * 2 / 3;
  FFormHeight = Screen()->Height() * 2 / 3;
  FFormIcon.reset(new TIcon);
  FSavedCursor = Screen()->Cursor();
  // Null links the internal settings and computes the first page geometry, so those settings must
  // exist by now.
  SetqvSetPrinter(nullptr);
}

TCustomqvPrev::~TCustomqvPrev() {
  FFormIcon.reset();
  ClearPages();
}

void TCustomqvPrev::Loaded() {
  TComponent::Loaded();
  FPrinterSettingsText = PrinterSettingsToText();
}

void TCustomqvPrev::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // The window is going away, so the pointer is dropped before anything can use it again.
  if (operation == opRemove && component == FForm) {
    FForm = nullptr;
    FFormShowing = false;
    return;
  }
  auto* settings = dynamic_cast<TqvSetPrinter*>(component);
  if (!settings || settings == FDefaultSetPrinter) return;
  if (operation == opRemove)
    FqvSetPrinter = FDefaultSetPrinter;
  else if (ComponentState().Contains(csDesigning) && !FNoPrinter)
    FqvSetPrinter = settings;
}

void TCustomqvPrev::SetqvSetPrinter(TqvSetPrinter* value) {
  if (value && !FNoPrinter) {
    FqvSetPrinter = value;
    // The settings may belong to another owner; this request makes their removal reach
    // Notification, which then falls back to the internal ones.
    value->FreeNotification(this);
  } else {
    FqvSetPrinter = FDefaultSetPrinter;
  }
  // A document page size set earlier does not survive a change of link; it is cleared before the
  // geometry is derived from the new settings.
  FDocPageWidth = 0;
  FDocPageHeight = 0;
  UpdatePageGeometry();
}

void TCustomqvPrev::SetCursor(TCursor value) { FCursor = value; }

void TCustomqvPrev::SetFormIcon(const TIcon* value) {
  if (value)
    FFormIcon->Assign(value);
  else
    FFormIcon->Clear();
}

void TCustomqvPrev::SetPageCount(int value) {
  if (value <= 0 || FDocState == dsRecorded) return;
  FPageCount = value;
}

TMetafile* TCustomqvPrev::StoredPage(int page) const {
  // Pages count from 1, so page 3 is at index 2, and page 0 must be caught before the subtraction.
  if (page < 1 || page > int(FPages.size())) return nullptr;
  return FPages[size_t(page) - 1].get();
}

bool TCustomqvPrev::MakeDocument() { return true; }
