// Windows with the extended view, compared with each other: a second engine
// and window beside the fixture's, and the state the tool buttons change.
#pragma once

#include <string>
#include <vector>

#include "components/QVPREVFRM.h"
#include "components/qvPrev.h"

using Click = void (TqvPrevForm::*)(TObject*);

void Press(TqvPrevForm* window, const std::vector<Click>& clicks);

// Adds the printer-setup button to the engine's BtnOptions. The window
// offers it only when it is bound before a document is recorded.
void OfferPrinterSetup(TqvPrev& prev);

// A second engine and window with the fixture's window settings, so that
// one window can be driven by the buttons and the other by the extended
// view. With OfferSetup the window is bound before the document is recorded
// and offers the printer-setup button.
struct SecondViewer {
  SecondViewer(int pages, bool extended, bool offerSetup = false);
  ~SecondViewer();
  void Press(const std::vector<Click>& clicks) { ::Press(window, clicks); }

  // The fixture's window is the application's "qvPrevForm"; this one
  // belongs elsewhere.
  TComponent owner{nullptr};
  TOwned<TqvPrev> prev{new TqvPrev(nullptr)};
  TqvPrevForm* window = nullptr;

 private:
  void Bind();
};

std::string Describe(const TRect& r);

// Everything the buttons change: page, zoom type, image, frame, shadow,
// scroll bars, button states and the status text.
std::string ViewState(TqvPrevForm& window, TqvPrev& prev);
