// Bitmaps and icons: drawing into a bitmap, copies, stretching, loading.
#include "platform/graphics/bitmap.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "pixel_surface.h"
#include "platform/classes/exceptions.h"
#include "platform/graphics/icon.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/metafile_canvas.h"

namespace {

TEST(Bitmap, CanvasDrawsIntoThePixelsAndCopiesStayApart) {
  TBitmap bitmap;
  EXPECT_TRUE(bitmap.Empty());
  bitmap.SetSize(8, 4);
  bitmap.Canvas()->Pen()->SetStyle(psClear);
  bitmap.Canvas()->Brush()->SetColor(clRed);
  bitmap.Canvas()->FillRect(TRect(0, 0, 4, 4));
  TBitmap copy;
  // Taken between the two fills, so the copy must keep the red while the original turns blue.
  copy.Assign(&bitmap);
  bitmap.Canvas()->Brush()->SetColor(clBlue);
  bitmap.Canvas()->FillRect(TRect(0, 0, 8, 4));
  // (1, 1) lies in the red half and (6, 1) in the half not yet painted, which reads white; blue at
  // either point would mean that the two bitmaps share pixels.
  EXPECT_EQ(copy.Image().pixel(1, 1), qRgb(255, 0, 0));
  EXPECT_EQ(copy.Image().pixel(6, 1), qRgb(255, 255, 255));
  EXPECT_EQ(bitmap.Image().pixel(1, 1), qRgb(0, 0, 255));
}

TEST(Bitmap, StretchIntoSwappedCornersMirrors) {
  TBitmap bitmap;
  bitmap.SetSize(4, 2);
  bitmap.Canvas()->Pen()->SetStyle(psClear);
  bitmap.Canvas()->Brush()->SetColor(clBlack);
  bitmap.Canvas()->FillRect(TRect(0, 0, 1, 2));  // left column black
  PixelSurface surface(8, 4);
  TCanvas canvas(surface.dc());
  // Left 8 and right 0 are swapped, so source column 0 lands at the right edge. Four columns over
  // 8 pixels are 2 wide each, which puts the black one at x 6 and 7.
  canvas.StretchDraw(TRect(8, 0, 0, 4), &bitmap);
  EXPECT_EQ(surface.InkBounds(), QRect(6, 0, 2, 4));
}

// A bitmap magnified far beyond the device, mirrored, is played back from a
// metafile as the source row under each pixel (Qt's own stretch fails there).
TEST(Bitmap, HugeMirroredStretchFromAMetafileShowsTheRowUnderThePixels) {
  TBitmap bitmap;
  bitmap.SetSize(4, 3);
  bitmap.Canvas()->Pen()->SetStyle(psClear);
  const TColor rows[] = {clRed, clLime, clBlue};
  for (int row = 0; row < 3; ++row) {
    bitmap.Canvas()->Brush()->SetColor(rows[row]);
    bitmap.Canvas()->FillRect(TRect(0, row, 4, row + 1));
  }
  TMetafile metafile;
  // 8.47 mm is 32 pixels at 96 dpi, the size of the image drawn below.
  metafile.SetMMWidth(847);
  metafile.SetMMHeight(847);
  {
    TMetafileCanvas canvas(&metafile, nullptr);
    // Top 23278 and bottom 0 turn the rows upside down. Each of the three is about 7759 pixels
    // high and the last, blue, starts at y 0, so the 32 visible rows are all blue.
    canvas.StretchDraw(TRect(14, 23278, 24, 0), &bitmap);
  }
  QImage image(32, 32, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    metafile.Draw(painter, QRectF(0, 0, 32, 32));
  }
  EXPECT_EQ(image.pixelColor(16, 4), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(20, 28), QColor(Qt::blue));
}

TEST(Bitmap, LoadingAMissingFileRaises) {
  TBitmap bitmap;
  EXPECT_THROW(bitmap.LoadFromFile("/nonexistent/picture.png"), EReadError);
  EXPECT_THROW(bitmap.SaveToFile("/nonexistent/picture.png"), EWriteError);
  TIcon icon;
  EXPECT_THROW(icon.LoadFromFile("/nonexistent/icon.png"), EReadError);
  // The failed load must leave the icon empty, with no width.
  EXPECT_TRUE(icon.Empty());
  EXPECT_EQ(icon.Width(), 0);
}

TEST(Icon, AssignCopiesAndNullClears) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::red);
  TIcon icon;
  icon.SetIcon(QIcon(pixmap));
  TIcon copy;
  copy.Assign(&icon);
  EXPECT_EQ(copy.Width(), 16);
  copy.Assign(nullptr);
  EXPECT_TRUE(copy.Empty());
}

}  // namespace
