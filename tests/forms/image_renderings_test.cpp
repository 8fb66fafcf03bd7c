// An image control keeps the renderings of the pages it showed last: what it
// shows must always be what drawing the page itself shows, whichever page
// came before, at any size, and over what is beneath where the page leaves
// it uncovered.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/metafile_canvas.h"

namespace {

struct PageContent {
  TColor square = clBlue;
  int left = 10;
  std::string text = "Zelkova 12";
  bool background = true;
};

// A 1-inch page (96 x 96 reference pixels), recorded anew on each call as
// the preview renders a page each time it is shown.
TMetafile Page(const PageContent& content) {
  TMetafile page;
  page.SetMMWidth(2540);
  page.SetMMHeight(2540);
  TMetafileCanvas canvas(&page, nullptr);
  canvas.Pen()->SetStyle(psClear);
  if (content.background) {
    canvas.Brush()->SetColor(clWhite);
    canvas.FillRect(Rect(0, 0, 96, 96));
  }
  canvas.Brush()->SetColor(content.square);
  canvas.FillRect(Rect(content.left, 10, content.left + 30, 40));
  canvas.Brush()->SetStyle(bsClear);
  canvas.TextOut(10, 60, content.text);
  return page;
}

// The page drawn straight onto a surface of the given colour.
QImage Drawn(const TMetafile& page, QSize size, QColor beneath) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(beneath);
  QPainter painter(&image);
  page.Draw(painter, QRectF(0, 0, size.width(), size.height()));
  return image;
}

struct ImageRenderingsTest : testing::Test {
  TOwned<TForm> form{new TForm(nullptr)};
  TImage* image = nullptr;
  void SetUp() override {
    form->SetClientWidth(400);
    form->SetClientHeight(300);
    form->SetColor(clYellow);
    form->Show();
    image = new TImage(form.get());
    image->SetParent(form.get());
    image->SetBounds(0, 0, 192, 192);
    image->SetStretch(true);
  }
  QImage Show(const PageContent& content) {
    const TMetafile page = Page(content);
    image->Picture()->SetGraphic(&page);
    return Shown();
  }
  QImage Shown() { return image->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QImage Expected(const PageContent& content) {
    return Drawn(Page(content), QSize(image->Width(), image->Height()), Qt::yellow);
  }
};

struct OtherPage {
  const char* change;
  PageContent page;
};

class ImageRenderingsOfAnotherPage : public ImageRenderingsTest,
                                     public testing::WithParamInterface<OtherPage> {};

TEST_P(ImageRenderingsOfAnotherPage, EachPageShowsItsOwnPixelsWhenShownAgain) {
  const PageContent first;
  const PageContent second = GetParam().page;
  ASSERT_NE(Expected(first), Expected(second)) << "the pages must differ";
  EXPECT_EQ(Show(first), Expected(first));
  EXPECT_EQ(Shown(), Expected(first));  // repainted from what it kept
  EXPECT_EQ(Show(second), Expected(second));
  EXPECT_EQ(Show(first), Expected(first));
  EXPECT_EQ(Show(second), Expected(second));
}

INSTANTIATE_TEST_SUITE_P(Changes, ImageRenderingsOfAnotherPage,
                         testing::Values(OtherPage{"Colour", {clRed, 10, "Zelkova 12", true}},
                                         OtherPage{"Position", {clBlue, 50, "Zelkova 12", true}},
                                         OtherPage{"Text", {clBlue, 10, "Zelkova 21", true}}),
                         [](const auto& info) { return std::string(info.param.change); });

TEST_F(ImageRenderingsTest, AResizedImageShowsThePageAtItsNewSize) {
  const PageContent page;
  EXPECT_EQ(Show(page), Expected(page));
  image->SetBounds(0, 0, 96, 288);
  EXPECT_EQ(Shown(), Expected(page));
}

TEST_F(ImageRenderingsTest, WhereThePageLeavesItUncoveredWhatIsBeneathShows) {
  PageContent page;
  page.background = false;
  const QImage shown = Show(page);
  EXPECT_EQ(shown, Expected(page));
  EXPECT_EQ(shown.pixel(150, 5), qRgb(255, 255, 0));
  form->SetColor(clLime);
  EXPECT_EQ(Shown().pixel(150, 5), qRgb(0, 255, 0));
}

}  // namespace
