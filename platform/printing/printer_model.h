// What a printer driver knows about its printer: the description from which
// every back end's answers are computed.
//
// Sizes are device pixels at the printer's resolution, the sheet as it stands
// in portrait; margins are the unprintable strips on each side of it. Codes
// are the DMPAPER_* and DMBIN_* values (driver-specific ones from 256 on). The
// key of a paper or bin is the back end's own name for it (a PWG media name or
// a media-source keyword for CUPS), empty where the back end needs none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PaperModel {
  uint16_t code = 0;
  std::string name;
  int width = 0;
  int height = 0;
  int marginLeft = 0;
  int marginTop = 0;
  int marginRight = 0;
  int marginBottom = 0;
  std::string key;
  bool operator==(const PaperModel&) const = default;
};

struct BinModel {
  uint16_t code = 0;
  std::string name;
  std::string key;
  bool operator==(const BinModel&) const = default;
};

// The settings of a printer's default device mode.
struct DefaultSettings {
  int16_t orientation = 1;
  uint16_t paper = 0;
  uint16_t bin = 0;
  int16_t copies = 1;
  int16_t color = 1;
  int16_t duplex = 1;
  int16_t ttOption = 1;
  int16_t collate = 0;
  int16_t printQuality = 0;  // a DMRES_* quality; 0 for the horizontal resolution
  bool operator==(const DefaultSettings&) const = default;
};

struct PrinterModel {
  std::string name;
  std::string port;
  // The printer's state in words, as the printer dialogs show it; empty when
  // the back end has nothing to say.
  std::string status;
  bool hidden = false;
  int dpiX = 600;
  int dpiY = 600;
  uint32_t fields = 0;
  uint16_t driverExtra = 0;
  int16_t driverVersion = 1;
  std::vector<PaperModel> papers;
  std::vector<BinModel> bins;
  DefaultSettings defaults;
  bool operator==(const PrinterModel&) const = default;
};
