// The PPD options of a CUPS destination that stand for IPP options.
//
// lp's filters take a setting under either name, so that lpoptions may hold
// "Duplex=DuplexNoTumble" rather than "sides=two-sided-long-edge":
//   media               PageSize, else PageRegion (a PPD size name)
//   sides               Duplex: None, DuplexNoTumble, DuplexTumble
//   print-color-mode    ColorModel: a grey model is monochrome, RGB and CMYK
//                       models colour
//   print-quality       cupsPrintQuality: Draft, Normal, High
//   media-source        InputSlot (the keyword in PPD spelling: "ByPassTray"
//                       for "by-pass-tray"; see SameMediaSource)
#pragma once

#include <cups/cups.h>

#include <string>

// The IPP value that the destination's PPD option for IppName gives; empty
// when it has none or a choice of no known meaning.
std::string IppValueOfPpdOption(const cups_dest_t& dest, const std::string& ippName);

// The InputSlot choice for a media-source keyword as CUPS spells it in the
// PPDs it makes ("Tray1" for "tray-1", "ByPassTray" for "by-pass-tray").
std::string PpdInputSlot(const std::string& keyword);

// Whether a media-source keyword and an InputSlot choice (or another
// keyword) name one source: equal but for case and hyphens.
bool SameMediaSource(const std::string& keyword, const std::string& name);
