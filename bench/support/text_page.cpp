/*
 * Fills a page with numbered lines of text, either through the engine or through a QPainter. Both
 * paths take their strings from LineText and step down by the same pitch, so for equal run and
 * page they lay out identical text.
 */
#include "bench/support/text_page.h"

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

#include "components/qvPrev.h"

namespace text_page {

namespace {

constexpr int kLeft = 150;
constexpr int kRight = 1950;
constexpr int kTop = 150;
// The last line starts at 150 + 59 * 44 = 2746 and ends at 2790, still on the 2970 high page.
constexpr int kPitch = 44;

const char* const kWords[] = {"請求書",   "Invoice", "合計金額", "delivery", "株式会社",
                              "quantity", "東京都",  "Zelkova",  "備考欄",   "printed"};

}  // namespace

std::string LineText(int run, int page, int line) {
  std::string text =
      std::to_string(run) + ":" + std::to_string(page) + "-" + std::to_string(line) + " ";
  for (int w = 0; w < 8; ++w) {
    text += kWords[(page * 7 + line * 3 + w) % 10];
    text += w % 2 ? "　" : " ";
  }
  return text + std::to_string(page * 1000 + line);
}

void Record(TqvPrev& prev, int run, int page) {
  prev.SetFontName(kFontName);
  prev.SetFontSize(kPoints);
  for (int line = 0; line < kLines; ++line) {
    const int top = kTop + line * kPitch;
    prev.DrawTextLT(kLeft, kRight, top, top + kPitch, LineText(run, page, line));
  }
}

void Draw(QPainter& painter, int run, int page) {
  QFont font(QString::fromUtf8(kFontName));
  // 10 points become 35 units, which fits the pitch of 44.
  font.setPixelSize(qRound(kPoints * 254 / 72));
  painter.setFont(font);
  painter.setPen(Qt::black);
  for (int line = 0; line < kLines; ++line) {
    const int top = kTop + line * kPitch;
    painter.drawText(QRect(QPoint(kLeft, top), QPoint(kRight - 1, top + kPitch - 1)),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     QString::fromStdString(LineText(run, page, line)));
  }
}

}  // namespace text_page
