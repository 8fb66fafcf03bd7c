// The test program Zelkova: one window with a button that records a test page
// and previews it. "--headless-demo" runs the demonstration of
// app/headless_demo.h instead of the message loop; "--mdi" shows the preview
// as an MDI child of the main form (app/mdi_demo.h); "--zoom-at-pointer" turns
// on the preview window's zoom that keeps the point under the pointer;
// "--extended-view" turns on its extended view (page field, zoom box,
// thumbnails).
#include <QApplication>
#include <cstring>
#include <iostream>

#include "app/ZelkovaUnit.h"
#include "app/headless_demo.h"
#include "app/mdi_demo.h"
#include "platform/forms/application.h"
#include "platform/graphics/font_aliases.h"

namespace {

bool HasOption(int argc, char** argv, const char* option) {
  for (int index = 1; index < argc; ++index)
    if (std::strcmp(argv[index], option) == 0) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const bool headless = HasOption(argc, argv, "--headless-demo");
  const bool mdi = HasOption(argc, argv, "--mdi");
  const bool zoomAtPointer = HasOption(argc, argv, "--zoom-at-pointer");
  const bool extendedView = HasOption(argc, argv, "--extended-view");
  LoadFontAliases();
  QApplication qtApplication(argc, argv);
  int status = 0;
  try {
    Application()->Initialize();
    Application()->MainFormOnTaskBar = true;
    TForm1* Form1 = nullptr;
    Application()->CreateForm(Form1);
    Form1->qvPrev1->SetFormZoomAtPointer(zoomAtPointer);
    if (extendedView) Form1->qvPrev1->SetExtendedView(true);
    if (headless) {
      for (const std::string& path : RunHeadlessDemo(*Form1, HeadlessDemoFolder()))
        std::cout << path << "\n";
    } else {
      if (mdi) StartMdiDemo(*Form1);
      Application()->Run();
    }
  } catch (const std::exception& error) {
    std::cerr << "Zelkova: " << error.what() << "\n";
    status = 1;
  }
  // The forms hold Qt widgets: they go before the QApplication does.
  Application()->DestroyComponents();
  return status;
}
