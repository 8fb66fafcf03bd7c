// The test page of the benchmarks: two frames and two lines of text in blue,
// in page units of 0.1 mm, recorded through the engine or drawn with a
// painter.
#pragma once

class QPainter;
class TqvPrev;

namespace test_page {

constexpr int kPageWidth = 2100;
constexpr int kPageHeight = 2970;

void Record(TqvPrev& prev, int page);
// Onto a painter whose coordinates are page units.
void Draw(QPainter& painter, int page);

}  // namespace test_page
