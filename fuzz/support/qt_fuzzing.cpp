#include "fuzz/support/qt_fuzzing.h"

#include <QApplication>
#include <cstdlib>

#include "platform/graphics/font_aliases.h"

void StartQtForFuzzing(const char* programName) {
  // A fuzz run never opens a window, whatever the environment says.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("ZELKOVA_PRINTERS", ZELKOVA_FUZZ_PRINTERS, 0);
  LoadFontAliases();
  // Qt keeps the argument count by reference and may edit the list, so it
  // gets its own copies rather than libFuzzer's flags. The application lives
  // until the process ends and is never destroyed: Qt's caches built after it
  // (brush patterns, glyphs) are static objects that end before a static
  // application would, whose clean-up routines would then use them.
  static int argc = 1;
  static char* argv[] = {const_cast<char*>(programName), nullptr};
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}
