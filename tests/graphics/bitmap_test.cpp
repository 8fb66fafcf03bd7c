// Bitmaps and icons: drawing into a bitmap, copies, stretching, loading.
#include "platform/graphics/bitmap.h"

#include <gtest/gtest.h>

#include "pixel_surface.h"
#include "platform/classes/exceptions.h"
#include "platform/graphics/icon.h"

namespace {

TEST(Bitmap, CanvasDrawsIntoThePixelsAndCopiesStayApart) {
  TBitmap bitmap;
  EXPECT_TRUE(bitmap.Empty());
  bitmap.SetSize(8, 4);
  bitmap.Canvas()->Pen()->SetStyle(psClear);
  bitmap.Canvas()->Brush()->SetColor(clRed);
  bitmap.Canvas()->FillRect(TRect(0, 0, 4, 4));
  TBitmap copy;
  copy.Assign(&bitmap);
  bitmap.Canvas()->Brush()->SetColor(clBlue);
  bitmap.Canvas()->FillRect(TRect(0, 0, 8, 4));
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
  canvas.StretchDraw(TRect(8, 0, 0, 4), &bitmap);
  EXPECT_EQ(surface.InkBounds(), QRect(6, 0, 2, 4));
}

TEST(Bitmap, LoadingAMissingFileRaises) {
  TBitmap bitmap;
  EXPECT_THROW(bitmap.LoadFromFile("/nonexistent/picture.png"), EReadError);
  EXPECT_THROW(bitmap.SaveToFile("/nonexistent/picture.png"), EWriteError);
  TIcon icon;
  EXPECT_THROW(icon.LoadFromFile("/nonexistent/icon.png"), EReadError);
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
