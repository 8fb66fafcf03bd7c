// Test entry point: every suite runs inside a real QApplication, offscreen
// unless the environment asks for another platform, with the project's font
// aliases loaded as the application loads them. The user's data folder is a
// temporary one, so that jobs a test fails to deliver are kept there and not
// in the home folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/graphics/font_aliases.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const QTemporaryDir dataHome;
  setenv("XDG_DATA_HOME", dataHome.path().toUtf8().constData(), 1);
  LoadFontAliases();
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
