// What CUPS tells about one destination: its media with their margins, its
// media sources, resolution, defaults and the values it supports, from
// cupsCopyDestInfo over the connection it was made with. A queue without a
// driver description reports no media (Papers is empty then).
#pragma once

#include <cups/cups.h>

#include <string>
#include <vector>

#include "platform/printing/printer_model.h"

class CupsDestInfo {
 public:
  CupsDestInfo(http_t* http, cups_dest_t* dest);
  ~CupsDestInfo();
  CupsDestInfo(const CupsDestInfo&) = delete;
  CupsDestInfo& operator=(const CupsDestInfo&) = delete;

  bool Valid() const { return info_ != nullptr; }

  // The default (else the first supported) resolution; 600 dpi without one.
  void Resolution(int& dpiX, int& dpiY) const;
  // The media CUPS lists, one paper per code, in CUPS's order.
  std::vector<PaperModel> Papers(int dpiX, int dpiY) const;
  // The media sources; "auto" alone when CUPS lists none.
  std::vector<BinModel> Bins() const;

  // The PWG name of the destination's default medium; empty when it has none.
  std::string DefaultMedia() const;
  // The PWG name of a media option's value ("A4", "Letter",
  // "iso_a4_210x297mm", ...); empty when the destination does not know it.
  std::string MediaNamed(const std::string& value) const;
  // The printer's default value of an attribute as text (enums as their
  // number); empty when it has none.
  std::string Default(const char* attribute) const;
  // The largest number of copies the destination takes (9999 when it does
  // not say).
  int MaxCopies() const;
  // Whether the destination takes the option with this value; an option it
  // lists no supported values for is taken.
  bool Takes(const char* option, const std::string& value) const;

  http_t* Http() const { return http_; }
  cups_dest_t* Dest() const { return dest_; }
  cups_dinfo_t* Info() const { return info_; }

 private:
  http_t* http_;
  cups_dest_t* dest_;
  cups_dinfo_t* info_;
};
