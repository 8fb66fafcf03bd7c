/*
 * Records sample pages for checking exported metafiles. Each recorder sets the page size, makes a
 * reference device of a chosen resolution and draws through a metafile canvas based on it. The two
 * framed pages work in 0.1 mm units and share Frame, which leaves its blue pen and clear brush on
 * the canvas, so shapes drawn afterwards must choose their own. The random page takes its size,
 * resolution and operations from the caller's generator.
 */
#include "emf_sample_pages.h"

#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/drawing_functions.h"
#include "platform/graphics/metafile_canvas.h"

namespace {

DeviceContext Reference(int dpi) {
  DeviceCaps caps;
  caps.logPixelsX = caps.logPixelsY = dpi;
  return DeviceContext(caps);
}

// Logical units of 0.1 mm on a device of the given resolution.
void TenthsOfMillimetre(HDC dc, int dpi) {
  // The mode comes first because fixed modes such as MM_TEXT ignore the extents. 254 units (25.4
  // mm, one inch) span dpi pixels, so at 600 dpi a coordinate of 100 lands about 236 pixels in.
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, 254, 254, nullptr);
  SetViewportExtEx(dc, dpi, dpi, nullptr);
}

// Pen width 0 gives a line one pixel wide whatever the mapping, and the clear brush leaves the
// inside unpainted.
void Frame(TCanvas& canvas, const TRect& frame) {
  canvas.Pen()->SetColor(clBlue);
  canvas.Pen()->SetWidth(0);
  canvas.Brush()->SetStyle(bsClear);
  canvas.Rectangle(frame);
}

