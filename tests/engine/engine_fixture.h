// Fixture of the engine tests: a virtual printer set chosen by file, an owner
// component standing for the form, and helpers that look at recorded pages.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <string>

#include "components/qvPrev.h"
#include "components/qvSetPrinter.h"
#include "platform/printing/printer.h"
#include "tests/support/test_paths.h"

class EngineTest : public testing::Test {
 protected:
  // Selects the virtual printers of printers/<file> (shipped sets) or of a
  // file in this folder.
  static void UsePrinters(const std::string& file) {
    UsePrinterFile(SourcePath("printers/" + file));
  }
  static void UsePrinterFile(const std::string& path) {
    setenv("ZELKOVA_PRINTERS", path.c_str(), 1);
    ReloadSpooler();
  }

  void SetUp() override {
    UsePrinters("two-printers.json");
    Screen()->SetCursor(crDefault);
  }

  // A preview component owned by the fixture's form stand-in.
  TqvPrev* NewPrev() { return new TqvPrev(&form_); }

  TComponent form_{nullptr};
};

// Page metafile played into an image of width x height pixels on white.
QImage RenderToImage(TMetafile* page, int width, int height);

// True when the pixel differs from white.
bool Inked(const QImage& image, int x, int y);
