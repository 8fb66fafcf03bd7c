// Playback of a recorded page (the test document: two frames with text in
// opposite corners, in 0.1 mm units on an A4 sheet recorded for a 600 dpi
// printer) at screen and at printer resolution.
#include <benchmark/benchmark.h>

#include "platform/graphics/drawing_functions.h"
#include "platform/graphics/metafile_canvas.h"
#include "platform/graphics/metafile_export.h"

namespace {

const TMetafile& TestPage() {
  static TMetafile page = [] {
    DeviceCaps caps;
    caps.logPixelsX = caps.logPixelsY = 600;
    DeviceContext printer(caps);
    TMetafile metafile;
    metafile.SetMMWidth(20990);
    metafile.SetMMHeight(29690);
    (new TMetafileCanvas(&metafile, &printer))->Free();
    const int widthPx = metafile.Width();
    const int heightPx = metafile.Height();
    TMetafileCanvas canvas(&metafile, &printer);
    canvas.Font()->SetPixelsPerInch(600);
    canvas.Font()->SetHeight(-106);
    HDC dc = canvas.Handle();
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 2099, 2969, nullptr);
    SetViewportExtEx(dc, widthPx, heightPx, nullptr);
    IntersectClipRect(dc, 51, 51, 2049, 2919);
    canvas.Brush()->SetStyle(bsClear);
    canvas.Pen()->SetWidth(5);
    SetBkMode(canvas.Handle(), TRANSPARENT);
    for (const TRect& frame : {TRect(100, 100, 1000, 500), TRect(1000, 1500, 2000, 2800)}) {
      canvas.Rectangle(frame);
      RECT lt = frame, rb = frame;
      DrawTextA(canvas.Handle(), "印刷の試験 Zelkova", -1, &lt, DT_SINGLELINE);
      DrawTextA(canvas.Handle(), "印刷の試験 Zelkova", -1, &rb,
                DT_SINGLELINE | DT_BOTTOM | DT_RIGHT);
    }
    return metafile;
  }();
  return page;
}

void PlayPage(benchmark::State& state) {
  const int dpi = int(state.range(0));
  const TMetafile& page = TestPage();
  for (auto _ : state) benchmark::DoNotOptimize(RenderMetafileToImage(page, dpi));
}
BENCHMARK(PlayPage)->Arg(96)->Arg(600)->Unit(benchmark::kMillisecond);

}  // namespace
