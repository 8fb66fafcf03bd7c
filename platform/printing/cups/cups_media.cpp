#include "platform/printing/cups/cups_media.h"

#include <string_view>

#include "platform/printing/devmode.h"
#include "platform/printing/standard_papers.h"

PaperModel PaperForMedia(const cups_size_t& size, const std::string& name, int dpiX, int dpiY,
                         uint16_t userCode) {
  PaperModel paper;
  const StandardPaper* standard = StandardPaperByPwgName(size.media);
  paper.code = standard ? uint16_t(standard->code) : userCode;
  paper.name = name.empty() ? std::string(standard ? standard->name : size.media) : name;
  if (paper.name.size() > 64) paper.name.resize(64);
  paper.key = size.media;
  paper.width = HundredthsMmToPixels(size.width, dpiX);
  paper.height = HundredthsMmToPixels(size.length, dpiY);
  paper.marginLeft = HundredthsMmToPixels(size.left, dpiX);
  paper.marginRight = HundredthsMmToPixels(size.right, dpiX);
  paper.marginTop = HundredthsMmToPixels(size.top, dpiY);
  paper.marginBottom = HundredthsMmToPixels(size.bottom, dpiY);
  return paper;
}

namespace {

struct SourceCode {
  std::string_view keyword;
  int16_t code;
  std::string_view name;
};

constexpr SourceCode kSources[] = {
    {"auto", DMBIN_AUTO, "Automatic"},
    {"main", DMBIN_ONLYONE, "Main Tray"},
    {"top", DMBIN_UPPER, "Upper Tray"},
    {"middle", DMBIN_MIDDLE, "Middle Tray"},
    {"bottom", DMBIN_LOWER, "Lower Tray"},
    {"manual", DMBIN_MANUAL, "Manual Feed"},
    {"envelope", DMBIN_ENVELOPE, "Envelope"},
    {"large-capacity", DMBIN_LARGECAPACITY, "Large Capacity"},
    {"tractor", DMBIN_TRACTOR, "Tractor"},
};

}  // namespace

BinModel BinForSource(const std::string& keyword, uint16_t userCode) {
  BinModel bin;
  bin.key = keyword;
  bin.code = userCode;
  bin.name = keyword;
  for (const SourceCode& source : kSources) {
    if (source.keyword == keyword) {
      bin.code = uint16_t(source.code);
      bin.name = std::string(source.name);
    }
  }
  if (bin.name.size() > 24) bin.name.resize(24);
  return bin;
}
