/*
 * Puts the CUPS calls about one destination behind methods that return model types and plain text.
 * The constructor fetches the description once, and the queries pass it back to CUPS with the same
 * connection and destination. Those two are borrowed and must outlive the object; only the
 * description is freed here. When CUPS has no answer, a query falls back to a fixed value, an
 * empty list or empty text rather than reporting an error.
 */
#include "platform/printing/cups/cups_dest_info.h"

#include <algorithm>
#include <set>

#include "platform/printing/cups/cups_media.h"
#include "platform/printing/devmode.h"

namespace {

constexpr int kFallbackDpi = 600;
constexpr int kMaxCopies = 9999;
constexpr unsigned kMediaFlags = CUPS_MEDIA_FLAGS_DEFAULT;

}  // namespace

CupsDestInfo::CupsDestInfo(http_t* http, cups_dest_t* dest)
    : http_(http), dest_(dest), info_(cupsCopyDestInfo(http, dest)) {}

CupsDestInfo::~CupsDestInfo() { cupsFreeDestInfo(info_); }

void CupsDestInfo::Resolution(int& dpiX, int& dpiY) const {
  // Set first, so that each early return below leaves a usable pair.
  dpiX = dpiY = kFallbackDpi;
  ipp_attribute_t* attr = cupsFindDestDefault(http_, dest_, info_, "printer-resolution");
  if (!attr) attr = cupsFindDestSupported(http_, dest_, info_, "printer-resolution");
  if (!attr || ippGetValueTag(attr) != IPP_TAG_RESOLUTION) return;
  ipp_res_t units;
  int y = 0;
  int x = ippGetResolution(attr, 0, &y, &units);
  if (units == IPP_RES_PER_CM) {
    // An inch is 2.54 cm, and adding 0.5 rounds to the nearest: 118 per cm gives 300.22 and so 300
    // dpi.
    x = int(x * 2.54 + 0.5);
    y = int(y * 2.54 + 0.5);
  }
  // Both values must be plausible or neither is taken, so a reported value is never paired with
  // the fallback.
  if (x > 0 && y > 0 && x <= 9600 && y <= 9600) {
    dpiX = x;
    dpiY = y;
  }
}

std::vector<PaperModel> CupsDestInfo::Papers(int dpiX, int dpiY) const {
  std::vector<PaperModel> papers;
  std::set<uint16_t> codes;
  uint16_t userCode = uint16_t(DMPAPER_USER);
  const int count = cupsGetDestMediaCount(http_, dest_, info_, kMediaFlags);
  for (int i = 0; i < count; ++i) {
    cups_size_t size;
    if (!cupsGetDestMediaByIndex(http_, dest_, info_, i, kMediaFlags, &size)) continue;
    if (size.width <= 0 || size.length <= 0) continue;
    const char* name = cupsLocalizeDestMedia(http_, dest_, info_, kMediaFlags, &size);
    PaperModel paper = PaperForMedia(size, name ? name : "", dpiX, dpiY, userCode);
    // The first medium listed for a code wins and later ones are dropped, unlike in Bins, where a
    // clash gets a new code.
    if (!codes.insert(paper.code).second) continue;
    // Moves on only once the code is used up, so the next paper that needs a code of its own gets
    // a fresh one.
    if (paper.code == userCode) ++userCode;
    papers.push_back(std::move(paper));
  }
  return papers;
}

std::vector<BinModel> CupsDestInfo::Bins() const {
  std::vector<BinModel> bins;
  std::set<uint16_t> codes;
  uint16_t userCode = uint16_t(DMBIN_USER);
  ipp_attribute_t* attr = cupsFindDestSupported(http_, dest_, info_, "media-source");
  for (int i = 0; attr && i < ippGetCount(attr); ++i) {
    const char* keyword = ippGetString(attr, i, nullptr);
    if (!keyword) continue;
    const char* name = cupsLocalizeDestValue(http_, dest_, info_, "media-source", keyword);
    // A localized name that merely repeats the keyword is passed as empty, the same as having no
    // name.
    BinModel bin =
        BinForSource(keyword, name && std::string(name) != keyword ? name : "", userCode);
    // Two keywords with one code ("main" and "top"): the later one gets a
    // code of the driver's own.
    if (!codes.insert(bin.code).second) {
      bin.code = userCode;
      codes.insert(bin.code);
    }
    // Covers both ways a bin can hold this code: given by BinForSource or assigned after a clash.
    // If "top" clashes with "main" and takes DMBIN_USER, the next one gets DMBIN_USER + 1.
    if (bin.code == userCode) ++userCode;
    bins.push_back(std::move(bin));
  }
  // Keeps the list from being empty, as CupsDestDefaults reads the first bin of its model
  // unchecked.
  if (bins.empty()) bins.push_back(BinForSource("auto", "", userCode));
  return bins;
}

std::string CupsDestInfo::DefaultMedia() const {
  cups_size_t size;
  if (!cupsGetDestMediaDefault(http_, dest_, info_, kMediaFlags, &size)) return "";
  return size.media;
}

std::string CupsDestInfo::MediaNamed(const std::string& value) const {
  // cupsGetDestMediaByName knows PWG names only; the legacy and PPD names
  // of lp ("A4", "Letter", "EnvDL") go through CUPS's table first.
  const pwg_media_t* media = pwgMediaForPWG(value.c_str());
  if (!media) media = pwgMediaForLegacy(value.c_str());
  if (!media) media = pwgMediaForPPD(value.c_str());
  cups_size_t size;
  // Being in CUPS's table is not enough: the destination must offer the size too, and the name
  // returned is the destination's, not the table's.
  if (!media || !media->pwg ||
      !cupsGetDestMediaByName(http_, dest_, info_, media->pwg, kMediaFlags, &size))
    return "";
  return size.media;
}

std::string CupsDestInfo::Default(const char* attribute) const {
  ipp_attribute_t* attr = cupsFindDestDefault(http_, dest_, info_, attribute);
  if (!attr) return "";
  const ipp_tag_t tag = ippGetValueTag(attr);
  // Numbers become decimal text, so a landscape default arrives as "4", the form CupsDestDefaults
  // compares with. Only the first value of an attribute is read.
  if (tag == IPP_TAG_ENUM || tag == IPP_TAG_INTEGER) return std::to_string(ippGetInteger(attr, 0));
  const char* value = ippGetString(attr, 0, nullptr);
  return value ? value : "";
}

int CupsDestInfo::MaxCopies() const {
  ipp_attribute_t* attr = cupsFindDestSupported(http_, dest_, info_, "copies");
  int upper = kMaxCopies;
  // Only the upper end matters: a range of 1 to 99 gives 99. The clamp below keeps the result at 1
  // or more, which callers rely on when they use it as an upper bound.
  if (attr && ippGetValueTag(attr) == IPP_TAG_RANGE) ippGetRange(attr, 0, &upper);
  return std::clamp(upper, 1, kMaxCopies);
}

bool CupsDestInfo::Takes(const char* option, const std::string& value) const {
  if (!cupsFindDestSupported(http_, dest_, info_, option)) return true;
  return cupsCheckDestSupported(http_, dest_, info_, option, value.c_str()) != 0;
}
