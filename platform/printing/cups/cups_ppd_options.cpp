/*
 * Reads a destination's PPD-style options and gives their IPP meaning, and converts media-source
 * keywords to and from InputSlot spelling. IppValueOfPpdOption picks the PPD option for an IPP
 * name and passes its choice through a table where the two vocabularies differ. An empty string
 * stands for both a missing option and an unknown choice.
 */
#include "platform/printing/cups/cups_ppd_options.h"

#include <cctype>
#include <string_view>

namespace {

struct Choice {
  std::string_view ppd;
  std::string_view ipp;
};

constexpr Choice kDuplex[] = {{"None", "one-sided"},
                              {"DuplexNoTumble", "two-sided-long-edge"},
                              {"DuplexTumble", "two-sided-short-edge"}};
constexpr Choice kColorModel[] = {
    {"Gray", "monochrome"},      {"FastGray", "monochrome"}, {"DeviceGray", "monochrome"},
    {"Grayscale", "monochrome"}, {"RGB", "color"},           {"AdobeRGB", "color"},
    {"DeviceRGB", "color"},      {"CMYK", "color"},          {"DeviceCMYK", "color"}};
constexpr Choice kPrintQuality[] = {{"Draft", "draft"}, {"Normal", "normal"}, {"High", "high"}};

std::string Option(const cups_dest_t& dest, const char* name) {
  const char* value = cupsGetOption(name, dest.num_options, dest.options);
  return value ? value : "";
}

// The match is exact and case-sensitive, so "duplexnotumble" is not found in kDuplex.
template <size_t N>
std::string Translated(const std::string& choice, const Choice (&table)[N]) {
  for (const Choice& entry : table)
    if (entry.ppd == choice) return std::string(entry.ipp);
  return "";
}

std::string Squashed(const std::string& text) {
  std::string squashed;
  for (char c : text)
    if (c != '-') squashed += char(std::tolower(static_cast<unsigned char>(c)));
  return squashed;
}

}  // namespace

std::string IppValueOfPpdOption(const cups_dest_t& dest, const std::string& ippName) {
  if (ippName == "media") {
    // PageSize wins over PageRegion. The result is still a PPD size name, not a PWG one, and the
    // caller has to allow for that.
    const std::string size = Option(dest, "PageSize");
    return size.empty() ? Option(dest, "PageRegion") : size;
  }
  if (ippName == "sides") return Translated(Option(dest, "Duplex"), kDuplex);
  if (ippName == "print-color-mode") return Translated(Option(dest, "ColorModel"), kColorModel);
  if (ippName == "print-quality")
    return Translated(Option(dest, "cupsPrintQuality"), kPrintQuality);
  if (ippName == "media-source") return Option(dest, "InputSlot");
  return "";
}

bool SameMediaSource(const std::string& keyword, const std::string& name) {
  // An empty keyword matches nothing, not even an empty name.
  return !keyword.empty() && Squashed(keyword) == Squashed(name);
}

std::string PpdInputSlot(const std::string& keyword) {
  std::string slot;
  bool wordStart = true;
  for (size_t i = 0; i < keyword.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(keyword[i]);
    // Only a hyphen followed by a letter or digit is dropped and starts a new word. A trailing or
    // doubled hyphen is kept, so "tray-" becomes "Tray-".
    if (c == '-' && i + 1 < keyword.size() &&
        std::isalnum(static_cast<unsigned char>(keyword[i + 1]))) {
      wordStart = true;
      continue;
    }
    slot += wordStart ? char(std::toupper(c)) : char(c);
    wordStart = false;
  }
  return slot;
}
