// The test page recorded into a metafile and replayed into a 1240 x 1754
// image (A4 at 150 dpi), side by side with Qt's QPicture doing the same
// drawing, and the fill of the image alone as the floor of any replay. The
// "bytes" counter is the memory the recorded page holds; the test page has
// no pictures or bitmaps, so fonts and texts are its only payloads.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <set>

#include "platform/graphics/display_list.h"
#include "platform/graphics/drawing_functions.h"
#include "platform/graphics/metafile_canvas.h"

namespace {

// The test page on A4 in 0.1 mm, recorded for a 600 dpi printer.
constexpr int kPageWidth = 2099;
constexpr int kPageHeight = 2969;
constexpr int kDevicePixelsX = 4958;
constexpr int kDevicePixelsY = 7014;
constexpr int kFontHeight = 106;  // 30 points in 0.1 mm
constexpr int kImageWidth = 1240;
constexpr int kImageHeight = 1754;

DeviceContext& Printer600() {
  static DeviceContext printer([] {
    DeviceCaps caps;
    caps.logPixelsX = caps.logPixelsY = 600;
    return caps;
  }());
  return printer;
}

// What the engine records for the test page: the page mapping and clip, then
// the test program's font, pen, frames and texts.
void RecordTestPage(TMetafile& metafile) {
  metafile.SetMMWidth(kPageWidth * 10);
  metafile.SetMMHeight(kPageHeight * 10);
  TMetafileCanvas canvas(&metafile, &Printer600());
  const HDC dc = canvas.Handle();
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, kPageWidth, kPageHeight, nullptr);
  SetViewportExtEx(dc, kDevicePixelsX, kDevicePixelsY, nullptr);
  IntersectClipRect(dc, 51, 51, 2048, 2918);
  canvas.Brush()->SetStyle(bsClear);
  canvas.Font()->SetPixelsPerInch(600);
  canvas.Font()->SetHeight(-kFontHeight);
  canvas.Font()->SetName("Courier New");
  canvas.Pen()->SetWidth(1);
  canvas.Pen()->SetColor(clBlue);
  SetBkMode(dc, TRANSPARENT);
  canvas.Rectangle(150, 300, 870, 500);
  RECT lt{150, 300, 870, 500};
  DrawTextA(dc, "ZelkovaLT", -1, &lt, DT_SINGLELINE);
  canvas.Rectangle(1200, 1920, 2600, 2800);
  RECT rb{1200, 1920, 2600, 2800};
  DrawTextA(dc, "ZelkovaRB", -1, &rb, DT_SINGLELINE | DT_BOTTOM | DT_RIGHT);
}

void RecordTestPage(QPicture& picture) {
  QPainter painter(&picture);
  painter.setWindow(0, 0, kPageWidth, kPageHeight);
  painter.setViewport(0, 0, kDevicePixelsX, kDevicePixelsY);
  painter.setClipRect(QRect(QPoint(51, 51), QPoint(2047, 2917)));
  painter.setBrush(Qt::NoBrush);
  QFont font("Courier New");
  font.setPixelSize(kFontHeight);
  painter.setFont(font);
  painter.setPen(QPen(Qt::blue, 1));
  const QRect lt(QPoint(150, 300), QPoint(869, 499));
  painter.drawRect(lt);
  painter.drawText(lt, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, "ZelkovaLT");
  const QRect rb(QPoint(1200, 1920), QPoint(2599, 2799));
  painter.drawRect(rb);
  painter.drawText(rb, Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine, "ZelkovaRB");
}

// A payload made by make_shared: its control block and the payload itself.
template <class Payload>
size_t SharedBytes(const std::shared_ptr<const Payload>&) {
  return 16 + sizeof(Payload);
}

// Everything the recorded page keeps alive: the list and its record storage,
// and each font and text payload once (with a text's own heap storage).
size_t RecordedBytes(const TMetafile& metafile) {
  const DisplayList& list = *metafile.Records();
  size_t bytes = SharedBytes(metafile.Records()) + list.Records().capacity() * sizeof(MetaRecord);
  std::set<const void*> payloads;
  for (const MetaRecord& record : list.Records()) {
    if (const auto* font = std::get_if<SelectFontRecord>(&record)) {
      if (payloads.insert(font->font.get()).second) bytes += SharedBytes(font->font);
    } else if (const auto* text = std::get_if<TextRecord>(&record)) {
      if (!payloads.insert(text->run.get()).second) continue;
      bytes += SharedBytes(text->run);
      if (text->run->text.capacity() > std::string().capacity())
        bytes += text->run->text.capacity() + 1;
    }
  }
  return bytes;
}

void Record_Metafile(benchmark::State& state) {
  size_t bytes = 0;
  for (auto _ : state) {
    TMetafile page;
    RecordTestPage(page);
    bytes = RecordedBytes(page);
    benchmark::DoNotOptimize(page.Records());
  }
  state.counters["bytes"] = double(bytes);
}
BENCHMARK(Record_Metafile)->Unit(benchmark::kMicrosecond);

void Record_QPicture(benchmark::State& state) {
  size_t bytes = 0;
  for (auto _ : state) {
    QPicture picture;
    RecordTestPage(picture);
    bytes = picture.size();
    benchmark::DoNotOptimize(picture.data());
  }
  state.counters["bytes"] = double(bytes);
}
BENCHMARK(Record_QPicture)->Unit(benchmark::kMicrosecond);

QImage& Target() {
  static QImage image(kImageWidth, kImageHeight, QImage::Format_RGB32);
  return image;
}

void Replay_FillOnly(benchmark::State& state) {
  for (auto _ : state) {
    Target().fill(Qt::white);
    benchmark::DoNotOptimize(Target().constBits());
  }
}
BENCHMARK(Replay_FillOnly)->Unit(benchmark::kMicrosecond);

void Replay_Metafile(benchmark::State& state) {
  TMetafile page;
  RecordTestPage(page);
  for (auto _ : state) {
    Target().fill(Qt::white);
    QPainter painter(&Target());
    page.Draw(painter, QRectF(0, 0, kImageWidth, kImageHeight));
  }
}
BENCHMARK(Replay_Metafile)->Unit(benchmark::kMicrosecond);

void Replay_QPicture(benchmark::State& state) {
  QPicture picture;
  RecordTestPage(picture);
  for (auto _ : state) {
    Target().fill(Qt::white);
    QPainter painter(&Target());
    painter.scale(double(kImageWidth) / kDevicePixelsX, double(kImageHeight) / kDevicePixelsY);
    painter.drawPicture(0, 0, picture);
  }
}
BENCHMARK(Replay_QPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
