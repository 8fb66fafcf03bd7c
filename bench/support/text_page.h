// The text page of the benchmarks: 60 different lines of mixed Latin and
// Japanese at 10 pt on A4, in page units of 0.1 mm, recorded through the
// engine or drawn with a painter.
#pragma once

#include <string>

class QPainter;
class TqvPrev;

namespace text_page {

constexpr int kLines = 60;
constexpr double kPoints = 10.0;
constexpr const char* kFontName = "ＭＳ ゴシック";
constexpr int kPageWidth = 2100;
constexpr int kPageHeight = 2970;

// Every line differs: its run, page and line number and a rotation of the
// words. A new run gives new lines, so that no layout of an earlier run is
// reused.
std::string LineText(int run, int page, int line);

void Record(TqvPrev& prev, int run, int page);
void Draw(QPainter& painter, int run, int page);

}  // namespace text_page
