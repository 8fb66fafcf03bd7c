// Value types of the preview component: the tool-button set of the preview
// window, the zoom kinds, the window states, the document state and the event
// signatures the component publishes.
//
// TqvPrevBtnOptions is a set of TqvPrevBtnOption stored in 16 bits, member n
// at bit n, so that a stored form carries it as one small integer.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/classes/events.h"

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

class TqvPrevBtnOptions {
 public:
  constexpr TqvPrevBtnOptions() = default;
  constexpr explicit TqvPrevBtnOptions(uint16_t bits) : bits_(bits) {}
  constexpr TqvPrevBtnOptions(std::initializer_list<TqvPrevBtnOption> members) {
    for (TqvPrevBtnOption member : members) Include(member);
  }

  constexpr bool Contains(TqvPrevBtnOption member) const { return (bits_ & Bit(member)) != 0; }
  constexpr void Include(TqvPrevBtnOption member) { bits_ = uint16_t(bits_ | Bit(member)); }
  constexpr void Exclude(TqvPrevBtnOption member) { bits_ = uint16_t(bits_ & ~Bit(member)); }
  constexpr uint16_t Bits() const { return bits_; }

  friend constexpr bool operator==(TqvPrevBtnOptions, TqvPrevBtnOptions) = default;

 private:
  static constexpr uint16_t Bit(TqvPrevBtnOption member) { return uint16_t(1u << member); }

  uint16_t bits_ = 0;
};

// Every button except the printer set-up, help and info buttons (0x13FD).
inline constexpr TqvPrevBtnOptions kDefaultBtnOptions{
    boPrintBtn,     boFirstPageBtn, boPriorPageBtn, boNextPageBtn,  boLastPageBtn,
    boZoomDownBtn,  boZoomUpBtn,    boPageWholeBtn, boPageWidthBtn, boCloseBtn};

enum TqvPrevZoomType : uint8_t { ztWholePage, ztPageWidth, ztOther };

enum TqvPrevFormWindowState : uint8_t { fwNormal, fwMaximized, fwMinimized, fwWorkArea, fwFullScreen };

// dsNone until the first BeginDoc, dsRecorded from then on.
enum TqvPrevDocState : uint8_t { dsNone, dsRecorded };

// Sender and a page number.
using TqvPrevPageEvent = TEvent<TObject*, int>;
// Sender and whether printing may go ahead (the handler may clear it).
using TqvPrintButtonEvent = TEvent<TObject*, bool&>;
