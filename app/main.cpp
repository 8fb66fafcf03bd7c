// The test program Zelkova: one window with a button that records a test page
// and previews it. "--headless-demo" runs the demonstration of
// app/headless_demo.h instead of the message loop; "--mdi" shows the preview
// as an MDI child of the main form (app/mdi_demo.h); "--zoom-at-pointer" turns
// on the preview window's zoom that keeps the point under the pointer.
#include <QApplication>
#include <algorithm>
#include <cstring>
#include <iostream>

#include "app/ZelkovaUnit.h"
#include "app/headless_demo.h"
#include "app/mdi_demo.h"
#include "platform/forms/application.h"
#include "platform/graphics/font_aliases.h"

int main(int argc, char** argv) {
  const auto given = [&](const char* option) {
    return std::any_of(argv + 1, argv + argc,
                       [option](const char* arg) { return std::strcmp(arg, option) == 0; });
  };
  const bool headless = given("--headless-demo");
  const bool mdi = given("--mdi");
  const bool zoomAtPointer = given("--zoom-at-pointer");
  LoadFontAliases();
  QApplication qtApplication(argc, argv);
  int status = 0;
  try {
    Application()->Initialize();
    Application()->MainFormOnTaskBar = true;
    TForm1* Form1 = nullptr;
    Application()->CreateForm(Form1);
    Form1->qvPrev1->SetFormZoomAtPointer(zoomAtPointer);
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
