// Test entry point: every suite runs inside a real QApplication, offscreen
// unless the environment asks for another platform, with the project's font
// aliases loaded as the application loads them.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/graphics/font_aliases.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  LoadFontAliases();
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
