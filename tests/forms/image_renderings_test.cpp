// An image control keeps the renderings of the pages it showed last: what it
// shows must always be what drawing the page itself shows, whichever page
// came before, at any size, and over what is beneath where the page leaves
// it uncovered.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <ostream>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/metafile_canvas.h"
#include "tests/support/screen_pixels.h"

namespace {

struct PageContent {
  TColor square = clBlue;
  int left = 10;
  std::string text = "Zelkova 12";
  bool background = true;
  int backgroundWidth = 96;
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
    canvas.FillRect(Rect(0, 0, content.backgroundWidth, 96));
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

// The screen keeps what a paint leaves out, so it shows what is beneath the
// page only if the form is painted there too: after a change that leaves
// pixels uncovered, the form is recoloured in the same paint to tell them.
// A change the image is told of shows right in the first paint; a metafile
// recorded again in place shows once the image has noticed it.
struct UncoveringChange {
  const char* name;
  PageContent before;
  QSize sizeBefore;
  std::function<void(TImage*)> change;
  QPoint uncovered;
  bool inTheFirstPaint = true;
  friend void PrintTo(const UncoveringChange& change, std::ostream* out) { *out << change.name; }
};

class ImageRenderingsUncovered : public ImageRenderingsTest,
                                 public testing::WithParamInterface<UncoveringChange> {};

TEST_P(ImageRenderingsUncovered, TheScreenShowsWhatIsBeneathWherePixelsAreLeftUncovered) {
  const UncoveringChange& change = GetParam();
  image->SetBounds(0, 0, change.sizeBefore.width(), change.sizeBefore.height());
  const TMetafile page = Page(change.before);
  ASSERT_EQ(Drawn(page, change.sizeBefore, Qt::yellow), Drawn(page, change.sizeBefore, Qt::green))
      << "the page must cover the image before the change";
  image->Picture()->SetGraphic(&page);
  EXPECT_EQ(OnScreen(image->Widget()), Expected(change.before)) << "shown from a rendering";
  image->Invalidate();
  EXPECT_EQ(OnScreen(image->Widget()), Expected(change.before)) << "repainted from what it kept";
  change.change(image);
  form->SetColor(clLime);
  QCoreApplication::processEvents();
  const QImage first = ScreenPixels(image->Widget());
  ASSERT_TRUE(first.rect().contains(change.uncovered));
  if (change.inTheFirstPaint) EXPECT_EQ(first.pixel(change.uncovered), qRgb(0, 255, 0));
  EXPECT_EQ(OnScreen(image->Widget()).pixel(change.uncovered), qRgb(0, 255, 0));
}

// A page whose background falls short of its right edge covers a 20-pixel
// image, its last column rounded up, but not the right columns of a larger one.
const PageContent kShortBackground{clBlue, 10, "", true, 95};

INSTANTIATE_TEST_SUITE_P(
    Changes, ImageRenderingsUncovered,
    testing::Values(UncoveringChange{"APageWithoutBackground",
                                     {},
                                     {192, 192},
                                     [](TImage* image) {
                                       PageContent page;
                                       page.background = false;
                                       const TMetafile metafile = Page(page);
                                       image->Picture()->SetGraphic(&metafile);
                                     },
                                     {150, 5}},
                    UncoveringChange{"NoLongerStretched",
                                     {},
                                     {192, 192},
                                     [](TImage* image) { image->SetStretch(false); },
                                     {150, 150}},
                    UncoveringChange{"ResizedToWhereThePageFallsShort",
                                     kShortBackground,
                                     {20, 20},
                                     [](TImage* image) { image->SetBounds(0, 0, 192, 192); },
                                     {191, 100}},
                    UncoveringChange{"RecordedAgainInPlace",
                                     {},
                                     {192, 192},
                                     [](TImage* image) {
                                       TMetafileCanvas canvas(image->Picture()->Metafile(),
                                                              nullptr);
                                       canvas.Brush()->SetColor(clRed);
                                       canvas.FillRect(Rect(10, 10, 40, 40));
                                     },
                                     {150, 5},
                                     false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
