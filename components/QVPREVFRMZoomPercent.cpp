// The extended view's zoom percentage and entry texts.
#include "components/QVPREVFRMZoomPercent.h"

#include <cmath>
#include <cstdlib>

namespace {

// Page widths come in 0.1 mm and an inch is 25.4 mm, so a 2100 wide page at 96 dots per inch
// measures about 793.7 pixels.
constexpr double kTenthMillimetresPerInch = 254;

double PhysicalWidth(int docPageWidth, double dotsPerInch) {
  return docPageWidth / kTenthMillimetresPerInch * dotsPerInch;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The whole of Text as a decimal number, or nothing.
std::optional<double> Number(const std::string& text) {
  // On an empty text strtod leaves end at the start, which is also the end of the text, so the
  // check below would accept it as 0.
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // Rejects trailing characters, and the "inf", "nan" and overflowing values that strtod itself
  // accepts.
  if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

double ZoomPercent(int imageWidth, int docPageWidth, double dotsPerInch) {
  const double physical = PhysicalWidth(docPageWidth, dotsPerInch);
  return physical > 0 ? imageWidth * 100.0 / physical : 0;
}

int WidthForZoomPercent(double percent, int docPageWidth, double dotsPerInch) {
  // At 75 % a page 793.7 pixels wide gets 595; ZoomPercent turns that into 74.97, which
  // ZoomPercentText shows as "75 %".
  return static_cast<int>(std::lround(PhysicalWidth(docPageWidth, dotsPerInch) * percent / 100.0));
}

std::string ZoomPercentText(double percent) {
  return std::to_string(static_cast<long>(std::lround(percent))) + " %";
}

std::optional<double> ParseZoomPercent(const std::string& text) {
  std::string number = Trimmed(text);
  // Only one sign is removed, so "75%%" fails in Number; the second trim drops the blank of "75
  // %".
  if (!number.empty() && number.back() == '%')
    number = Trimmed(number.substr(0, number.size() - 1));
  const std::optional<double> percent = Number(number);
  if (!percent || *percent < kqvMinZoomPercent || *percent > kqvMaxZoomPercent) return std::nullopt;
  return percent;
}

std::optional<int> ParsePageNumber(const std::string& text, int pageCount) {
  std::string number = Trimmed(text.substr(0, text.find('/')));
  // With at most nine digits the value fits an int, so std::stoi cannot throw.
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos ||
      number.size() > 9)
    return std::nullopt;
  const int page = std::stoi(number);
  if (page < 1 || page > pageCount) return std::nullopt;
  return page;
}

std::string PageFieldText(int page, int pageCount) {
  return std::to_string(page) + " / " + std::to_string(pageCount);
}
