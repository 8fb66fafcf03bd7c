// zelkova_guide_samples: the pieces of code the guide in docs/ shows that the
// example itself does not use, each in a function of its own, compiled with
// the example and run headless by the package test. Those that wait for the
// user (the modal preview, the printer-setup dialog) are compiled only.
#include <QApplication>
#include <QDir>
#include <iostream>
#include <string>
#include <vector>

#include "components/QVPREVFRM.h"
#include "components/qvPrev.h"
#include "components/qvSetPrinter.h"
#include "platform/forms/application.h"
#include "platform/graphics/font_aliases.h"
#include "platform/graphics/metafile_export.h"
#include "platform/printing/printer.h"
#include "report.h"

namespace {

[[maybe_unused]] void ShowModal(TqvPrev& prev) {
  // [preview-modal]
  RecordReport(prev);
  prev.Preview();  // returns when the user has closed the window
  // [preview-modal]
}

[[maybe_unused]] void RunSetupDialog(TqvPrev& prev) {
  // [setup-dialog]
  if (prev.qvSetPrinter()->ExecuteSetupDialog()) {
    // The component now holds the printer and device mode the user chose.
  }
  // [setup-dialog]
}

void SetWindow(TqvPrev& prev) {
  // [window-settings]
  prev.SetTitle("Stock report");  // window caption and print job name
  prev.SetFormLeft(100);
  prev.SetFormTop(60);
  prev.SetFormWidth(900);
  prev.SetFormHeight(700);
  prev.SetFormWindowState(fwNormal);  // or fwMaximized, fwWorkArea, fwFullScreen
  prev.SetZoomType(ztPageWidth);      // the first view: ztWholePage or ztPageWidth
  TqvPrevBtnOptions buttons = prev.BtnOptions();
  buttons.Include(boPrinterSetBtn);
  prev.SetBtnOptions(buttons);
  prev.SetStatusBarText("30 items");
  prev.SetPaperColor(clCream);
  // [window-settings]
}

void ShowInOwnWindow(TqvPrev& prev) {
  // [own-window]
  TqvPrevForm* window = nullptr;
  Application()->CreateForm(window);  // owned by the application object
  window->SetName("ReportWindow");
  prev.SetFormName("ReportWindow");  // the component finds the window by name
  RecordReport(prev);
  prev.PreviewModeless();
  // [own-window]
  prev.ClosePreview();
}

void ChoosePrinter(TqvPrev& prev) {
  // [printer-by-name]
  TqvSetPrinter* settings = prev.qvSetPrinter();
  for (const std::string& name : Printer()->Printers()) std::cout << "printer: " << name << "\n";
  settings->SetPrinterName("PDF");  // the first printer whose name contains "PDF"
  settings->SetOrientation(1);      // landscape
  std::cout << "chosen: " << settings->PrinterName() << ", paper " << settings->GetPaperName()
            << "\n";
  // [printer-by-name]
  settings->SetOrientation(0);
}

void PrintWithEvents(TqvPrev& prev) {
  // [print-events]
  prev.SetPrintOffsetX(20);  // 2 mm to the right, on paper only
  prev.SetPrintOffsetY(-10);
  std::vector<int> printed;
  prev.OnPrint = TqvPrevPageEvent(nullptr, [&](TObject*, int page) { printed.push_back(page); });
  prev.OnBeforeView = TqvPrevPageEvent(nullptr, [&](TObject*, int) {
    // Added to every rendering of a page (view and print), never to the stored page.
    prev.SetFontSize(8);
    prev.DrawTextRB(0, 2000, 0, 2900, "internal");
  });
  RecordReport(prev);
  prev.Print();  // all pages, or the range the print dialog chose last
  // [print-events]
  std::cout << "printed " << printed.size() << " pages with events\n";
  prev.OnPrint = {};
  prev.OnBeforeView = {};
}

void ExportPage(TqvPrev& prev, const std::string& path) {
  // [export-page]
  const TMetafile* page = prev.RenderPage(1);  // valid until the next rendering
  SaveMetafileToPng(*page, path, 150);
  // [export-page]
  std::cout << "page 1: " << path << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  LoadFontAliases();
  QApplication qtApplication(argc, argv);
  int status = 0;
  try {
    Application()->Initialize();
    TForm* mainWindow = nullptr;
    Application()->CreateForm(mainWindow);
    // [external-settings]
    auto* prev = new TqvPrev(mainWindow);
    auto* settings = new TqvSetPrinter(mainWindow);
    prev->SetqvSetPrinter(settings);  // instead of the component's own "Default"
    // [external-settings]
    SetWindow(*prev);
    ShowInOwnWindow(*prev);
    ChoosePrinter(*prev);
    PrintWithEvents(*prev);
    ExportPage(*prev, (QDir::tempPath() + "/zelkova-guide-page1.png").toStdString());
  } catch (const std::exception& error) {
    std::cerr << "zelkova_guide_samples: " << error.what() << "\n";
    status = 1;
  }
  Application()->DestroyComponents();
  return status;
}
