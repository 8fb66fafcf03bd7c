// zelkova_example [settings file]: the example application. It shows its main
// window and runs until the window is closed; without a display
// (QT_QPA_PLATFORM=offscreen) it runs the steps of headless_run.h instead.
// The printer settings live in the settings file (default:
// printer-settings.txt in the user's configuration folder for the program).
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <iostream>

#include "headless_run.h"
#include "main_window.h"
#include "platform/forms/application.h"
#include "platform/graphics/font_aliases.h"

namespace {

std::string DefaultSettingsPath() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  QDir().mkpath(folder);
  return (folder + "/printer-settings.txt").toStdString();
}

}  // namespace

// [startup]
int main(int argc, char** argv) {
  LoadFontAliases();  // before Qt reads the fonts
  QApplication qtApplication(argc, argv);
  const std::string settingsPath = argc > 1 ? argv[1] : DefaultSettingsPath();
  int status = 0;
  try {
    Application()->Initialize();
    Application()->SetTitle("Zelkova example");
    TMainWindow* window = nullptr;
    Application()->CreateForm(window);
    const bool restored = window->UseSettingsFile(settingsPath);
    std::cout << (restored ? "restored printer settings from " : "no printer settings in ")
              << settingsPath << "\n";
    window->Show();
    if (QGuiApplication::platformName() == "offscreen")
      status = RunHeadless(*window, (QDir::tempPath() + "/zelkova-example").toStdString());
    else
      Application()->Run();
  } catch (const std::exception& error) {
    std::cerr << "zelkova_example: " << error.what() << "\n";
    status = 1;
  }
  // The forms hold Qt widgets: they go before the QApplication does.
  Application()->DestroyComponents();
  return status;
}
// [startup]
