/*
 * Builds the paper and bin records of a printer model from CUPS media sizes and media-source
 * keywords. Known names are recognised first, and the caller's localized name and code fill in
 * only what that leaves open. StandardPapers makes sizes from table rows and sends them through
 * PaperForMedia, so its papers have the same shape as reported ones. Display names are cut to
 * their byte limits, while keys stay whole.
 */
#include "platform/printing/cups/cups_media.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/printing/devmode.h"
#include "platform/printing/standard_papers.h"

namespace {

constexpr size_t kPaperNameBytes = 64;
constexpr size_t kBinNameBytes = 24;

}  // namespace

std::string CutName(const std::string& text, size_t bytes) {
  if (text.size() <= bytes) return text;
  // text[end] is the first byte to be dropped. While it is a UTF-8 continuation byte the cut moves
  // back, so a character that does not fit goes as a whole: with a limit of 24 and a three-byte
  // character at offsets 22 to 24, end goes from 24 to 22.
  size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

PaperModel PaperForMedia(const cups_size_t& size, const std::string& cupsName, int dpiX, int dpiY,
                         uint16_t userCode) {
  // CUPS names a medium it offers only without margins "<pwg>_borderless";
  // jobs and the standard table know it by its PWG name.
  std::string_view pwgName = size.media;
  constexpr std::string_view kBorderless = "_borderless";
  // The strict comparison keeps a name that consists of the suffix alone from becoming empty.
  if (pwgName.size() > kBorderless.size() &&
      pwgName.substr(pwgName.size() - kBorderless.size()) == kBorderless)
    pwgName.remove_suffix(kBorderless.size());
  PaperModel paper;
  const StandardPaper* standard = StandardPaperByPwgName(pwgName);
  paper.code = standard ? uint16_t(standard->code) : userCode;
  paper.name = standard           ? std::string(standard->name)
               : cupsName.empty() ? std::string(pwgName)
                                  : cupsName;
  paper.name = CutName(paper.name, kPaperNameBytes);
  paper.key = std::string(pwgName);
  // Widths and side margins scale with dpiX, heights and top and bottom margins with dpiY. At 600
  // dpi a width of 21000 becomes about 4960 pixels.
  paper.width = HundredthsMmToPixels(size.width, dpiX);
  paper.height = HundredthsMmToPixels(size.length, dpiY);
  paper.marginLeft = HundredthsMmToPixels(size.left, dpiX);
  paper.marginRight = HundredthsMmToPixels(size.right, dpiX);
  paper.marginTop = HundredthsMmToPixels(size.top, dpiY);
  paper.marginBottom = HundredthsMmToPixels(size.bottom, dpiY);
  return paper;
}

std::vector<PaperModel> StandardPapers(int dpiX, int dpiY) {
  std::vector<PaperModel> papers;
  // The order matters: DriverFor takes the first paper as the provisional default, which makes it
  // A4 here. A code added to the list needs a row in the standard table, as the result is
  // dereferenced directly.
  for (int16_t code :
       {DMPAPER_A4, DMPAPER_LETTER, DMPAPER_LEGAL, DMPAPER_A3, DMPAPER_A5, DMPAPER_B5}) {
    const StandardPaper* standard = StandardPaperByCode(code);
    cups_size_t size{};
    // The precision bounds the copy because a string_view need not end in a null byte.
    std::snprintf(size.media, sizeof size.media, "%.*s", int(standard->pwgName.size()),
                  standard->pwgName.data());
    size.width = standard->width;
    size.length = standard->height;
    papers.push_back(PaperForMedia(size, "", dpiX, dpiY, 0));
  }
  return papers;
}

namespace {

struct SourceName {
  std::string_view keyword;
  int16_t code;  // 0: a driver-specific code
  std::string_view name;
};

// The media-source keywords of IPP with their names; "tractor" is CUPS's own.
constexpr SourceName kSources[] = {
    {"alternate", 0, "Alternate Tray"},
    {"alternate-roll", 0, "Alternate Roll"},
    {"auto", DMBIN_AUTO, "Automatic"},
    {"bottom", DMBIN_LOWER, "Lower Tray"},
    {"by-pass-tray", 0, "Bypass Tray"},
    {"center", 0, "Center Tray"},
    {"disc", 0, "Disc"},
    {"envelope", DMBIN_ENVELOPE, "Envelope"},
    {"hagaki", 0, "Hagaki"},
    {"large-capacity", DMBIN_LARGECAPACITY, "Large Capacity"},
    {"left", 0, "Left Tray"},
    {"main", DMBIN_ONLYONE, "Main Tray"},
    {"main-roll", 0, "Main Roll"},
    {"manual", DMBIN_MANUAL, "Manual Feed"},
    {"middle", DMBIN_MIDDLE, "Middle Tray"},
    {"photo", 0, "Photo Tray"},
    {"rear", 0, "Rear Tray"},
    {"right", 0, "Right Tray"},
    {"side", 0, "Side Tray"},
    {"top", DMBIN_UPPER, "Upper Tray"},
    {"tractor", DMBIN_TRACTOR, "Tractor"},
};

// "Tray 3" for "tray-3", "Roll 2" for "roll-2", as far as IPP numbers them.
std::string NumberedSourceName(std::string_view keyword) {
  struct Series {
    std::string_view prefix;
    std::string_view name;
    int last;
  };
  for (const Series& series : {Series{"tray-", "Tray ", 20}, Series{"roll-", "Roll ", 10}}) {
    if (keyword.substr(0, series.prefix.size()) != series.prefix) continue;
    const std::string digits(keyword.substr(series.prefix.size()));
    // At most two digits reach std::stoi, so it cannot overflow. "tray-20" gives "Tray 20", while
    // "tray-0", "tray-01" and "tray-21" give an empty name and leave the naming to BinForSource.
    const bool number =
        !digits.empty() && digits.size() <= 2 && digits[0] != '0' &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (number && std::stoi(digits) <= series.last) return std::string(series.name) + digits;
  }
  return {};
}

}  // namespace

BinModel BinForSource(const std::string& keyword, const std::string& cupsName, uint16_t userCode) {
  BinModel bin;
  bin.key = keyword;
  bin.code = userCode;
  bin.name = NumberedSourceName(keyword);
  for (const SourceName& source : kSources) {
    if (source.keyword != keyword) continue;
    // A row with code 0 supplies only the name: "rear" becomes "Rear Tray" but keeps userCode.
    if (source.code) bin.code = uint16_t(source.code);
    bin.name = std::string(source.name);
  }
  if (bin.name.empty()) bin.name = cupsName.empty() ? keyword : cupsName;
  bin.name = CutName(bin.name, kBinNameBytes);
  return bin;
}