void FramedText(TCanvas& canvas, const TRect& frame, const std::string& face, int height,
                const std::string& text, unsigned align) {
  Frame(canvas, frame);
  canvas.Font()->SetName(face);
  canvas.Font()->SetHeight(height);
  canvas.Font()->SetColor(clBlack);
  // Keeps the text's layout box 2 mm inside the frame, so ink and frame line stay apart.
  RECT inside{frame.Left + 20, frame.Top + 20, frame.Right - 20, frame.Bottom - 20};
  DrawTextA(canvas.Handle(), text.c_str(), -1, &inside, align | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace

void RecordTextAndShapesPage(TMetafile& page) {
  page.SetMMWidth(15000);
  page.SetMMHeight(10000);
  DeviceContext reference = Reference(600);
  TMetafileCanvas canvas(&page, &reference);
  TenthsOfMillimetre(canvas.Handle(), 600);
  SetBkMode(canvas.Handle(), TRANSPARENT);
  FramedText(canvas, TRect(100, 100, 700, 250), "Arial", -50, "Zelkova page", DT_LEFT);
  FramedText(canvas, TRect(800, 100, 1400, 250), "ＭＳ ゴシック", -50, "日本語の文字", DT_CENTER);
  FramedText(canvas, TRect(100, 300, 700, 450), "Times New Roman", -60, "Right side",
             DT_RIGHT | DT_BOTTOM);
  FramedText(canvas, TRect(800, 300, 1400, 450), "Courier New", -40, "0.1 mm units",
             DT_LEFT | DT_VCENTER);

  canvas.Pen()->SetColor(clRed);
  canvas.Pen()->SetWidth(5);
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(clYellow);
  canvas.Ellipse(100, 550, 500, 900);
  canvas.Brush()->SetStyle(bsDiagCross);
  canvas.Brush()->SetColor(clGreen);
  canvas.Rectangle(600, 550, 900, 900);
  canvas.Pen()->SetStyle(psDash);
  // Also undoes the width of 5 set above: plain GDI pens show dashes only at a width of one pixel.
  canvas.Pen()->SetWidth(0);
  canvas.MoveTo(1000, 550);
  canvas.LineTo(1400, 900);
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(clFuchsia);
  canvas.FillRect(TRect(1000, 800, 1100, 900));
}

void RecordPlacementPage(TMetafile& page) {
  page.SetMMWidth(15000);
  page.SetMMHeight(10000);
  DeviceContext reference = Reference(600);
  TMetafileCanvas canvas(&page, &reference);
  HDC dc = canvas.Handle();
  TenthsOfMillimetre(dc, 600);
  SetBkMode(dc, TRANSPARENT);

  Frame(canvas, TRect(800, 100, 1400, 450));
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) image.setPixel(x, y, qRgb(0, 0, 0));
  TBitmap bitmap;
  bitmap.SetImage(image);
  // The source's top-left corner goes to (1300, 400), so its black quarter covers 1100 to 1300
  // across and 275 to 400 down.
  canvas.StretchDraw(TRect(1300, 400, 900, 150), &bitmap);  // turned half round

  Frame(canvas, TRect(100, 550, 700, 900));
  canvas.Font()->SetName("Arial");
  canvas.Font()->SetHeight(-60);
  canvas.Font()->SetColor(clBlack);
  // In tenths of a degree, counterclockwise: the text climbs from (350, 850), near the bottom of
  // its frame.
  canvas.Font()->SetOrientation(900);
  canvas.TextOut(350, 850, "Zelkova");
  canvas.Font()->SetOrientation(0);

  Frame(canvas, TRect(800, 550, 1400, 900));
  TMetafile inner;
  inner.SetMMWidth(2000);
  inner.SetMMHeight(1000);
  {
    TMetafileCanvas nested(&inner, &reference);
    nested.Brush()->SetColor(clBlack);
    // No mapping is set here, so units are reference pixels: 20 x 10 mm at 600 dpi is about 472 x
    // 236, and 236 x 118 is half of it each way.
    nested.FillRect(TRect(0, 0, 236, 118));
  }
  canvas.StretchDraw(TRect(900, 600, 1300, 850), &inner);

  Frame(canvas, TRect(100, 100, 700, 450));
  // The clip stays in force for the rest of the page, so this frame and the other content are
  // drawn before it. The fill reaches past the frame on each side; a reader that ignored the clip
  // would paint over the frame instead of leaving 200 to 600 by 150 to 400.
  IntersectClipRect(dc, 200, 150, 600, 400);
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(clBlack);
  canvas.FillRect(TRect(50, 50, 750, 500));
}

// The page follows from the sequence of draws, so adding, removing or reordering a pick changes
// what an existing seed produces.
void RecordRandomPage(TMetafile& page, std::mt19937& random) {
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  static const std::vector<std::string> kTexts = {"",    "A",  "Zelkova",     "日本語テキスト",
                                                  "a&b", "&&", "𝄞 surrogate", "  spaced  "};
  static const std::vector<std::string> kFaces = {"Arial", "Courier New", "ＭＳ ゴシック",
                                                  "Times New Roman", "NoSuchFace"};
  page.SetMMWidth(pick(500, 30000));
  page.SetMMHeight(pick(500, 30000));
  const int dpi = std::vector<int>{96, 300, 600}[size_t(pick(0, 2))];
  DeviceContext reference = Reference(dpi);
  TMetafileCanvas canvas(&page, &reference);
  HDC dc = canvas.Handle();
  // Coordinates may lie off the page, and rectangles built from them may be reversed or empty.
  auto point = [&] { return pick(-200, 3000); };
  auto rect = [&] { return TRect(point(), point(), point(), point()); };
  const int operations = pick(1, 60);
  for (int i = 0; i < operations; ++i) {
    switch (pick(0, 13)) {
      case 0:
        if (pick(0, 1))
          TenthsOfMillimetre(dc, dpi);
        else
          SetMapMode(dc, MM_TEXT);
        break;
      case 1:
        // Clips only shrink the area and nothing here widens it again, so later operations may
        // leave no visible mark.
        IntersectClipRect(dc, point(), point(), point(), point());
        break;
      case 2:
        canvas.Pen()->SetColor(TColor(pick(0, 0xFFFFFF)));
        canvas.Pen()->SetWidth(pick(0, 20));
        canvas.Pen()->SetStyle(TPenStyle(pick(psSolid, psInsideFrame)));
        canvas.Pen()->SetMode(TPenMode(pick(pmBlack, pmNotXor)));
        break;
      case 3:
        canvas.Brush()->SetColor(TColor(pick(0, 0xFFFFFF)));
        canvas.Brush()->SetStyle(TBrushStyle(pick(bsSolid, bsDiagCross)));
        break;
      case 4:
        canvas.Font()->SetName(kFaces[size_t(pick(0, int(kFaces.size()) - 1))]);
        canvas.Font()->SetHeight(pick(-200, 200));
        canvas.Font()->SetOrientation(pick(0, 1) ? 0 : pick(0, 3600));
        break;
      case 5:
        canvas.Rectangle(rect());
        break;
      case 6:
        canvas.Ellipse(rect());
        break;
      case 7:
        canvas.MoveTo(point(), point());
        canvas.LineTo(point(), point());
        break;
      case 8:
        canvas.FillRect(rect());
        break;
      case 9:
        canvas.TextOut(point(), point(), kTexts[size_t(pick(0, int(kTexts.size()) - 1))]);
        break;
      case 10: {
        RECT box{point(), point(), point(), point()};
        const std::string& text = kTexts[size_t(pick(0, int(kTexts.size()) - 1))];
        // The low four bits are the centre, right, vertical centre and bottom flags, so
        // contradictory pairs occur too. DT_NOPREFIX is never set, which sends the texts with '&'
        // through prefix handling.
        DrawTextA(dc, text.c_str(), -1, &box, unsigned(pick(0, 0xF)) | DT_SINGLELINE);
        break;
      }
      case 11: {
        TBitmap bitmap;
        QImage image(pick(1, 5), pick(1, 5), QImage::Format_ARGB32);
        image.fill(QColor::fromRgba(uint32_t(random())));
        bitmap.SetImage(image);
        canvas.StretchDraw(rect(), &bitmap);
        break;
      }
      case 12: {
        TMetafile inner;
        inner.SetMMWidth(pick(100, 5000));
        inner.SetMMHeight(pick(100, 5000));
        {
          TMetafileCanvas nested(&inner, &reference);
          nested.Ellipse(0, 0, pick(1, 500), pick(1, 500));
          nested.TextOut(pick(0, 100), pick(0, 100), "nested");
        }
        canvas.StretchDraw(rect(), &inner);
        break;
      }
      // Reached only by 13, the one picked value without a case.
      default:
        SetBkMode(dc, pick(0, 1) ? TRANSPARENT : OPAQUE);
        SetBkColor(dc, TColor(pick(0, 0xFFFFFF)));
        break;
    }
  }
}
