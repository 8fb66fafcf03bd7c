/*
 * Produces one page in two ways, through the engine's drawing calls and through a QPainter, so
 * that both sides of a benchmark do equal work. The two functions share coordinates in 0.1 mm but
 * not their form, so a change to one must be carried over to the other.
 */
#include "bench/support/test_page.h"

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>
#include <string>

#include "components/qvPrev.h"

namespace test_page {

namespace {

constexpr double kPoints = 30.0;
// The engine's default face.
constexpr const char* kFontName = "ＭＳ Ｐゴシック";

}  // namespace

void Record(TqvPrev& prev, int page) {
  prev.SetFontSize(kPoints);
  prev.SetPenWidth(1);
  prev.SetPenColor(clBlue);
  // The engine takes left, right, top, bottom, unlike the corner points in Draw.
  prev.DrawRectangle(150, 870, 300, 500);
  prev.DrawTextLT(150, 870, 300, 500, "Page " + std::to_string(page));
  prev.DrawRectangle(1200, 1920, 2600, 2800);
  prev.DrawTextRB(1200, 1920, 2600, 2800, "ZelkovaRB");
}

void Draw(QPainter& painter, int page) {
  QFont font(QString::fromUtf8(kFontName));
  // Points to 0.1 mm units: 30 * 254 / 72 = 105.8, rounded to 106.
  font.setPixelSize(qRound(kPoints * 254 / 72));
  painter.setFont(font);
  // Blue frames, the text in the font's colour, black.
  const QPen frame(Qt::blue, 1);
  // QRect's corner points are inclusive, so right 870 becomes 869 and the width stays 720.
  const QRect lt(QPoint(150, 300), QPoint(869, 499));
  painter.setPen(frame);
  painter.drawRect(lt);
  painter.setPen(Qt::black);
  painter.drawText(lt, Qt::AlignLeft | Qt::AlignTop, QString("Page %1").arg(page));
  const QRect rb(QPoint(1200, 2600), QPoint(1919, 2799));
  painter.setPen(frame);
  painter.drawRect(rb);
  painter.setPen(Qt::black);
  painter.drawText(rb, Qt::AlignRight | Qt::AlignBottom, "ZelkovaRB");
}

}  // namespace test_page
