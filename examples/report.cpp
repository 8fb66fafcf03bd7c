#include "report.h"

#include <string>

namespace {

constexpr int kLeft = 200;  // 20 mm from the left edge of the sheet
constexpr int kRight = 1900;
constexpr int kRowHeight = 80;
constexpr int kRowsPerPage = 20;
constexpr int kItems = 30;

// Left edges of the table's columns, and its right edge.
constexpr int kColumns[] = {kLeft, 400, 1300, 1600, kRight};

// [heading]
void DrawHeading(TqvPrev& prev, const std::string& title, int page) {
  prev.SetFontName("Courier New");
  prev.SetFontSize(16);
  prev.DrawTextLT(kLeft, kRight, 150, 250, title);
  prev.SetFontSize(9);
  prev.DrawTextRB(kLeft, kRight, 150, 250, "page " + std::to_string(page) + " of 3");
  // A rule 0.5 mm wide under the heading, drawn on the recording canvas.
  TMetafileCanvas* canvas = prev.Canvas();
  canvas->Pen()->SetWidth(5);
  canvas->Pen()->SetColor(clNavy);
  canvas->MoveTo(kLeft, 270);
  canvas->LineTo(kRight, 270);
}
// [heading]

void DrawRow(TqvPrev& prev, int top, const std::string (&cells)[4]) {
  for (int column = 0; column < 4; ++column) {
    const int left = kColumns[column] + 15;
    const int right = kColumns[column + 1] - 15;
    // Numbers sit at the right of their cell, texts at the left.
    if (column >= 2)
      prev.DrawTextRB(left, right, top, top + kRowHeight - 15, cells[column]);
    else
      prev.DrawTextLT(left, right, top + 30, top + kRowHeight, cells[column]);
  }
}

// [table]
void DrawTable(TqvPrev& prev, int top, int firstItem, int rows) {
  // The grid first: the frame's rectangle is filled with the canvas brush,
  // then a line under every row and one between the columns.
  const int bottom = top + (rows + 1) * kRowHeight;
  prev.SetPenWidth(2);
  prev.SetPenColor(clBlack);
  prev.DrawRectangle(kLeft, kRight, top, bottom);
  TMetafileCanvas* canvas = prev.Canvas();
  canvas->Pen()->SetWidth(1);
  for (int y = top + kRowHeight; y < bottom; y += kRowHeight) {
    canvas->MoveTo(kLeft, y);
    canvas->LineTo(kRight, y);
  }
  for (int column = 1; column < 4; ++column) {
    canvas->MoveTo(kColumns[column], top);
    canvas->LineTo(kColumns[column], bottom);
  }
  prev.SetFontSize(10);
  DrawRow(prev, top, {"No.", "Item", "Quantity", "Price"});
  for (int row = 0; row < rows; ++row) {
    const int item = firstItem + row;
    DrawRow(prev, top + (row + 1) * kRowHeight,
            {std::to_string(item), "Item " + std::to_string(item),
             std::to_string(item * 7 % 40 + 1), std::to_string(item * 125 % 990 + 10) + ".00"});
  }
}
// [table]

void DrawSummary(TqvPrev& prev) {
  prev.SetPenWidth(3);
  prev.SetPenColor(clMaroon);
  prev.DrawRectangle(kLeft, kRight, 350, 650);
  prev.SetFontSize(12);
  prev.DrawTextLT(kLeft + 50, kRight, 400, 500, "Items listed: " + std::to_string(kItems));
  prev.DrawTextLT(kLeft + 50, kRight, 500, 600, "Counted by the stock office.");
}

}  // namespace

// [record]
void RecordReport(TqvPrev& prev) {
  prev.BeginDoc();
  try {
    DrawHeading(prev, "Stock report", 1);
    DrawTable(prev, 400, 1, kRowsPerPage);
    prev.NewPage();
    DrawHeading(prev, "Stock report (continued)", 2);
    DrawTable(prev, 400, kRowsPerPage + 1, kItems - kRowsPerPage);
    prev.NewPage();
    DrawHeading(prev, "Summary", 3);
    DrawSummary(prev);
  } catch (...) {
    prev.EndDoc();
    throw;
  }
  prev.EndDoc();
}
// [record]
