// The tool-button and menu pictures of the preview window.
#include "components/QVPREVFRMGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <initializer_list>

namespace {

// The colours of the classic 16-colour palette that the pictures use.
const QColor kBlack(0, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kBlue(0, 0, 255);
const QColor kGray(128, 128, 128);
const QColor kSilver(192, 192, 192);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kMaroon(128, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kTeal(0, 128, 128);

// The image starts in the background colour, so whatever a drawing leaves untouched is left out
// when the glyph is shown.
QImage BlankImage(int size) {
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(kqvGlyphTransparent);
  return image;
}

// The border is the rim left when the inner fill is inset by one pixel; w and h include it, so a
// 12 x 8 box has a 10 x 6 inside. No pen is used, so the painter's current pen does not matter.
void FillBox(QPainter& p, int x, int y, int w, int h, const QColor& fill, const QColor& line) {
  p.fillRect(x, y, w, h, line);
  p.fillRect(x + 1, y + 1, w - 2, h - 2, fill);
}

// A sheet with a folded top-right corner and a few lines of text.
void DrawSheet(QPainter& p, int x, int y, int w, int h) {
  // The order matters: the box is filled first, then its corner is cleared to the background, and
  // only then is the fold drawn over the gap.
  FillBox(p, x, y, w, h, kWhite, kBlack);
  p.fillRect(x + w - 4, y, 4, 4, kqvGlyphTransparent);
  p.setPen(kBlack);
  p.drawLine(x + w - 4, y, x + w - 4, y + 3);
  p.drawLine(x + w - 4, y + 3, x + w - 1, y + 3);
  p.drawLine(x + w - 4, y, x + w - 1, y + 3);
  p.setPen(kNavy);
  // Lines start 6 below the top and stop short of the border. A sheet 16 high at y 4 gets them at
  // 10, 13 and 16.
  for (int line = y + 6; line < y + h - 2; line += 3) p.drawLine(x + 3, line, x + w - 4, line);
}

// The parts are painted from back to front: the body covers the last row of the paper going in,
// and the paper coming out covers the body's lower edge.
void DrawPrinter(QPainter& p, int x, int y) {
  FillBox(p, x + 5, y, 12, 8, kWhite, kBlack);    // paper going in
  FillBox(p, x, y + 7, 22, 10, kSilver, kBlack);  // body
  p.fillRect(x + 2, y + 9, 18, 1, kWhite);
  p.fillRect(x + 17, y + 11, 2, 2, kYellow);         // lamp
  FillBox(p, x + 4, y + 15, 14, 7, kWhite, kBlack);  // paper coming out
  p.fillRect(x + 6, y + 18, 10, 1, kNavy);
}

// Direction is 1 for a triangle pointing right and -1 for left; the base lies 7 pixels behind the
// tip. With tipX 8 and direction -1 the base is at 15.
void DrawTriangle(QPainter& p, int tipX, int centreY, int direction) {
  const int baseX = tipX - direction * 7;
  p.setPen(kNavy);
  p.setBrush(kBlue);
  p.drawPolygon(
      QPolygon({QPoint(tipX, centreY), QPoint(baseX, centreY - 7), QPoint(baseX, centreY + 7)}));
}

// Rows 5 to 19 match the height of a triangle centred on row 12.
void DrawBar(QPainter& p, int x) { p.fillRect(x, 5, 3, 15, kNavy); }

// The minus bar is drawn in both cases; plus only adds the upright that crosses it in the middle
// of the lens.
void DrawMagnifier(QPainter& p, bool plus) {
  p.setPen(QPen(kBlack, 1));
  p.setBrush(kWhite);
  p.drawEllipse(2, 2, 14, 14);
  p.setPen(QPen(kMaroon, 3, Qt::SolidLine, Qt::SquareCap));
  p.drawLine(16, 16, 21, 21);
  p.fillRect(5, 8, 9, 3, kNavy);
  if (plus) p.fillRect(8, 5, 3, 9, kNavy);
}

// A disc with a symbol in it, for help and information.
void DrawBadge(QPainter& p, const QColor& disc) {
  p.setPen(kNavy);
  p.setBrush(disc);
  p.drawEllipse(2, 2, 19, 19);
}

void DrawHelp(QPainter& p) {
  DrawBadge(p, kBlue);
  p.setPen(QPen(kWhite, 2, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  // Qt takes angles in sixteenths of a degree. The arc starts at nine o'clock and runs 270 degrees
  // clockwise to six o'clock, where the stem on the next line begins.
  p.drawArc(8, 6, 8, 7, 180 * 16, -270 * 16);
  p.drawLine(12, 13, 12, 15);
  p.fillRect(11, 17, 2, 2, kWhite);
}

void DrawInfo(QPainter& p) {
  DrawBadge(p, kTeal);
  p.fillRect(11, 6, 2, 2, kWhite);
  p.fillRect(11, 10, 2, 8, kWhite);
  p.fillRect(9, 10, 3, 1, kWhite);
  p.fillRect(9, 17, 6, 1, kWhite);
}

void DrawClose(QPainter& p) {
  FillBox(p, 4, 2, 14, 20, kSilver, kBlack);  // door frame
  FillBox(p, 6, 4, 10, 17, kMaroon, kBlack);  // door
  p.fillRect(13, 12, 2, 2, kYellow);          // knob
  p.setPen(QPen(kRed, 2));
  p.drawLine(17, 8, 22, 13);
  p.drawLine(22, 8, 17, 13);
}

void DrawPageWhole(QPainter& p) {
  DrawSheet(p, 7, 4, 11, 16);
  p.setPen(kRed);
  for (const QPoint& corner : {QPoint(2, 1), QPoint(21, 1), QPoint(2, 22), QPoint(21, 22)}) {
    // dx and dy point from the corner towards the middle, so (21, 1) gets -1 and 1 and its strokes
    // end at (18, 1) and (21, 4).
    const int dx = corner.x() < 12 ? 1 : -1;
    const int dy = corner.y() < 12 ? 1 : -1;
    p.drawLine(corner, corner + QPoint(3 * dx, 0));
    p.drawLine(corner, corner + QPoint(0, 3 * dy));
  }
}

void DrawPageWidth(QPainter& p) {
  DrawSheet(p, 4, 2, 16, 21);
  p.setPen(kRed);
  p.setBrush(kRed);
  p.drawLine(1, 12, 22, 12);
  p.drawPolygon(QPolygon({QPoint(0, 12), QPoint(3, 9), QPoint(3, 15)}));
  p.drawPolygon(QPolygon({QPoint(23, 12), QPoint(20, 9), QPoint(20, 15)}));
}

// The sheet must come after the printer, since it covers part of it.
void DrawPrinterSet(QPainter& p) {
  DrawPrinter(p, 0, 1);
  // A small sheet of another size leaning on the printer: printer and paper.
  FillBox(p, 15, 0, 9, 12, kYellow, kBlack);
  p.fillRect(17, 3, 5, 1, kNavy);
  p.fillRect(17, 6, 5, 1, kNavy);
}

void DrawButton(QPainter& p, TqvButtonGlyph glyph) {
  switch (glyph) {
    case TqvButtonGlyph::Print:
      return DrawPrinter(p, 1, 1);
    case TqvButtonGlyph::PrinterSet:
      return DrawPrinterSet(p);
    case TqvButtonGlyph::FirstPage:
      DrawBar(p, 3);
      // The tips are 7 apart, the depth of a triangle, so the second tip touches the first one's
      // base at column 14.
      DrawTriangle(p, 7, 12, -1);
      return DrawTriangle(p, 14, 12, -1);
    case TqvButtonGlyph::PriorPage:
      return DrawTriangle(p, 8, 12, -1);
    case TqvButtonGlyph::NextPage:
      return DrawTriangle(p, 15, 12, 1);
    case TqvButtonGlyph::LastPage:
      DrawTriangle(p, 9, 12, 1);
      DrawTriangle(p, 16, 12, 1);
      return DrawBar(p, 18);
    case TqvButtonGlyph::ZoomDown:
      return DrawMagnifier(p, false);
    case TqvButtonGlyph::ZoomUp:
      return DrawMagnifier(p, true);
    case TqvButtonGlyph::PageWhole:
      return DrawPageWhole(p);
    case TqvButtonGlyph::PageWidth:
      return DrawPageWidth(p);
    case TqvButtonGlyph::Help:
      return DrawHelp(p);
    case TqvButtonGlyph::Info:
      return DrawInfo(p);
    case TqvButtonGlyph::Close:
      return DrawClose(p);
  }
}

// Later shapes cover earlier ones, so in PageCopy the lower right sheet lies on top.
void DrawMenu(QPainter& p, TqvMenuGlyph glyph) {
  switch (glyph) {
    case TqvMenuGlyph::PageCopy:
      DrawSheet(p, 0, 0, 10, 12);
      return DrawSheet(p, 5, 3, 10, 12);
    case TqvMenuGlyph::ScreenCopy:
      FillBox(p, 0, 1, 16, 11, kTeal, kBlack);
      p.fillRect(2, 3, 12, 1, kWhite);
      FillBox(p, 5, 12, 6, 2, kGray, kBlack);
      return p.fillRect(3, 14, 10, 2, kBlack);
    case TqvMenuGlyph::HardCopy:
      FillBox(p, 0, 0, 10, 7, kTeal, kBlack);
      p.fillRect(2, 2, 6, 1, kWhite);
      FillBox(p, 3, 7, 13, 6, kSilver, kBlack);
      return FillBox(p, 5, 11, 9, 5, kWhite, kBlack);
  }
}

// The pixel must have full alpha, as Opaque gives it, or it never equals the background. The limit
// leaves out silver, whose grey value is exactly 192, as well as yellow and white, while red, teal
// and the dark colours count as strokes.
bool IsStroke(QRgb pixel) { return pixel != kqvGlyphTransparent && qGray(pixel) < 192; }

// The pixels of an RGB32 image as QImage::pixel returns them.
QRgb Opaque(QRgb stored) { return stored | 0xFF000000u; }

// The disabled look: dark strokes in grey over a white copy shifted one
// pixel down and right; light areas disappear into the button face.
// Offset: the highlight's distance in image pixels (one glyph pixel).
QImage DisabledImage(const QImage& normal, int offset = 1) {
  // Only the width is passed on, so the normal image must be square.
  QImage disabled = BlankImage(normal.width());
  // The white copy goes first, and both loops stop offset pixels early so that no write leaves the
  // image.
  for (int y = 0; y + offset < normal.height(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(normal.constScanLine(y));
    auto* to = reinterpret_cast<QRgb*>(disabled.scanLine(y + offset));
    for (int x = 0; x + offset < normal.width(); ++x)
      if (IsStroke(Opaque(from[x]))) to[x + offset] = qRgb(255, 255, 255);
  }
  // The grey pass runs second and wins where the two overlap: a stroke at (5, 5) puts white at (6,
  // 6) with offset 1, but if (6, 6) is a stroke too it ends up grey.
  for (int y = 0; y < normal.height(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(normal.constScanLine(y));
    auto* to = reinterpret_cast<QRgb*>(disabled.scanLine(y));
    for (int x = 0; x < normal.width(); ++x)
      if (IsStroke(Opaque(from[x]))) to[x] = kGray.rgb();
  }
  return disabled;
}

// The picture drawn Scale times as large: every stroke is laid out in glyph
// pixels, so each lands on whole image pixels at any whole scale.
template <class Draw>
QImage Drawn(int size, Draw draw, int scale = 1) {
  // The image is made at full size and the painter scaled afterwards, so draw functions keep using
  // glyph coordinates.
  QImage image = BlankImage(size * scale);
  QPainter painter(&image);
  painter.scale(scale, scale);
  draw(painter);
  return image;
}

}  // namespace

// The strip is not filled beforehand because the two halves cover it completely. With scale 2 each
// half is 48 pixels wide.
QImage ButtonGlyphStrip(TqvButtonGlyph glyph, int scale) {
  const QImage normal = Drawn(
      kqvGlyphSize, [glyph](QPainter& p) { DrawButton(p, glyph); }, scale);
  const int size = kqvGlyphSize * scale;
  QImage strip(2 * size, size, QImage::Format_RGB32);
  QPainter painter(&strip);
  painter.drawImage(0, 0, normal);
  // Scale is passed as the offset so that the highlight stays one glyph pixel away at any size.
  painter.drawImage(size, 0, DisabledImage(normal, scale));
  return strip;
}

QImage MenuGlyph(TqvMenuGlyph glyph) {
  return Drawn(kqvMenuGlyphSize, [glyph](QPainter& p) { DrawMenu(p, glyph); });
}
