// The test program Zelkova: one window with a button that records a test page
// and previews it. "--headless-demo" runs the demonstration of
// app/headless_demo.h instead of the message loop; "--zoom-at-pointer" turns
// on the preview window's zoom that keeps the point under the pointer.
#include <QApplication>
#include <algorithm>
#include <cstring>
#include <iostream>

#include "app/ZelkovaUnit.h"
#include "app/headless_demo.h"
#include "platform/forms/application.h"
#include "platform/graphics/font_aliases.h"

int main(int argc, char** argv) {
  const bool headless = argc > 1 && std::strcmp(argv[1], "--headless-demo") == 0;
  const bool zoomAtPointer = std::any_of(argv + 1, argv + argc, [](const char* arg) {
    return std::strcmp(arg, "--zoom-at-pointer") == 0;
  });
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
