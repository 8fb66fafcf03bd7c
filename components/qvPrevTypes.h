// Value types of the preview component: the tool-button set of the preview
// window, the zoom kinds, the window states, the document state and the event
// signatures the component publishes.
//
#pragma once

#include <cstdint>

#include "platform/classes/events.h"
#include "platform/forms/enum_set.h"

// The preview window's tool buttons, in tool-bar order.
enum TqvPrevBtnOption : uint8_t {
  boPrintBtn,
  boPrinterSetBtn,
  boFirstPageBtn,
  boPriorPageBtn,
  boNextPageBtn,
  boLastPageBtn,
  boZoomDownBtn,
  boZoomUpBtn,
  boPageWholeBtn,
  boPageWidthBtn,
  boHelpBtn,
  boInfoBtn,
  boCloseBtn,
};

// Members 0 to 12; a stored form carries the set in 16 bits.
using TqvPrevBtnOptions = TSet<TqvPrevBtnOption>;

// Every button except the printer set-up, help and info buttons (0x13FD).
inline constexpr TqvPrevBtnOptions kDefaultBtnOptions{
    boPrintBtn,    boFirstPageBtn, boPriorPageBtn, boNextPageBtn,  boLastPageBtn,
    boZoomDownBtn, boZoomUpBtn,    boPageWholeBtn, boPageWidthBtn, boCloseBtn};

enum TqvPrevZoomType : uint8_t { ztWholePage, ztPageWidth, ztOther };

enum TqvPrevFormWindowState : uint8_t {
  fwNormal,
  fwMaximized,
  fwMinimized,
  fwWorkArea,
  fwFullScreen
};

// dsNone until the first BeginDoc, dsRecorded from then on.
enum TqvPrevDocState : uint8_t { dsNone, dsRecorded };

// Sender and a page number.
using TqvPrevPageEvent = TEvent<TObject*, int>;
// Sender and whether printing may go ahead (the handler may clear it).
using TqvPrintButtonEvent = TEvent<TObject*, bool&>;
