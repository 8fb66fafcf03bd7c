// The extended view's zoom percentage and entry texts.
//
// 100 % is the page at its real size on the screen: a document page
// DocPageWidth (0.1 mm) wide shown DocPageWidth / 254 inches wide at the
// screen's physical dots per inch. The percentage is always computed from
// the image as the window placed it, so every fit and zoom step shows its
// own value.
#pragma once

#include <optional>
#include <string>

// The image's width as a percentage of the page's physical width.
double ZoomPercent(int imageWidth, int docPageWidth, double dotsPerInch);
// The image width that shows the page at Percent, rounded to the pixel, so
// that the percentage of a width gives that width back.
int WidthForZoomPercent(double percent, int docPageWidth, double dotsPerInch);
// "75 %": the percentage rounded to a whole number.
std::string ZoomPercentText(double percent);

// The zoom box accepts from 10 to 400 %.
constexpr double kqvMinZoomPercent = 10;
constexpr double kqvMaxZoomPercent = 400;
// "75", "75%", "75 %" and surrounding blanks; nothing for other texts or
// percentages outside 10 to 400.
std::optional<double> ParseZoomPercent(const std::string& text);

// A page number typed into the page field ("143", or "143 / 200" as the
// field shows it); nothing unless it is a number from 1 to PageCount.
std::optional<int> ParsePageNumber(const std::string& text, int pageCount);
// The page field's text: "143 / 200".
std::string PageFieldText(int page, int pageCount);
