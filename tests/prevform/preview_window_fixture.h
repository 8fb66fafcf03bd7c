// A recorded document on a virtual A4 printer and a preview window bound to
// its engine, with the engine's window settings chosen so that the scroll
// box is 878 x 441 pixels (the form resource's client area, the window's
// frame added to the window size).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "components/QVPREVFRM.h"
#include "components/qvPrev.h"
#include "platform/forms/themes.h"
#include "tests/printing/printer_env.h"

class PreviewWindowTest : public testing::Test {
 protected:
  // Printers: a file of the shipped printers/ folder.
  explicit PreviewWindowTest(const std::string& printers = "two-printers.json");
  ~PreviewWindowTest() override;

  // Records pageCount pages, each with a rectangle.
  void Record(int pageCount);
  // Creates the window, runs its OnCreate and binds it to the engine.
  void CreateWindow();
  // Shows the window modelessly and lets the events settle.
  void ShowWindow();
  // Appends "Name:page" to events_ for the engine's view events.
  void TraceEvents();

  ScopedPrinters printers_;
  TOwned<TqvPrev> prev_{new TqvPrev(nullptr)};
  TqvPrevForm* window_ = nullptr;
  std::vector<std::string> events_;
  bool themesWere_ = ThemeServices()->ThemesEnabled();
};

TRect BoundsOf(const TControl* control);
