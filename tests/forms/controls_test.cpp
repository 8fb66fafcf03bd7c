/*
 * Drives the form controls with synthesised mouse, key and wheel events and judges them by their
 * handlers, their geometry and the pixels they paint. FormFixture supplies a shown form with a 400
 * x 300 client area and a helper that makes a control, parents it and then sets its bounds; the
 * scroll box and status bar suites build on it. The form owns what the helper makes, so tests hold
 * plain pointers. Glyph tests take the place to look at from the button's own layout, so layout
 * and painting have to agree. The last tests check parent links and references between components
 * instead of pixels.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "platform/classes/exceptions.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/panel.h"
#include "platform/forms/popup_menu.h"
#include "platform/forms/scroll_box.h"
#include "platform/forms/shape.h"
#include "platform/forms/speed_button.h"
#include "platform/forms/status_bar.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/metafile_canvas.h"
#include "tests/support/screen_pixels.h"

struct FormFixture : testing::Test {
  TOwned<TForm> form{new TForm(nullptr)};
  void SetUp() override {
    form->SetClientWidth(400);
    form->SetClientHeight(300);
    form->Show();
  }
  template <class T>
  T* Add(int left, int top, int width, int height, TWinControl* parent = nullptr) {
    auto* control = new T(form.get());
    // The owner is the form even when a different parent is given; ownership decides lifetime, the
    // parent decides placement.
    control->SetParent(parent ? parent : form.get());
    control->SetBounds(left, top, width, height);
    return control;
  }
};

using SpeedButtonTest = FormFixture;

TEST_F(SpeedButtonTest, ClicksOnlyWhenEnabledAndReleasedInside) {
  auto* button = Add<TSpeedButton>(10, 10, 80, 50);
  int clicks = 0;
  button->OnClick = TNotifyEvent(nullptr, [&](TObject*) { ++clicks; });
  QTest::mouseClick(button->Widget(), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(clicks, 1);
  // Press and release are sent separately: the press alone only holds the button down, and the
  // release at x = 200 lies outside its width of 80, so it cancels the click.
  QTest::mousePress(button->Widget(), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_TRUE(button->Pressed());
  QTest::mouseRelease(button->Widget(), Qt::LeftButton, {}, QPoint(200, 20));
  EXPECT_EQ(clicks, 1) << "released outside";
  button->SetEnabled(false);
  QTest::mouseClick(button->Widget(), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(clicks, 1) << "disabled";
  QTest::mouseClick(button->Widget(), Qt::RightButton, {}, QPoint(20, 20));
  EXPECT_EQ(clicks, 1);
}

TEST_F(SpeedButtonTest, AltAndTheMarkedLetterClicksTheButton) {
  auto* print = Add<TSpeedButton>(0, 0, 80, 50);
  auto* other = Add<TSpeedButton>(90, 0, 80, 50);
  // The ampersand marks P as the letter that works with Alt.
  print->SetCaption("印刷 (&P)");
  other->SetCaption("閉じる");
  int printed = 0, closed = 0;
  print->OnClick = TNotifyEvent(nullptr, [&](TObject*) { ++printed; });
  other->OnClick = TNotifyEvent(nullptr, [&](TObject*) { ++closed; });
  QTest::keyClick(form->Widget(), Qt::Key_P, Qt::AltModifier);
  EXPECT_EQ(printed, 1);
  QTest::keyClick(form->Widget(), Qt::Key_P);
  EXPECT_EQ(printed, 1) << "without Alt";
  print->SetEnabled(false);
  QTest::keyClick(form->Widget(), Qt::Key_P, Qt::AltModifier);
  EXPECT_EQ(printed, 1) << "disabled";
  EXPECT_EQ(closed, 0);
}

TEST_F(SpeedButtonTest, TabReachesTheButtonAndSpaceOrEnterClicksIt) {
  auto* first = Add<TSpeedButton>(0, 0, 80, 50);
  auto* second = Add<TSpeedButton>(90, 0, 80, 50);
  int clicks = 0;
  second->OnClick = TNotifyEvent(nullptr, [&](TObject*) { ++clicks; });
  first->Widget()->setFocus();
  QTest::keyClick(first->Widget(), Qt::Key_Tab);
  ASSERT_EQ(form->Widget()->focusWidget(), second->Widget());
  QTest::keyClick(second->Widget(), Qt::Key_Space);
  QTest::keyClick(second->Widget(), Qt::Key_Return);
  // Return and the keypad's Enter are separate keys in Qt, so both are tried; with Space that
  // makes three clicks.
  QTest::keyClick(second->Widget(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(clicks, 3);
  QTest::keyClick(second->Widget(), Qt::Key_Space, Qt::ControlModifier);
  QTest::keyClick(second->Widget(), Qt::Key_A);
  EXPECT_EQ(clicks, 3) << "other keys";
  QTest::mouseClick(first->Widget(), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(form->Widget()->focusWidget(), second->Widget()) << "a click takes no focus";
  second->SetEnabled(false);
  QTest::keyClick(second->Widget(), Qt::Key_Space);
  EXPECT_EQ(clicks, 3) << "disabled";
}

TEST_F(SpeedButtonTest, AKeyPressThatDisablesTheButtonForAMomentLeavesTheFocusOnIt) {
  auto* next = Add<TSpeedButton>(0, 0, 80, 50);
  auto* last = Add<TSpeedButton>(90, 0, 80, 50);
  // As a step under way does: disabled at once, enabled again when done.
  next->OnClick = TNotifyEvent(nullptr, [&](TObject*) {
    next->SetEnabled(false);
    next->SetEnabled(true);
  });
  // Stays disabled, unlike the first button, so here the focus has to move away.
  last->OnClick = TNotifyEvent(nullptr, [&](TObject*) { last->SetEnabled(false); });
  next->Widget()->setFocus();
  // Qt takes the focus from a widget that is disabled, so the button must keep or regain it across
  // the handler.
  QTest::keyClick(next->Widget(), Qt::Key_Space);
  EXPECT_EQ(form->Widget()->focusWidget(), next->Widget());
  QTest::keyClick(next->Widget(), Qt::Key_Tab);
  ASSERT_EQ(form->Widget()->focusWidget(), last->Widget());
  QTest::keyClick(last->Widget(), Qt::Key_Space);
  EXPECT_NE(form->Widget()->focusWidget(), last->Widget()) << "a button left disabled";
}

// Keys that no accelerator or focused control uses reach the form's
// OnKeyDown as virtual-key codes.
TEST_F(FormFixture, KeysNobodyUsedReachOnKeyDown) {
  auto* print = Add<TSpeedButton>(0, 0, 80, 50);
  print->SetCaption("印刷 (&P)");
  std::vector<std::pair<WORD, TShiftState>> seen;
  form->OnKeyDown = TKeyEvent(
      nullptr, [&](TObject*, WORD& key, TShiftState shift) { seen.emplace_back(key, shift); });
  // Sent to a button, which uses only Space and Enter: the rest goes up.
  QWidget* window = print->Widget();
  QTest::keyClick(window, Qt::Key_PageDown);
  QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
  QTest::keyClick(window, Qt::Key_P, Qt::AltModifier);  // the button's accelerator
  // The same Qt key yields two codes: VK_OEM_PLUS from the main keys and VK_ADD when the keypad
  // modifier is set.
  QTest::keyClick(window, Qt::Key_Plus, Qt::ShiftModifier);
  QTest::keyClick(window, Qt::Key_Plus, Qt::KeypadModifier);
  QTest::keyClick(window, Qt::Key_Escape);
  // Five entries for six presses: Alt+P went to the button's accelerator and never reached the
  // form's handler.
  const std::vector<std::pair<WORD, TShiftState>> expected = {
      {VK_NEXT, {}}, {'P', {ssCtrl}}, {VK_OEM_PLUS, {ssShift}}, {VK_ADD, {}}, {VK_ESCAPE, {}}};
  EXPECT_EQ(seen, expected);
}

// On a device of two pixels per pixel the button shows its double glyph
// pixel for pixel; at one pixel per pixel the glyph itself.
TEST_F(SpeedButtonTest, DenseDevicesGetTheDoubleGlyph) {
  auto* button = Add<TSpeedButton>(0, 0, 40, 40);
  QImage glyph(16, 16, QImage::Format_RGB32);
  glyph.fill(Qt::red);
  QImage large(32, 32, QImage::Format_RGB32);
  large.fill(Qt::blue);
  // A single green pixel shows whether the image is copied one to one; scaling would spread or
  // blur it.
  large.setPixel(0, 0, qRgb(0, 255, 0));
  button->Glyph()->SetImage(glyph);
  button->SetGlyphAt2x(large);
  // Layout is in logical pixels, so on the dense target the glyph starts at twice these
  // coordinates.
  const TRect at = button->Place().glyph;
  auto render = [&](qreal ratio) {
    QImage target(QSize(40, 40) * ratio, QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    target.fill(Qt::white);
    button->Widget()->render(&target);
    return target;
  };
  const QImage dense = render(2);
  EXPECT_EQ(dense.pixel(2 * at.Left, 2 * at.Top), qRgb(0, 255, 0));
  EXPECT_EQ(dense.pixel(2 * at.Left + 1, 2 * at.Top), qRgb(0, 0, 255));
  EXPECT_EQ(render(1).pixel(at.Left, at.Top), qRgb(255, 0, 0));
  button->SetGlyphAt2x(QImage(20, 20, QImage::Format_RGB32));  // not twice: ignored
  // The refused image also ends the use of the earlier blue one: the plain red glyph is scaled up.
  EXPECT_EQ(render(2).pixel(2 * at.Left + 1, 2 * at.Top), qRgb(255, 0, 0));
}

// A double glyph given as its drawing is drawn once, when a dense device
// first shows it.
TEST_F(SpeedButtonTest, ADoubleGlyphIsDrawnWhenADenseDeviceFirstNeedsIt) {
  auto* button = Add<TSpeedButton>(0, 0, 40, 40);
  QImage glyph(16, 16, QImage::Format_RGB32);
  glyph.fill(Qt::red);
  button->Glyph()->SetImage(glyph);
  int drawn = 0;
  // Passing a function rather than an image puts off the drawing; the count shows when it is
  // called.
  button->SetGlyphAt2x([&] {
    ++drawn;
    QImage large(32, 32, QImage::Format_RGB32);
    large.fill(Qt::blue);
    return large;
  });
  const TRect at = button->Place().glyph;
  auto render = [&](qreal ratio) {
    QImage target(QSize(40, 40) * ratio, QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    button->Widget()->render(&target);
    return target.pixel(int(ratio * at.Left), int(ratio * at.Top));
  };
  EXPECT_EQ(render(1), qRgb(255, 0, 0));
  EXPECT_EQ(drawn, 0);
  EXPECT_EQ(render(2), qRgb(0, 0, 255));
  // The second dense render uses the kept image, so the count stays at 1.
  EXPECT_EQ(render(2), qRgb(0, 0, 255));
  EXPECT_EQ(drawn, 1);
  EXPECT_EQ(button->GlyphAt2x().size(), QSize(32, 32));
}

TEST_F(SpeedButtonTest, GlyphAboveTheCaptionWithSpacing) {
  auto* button = Add<TSpeedButton>(0, 0, 80, 50);
  // A strip of 48 x 24 with two images side by side, each 24 x 24.
  button->Glyph()->SetSize(48, 24);
  button->SetNumGlyphs(2);
  button->SetLayout(blGlyphTop);
  button->SetSpacing(2);
  button->SetCaption("印刷");
  const TSpeedButton::Placement placement = button->Place();
  EXPECT_EQ(placement.glyph.Width(), 24) << "one of the two images";
  EXPECT_EQ(placement.glyph.Left, (80 - 24) / 2);
  EXPECT_EQ(placement.text.Top, placement.glyph.Bottom + 2);
  const int total = 24 + 2 + placement.text.Height();
  // Glyph, gap and caption are centred as one block, with an odd remainder rounded up at the top.
  // For a caption 15 high the total is 41 and the top is (50 - 41 + 1) / 2 = 5; for 16 it is (50 -
  // 42 + 1) / 2 = 4.
  EXPECT_EQ(placement.glyph.Top, (50 - total + 1) / 2);
}

TEST_F(SpeedButtonTest, DisabledButtonShowsTheSecondImage) {
  auto* button = Add<TSpeedButton>(0, 0, 40, 40);
  button->SetLayout(blGlyphTop);
  QImage glyph(48, 24, QImage::Format_RGB32);
  glyph.fill(Qt::red);
  glyph.fill(Qt::red);
  // Columns 24 to 47 are the second image, in blue; the first stays red.
  for (int y = 0; y < 24; ++y)
    for (int x = 24; x < 48; ++x) glyph.setPixel(x, y, qRgb(0, 0, 255));
  button->Glyph()->SetImage(glyph);
  button->SetNumGlyphs(2);
  const TRect at = button->Place().glyph;
  const QPoint middle(at.Left + 12, at.Top + 12);
  EXPECT_EQ(button->Widget()->grab().toImage().pixel(middle), qRgb(255, 0, 0));
  button->SetEnabled(false);
  EXPECT_EQ(button->Widget()->grab().toImage().pixel(middle), qRgb(0, 0, 255));
}

// What the button has painted once is painted anew after the glyph's pixels,
// the caption or the font change.
TEST_F(SpeedButtonTest, ChangesAfterAPaintShow) {
  auto* button = Add<TSpeedButton>(0, 0, 80, 50);
  QImage glyph(16, 16, QImage::Format_RGB32);
  glyph.fill(Qt::red);
  button->Glyph()->SetImage(glyph);
  button->SetCaption("印");
  const TRect at = button->Place().glyph;
  const QPoint middle(at.Left + 8, at.Top + 8);
  EXPECT_EQ(button->Widget()->grab().toImage().pixel(middle), qRgb(255, 0, 0));

  button->Glyph()->Canvas()->Brush()->SetColor(clBlue);
  button->Glyph()->Canvas()->FillRect(Rect(0, 0, 16, 16));
  // The pixels were changed through the glyph's canvas; this call tells the button that what it
  // painted before is out of date.
  button->GlyphChanged();
  EXPECT_EQ(button->Widget()->grab().toImage().pixel(middle), qRgb(0, 0, 255));

  const int oneCharacter = button->Place().text.Width();
  button->SetCaption("印刷");
  const int twoCharacters = button->Place().text.Width();
  EXPECT_GT(twoCharacters, oneCharacter);
  button->Font()->SetHeight(button->Font()->Height() * 2);
  button->FontChanged();
  EXPECT_GT(button->Place().text.Width(), twoCharacters);
}

// The darkest pixel of a widget's picture (0 black .. 255 white).
int DarkestGray(QWidget* widget) {
  const QImage picture = widget->grab().toImage();
  int darkest = 255;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      darkest = std::min(darkest, qGray(picture.pixel(x, y)));
  return darkest;
}

TEST_F(SpeedButtonTest, ADisabledCaptionIsInTheGreyTextColour) {
  auto* button = Add<TSpeedButton>(0, 0, 80, 50);
  // DarkestGray scans the whole widget, so a dark button edge would count like the caption; a flat
  // button does not draw one at rest.
  button->SetFlat(true);
  button->SetCaption("印刷");
  button->Font()->SetColor(clWindowText);
  button->FontChanged();
  // The enabled caption is close to black, which shows that the later, lighter value comes from
  // disabling.
  EXPECT_LT(DarkestGray(button->Widget()), 40);
  button->SetEnabled(false);
  // Smoothed edges are lighter than the colour itself, never darker.
  const int grayText = qGray(ToQColor(clGrayText).rgb());
  EXPECT_GE(DarkestGray(button->Widget()), grayText);
  // The upper bound makes sure that some pixel comes close to the full grey, so a missing caption
  // would fail.
  EXPECT_LT(DarkestGray(button->Widget()), grayText + 20);
}

TEST_F(FormFixture, AlignedControlsShareTheClientArea) {
  auto* top = Add<TPanel>(0, 0, 10, 54);
  top->SetAlign(alTop);
  auto* bottom = Add<TStatusBar>(0, 0, 10, 26);
  auto* client = Add<TPanel>(0, 0, 10, 10);
  client->SetAlign(alClient);
  EXPECT_EQ(top->BoundsRect(), Rect(0, 0, 400, 54));
  EXPECT_EQ(bottom->BoundsRect(), Rect(0, 274, 400, 300));
  // What is left between the two bars: from 54 to 300 - 26 = 274.
  EXPECT_EQ(client->BoundsRect(), Rect(0, 54, 400, 274));
  bottom->Hide();
  EXPECT_EQ(client->BoundsRect(), Rect(0, 54, 400, 300)) << "a hidden bar frees its space";
  form->SetBounds(0, 0, 500, 300);
  EXPECT_EQ(client->Width(), form->ClientWidth());
  EXPECT_GT(client->Width(), 400);
}

// A control aligned before it gets its parent is laid out as one aligned
// after; the space of one that goes is given back.
TEST_F(FormFixture, AControlAlignedBeforeItGetsItsParentIsLaidOut) {
  // Made by hand because Add sets the parent first, and the point here is the opposite order.
  auto* client = new TPanel(form.get());
  client->SetAlign(alClient);
  client->SetParent(form.get());
  EXPECT_EQ(client->BoundsRect(), Rect(0, 0, 400, 300));
  auto* top = Add<TPanel>(0, 0, 10, 54);
  top->SetAlign(alTop);
  EXPECT_EQ(client->BoundsRect(), Rect(0, 54, 400, 300));
  top->Free();
  EXPECT_EQ(client->BoundsRect(), Rect(0, 0, 400, 300));
}

TEST_F(FormFixture, StatusBarPanelsAreLaidOutFromTheLeft) {
  auto* bar = Add<TStatusBar>(0, 0, 400, 26);
  bar->Panels()->Add()->SetWidth(300);
  // The declared 50 would end at 350; as last panel it is stretched to the bar's edge at 400.
  bar->Panels()->Add()->SetWidth(50);
  bar->Panels()->Items(0)->SetText(" Page  1/1  A4");
  EXPECT_EQ(bar->Panels()->Count(), 2);
  EXPECT_EQ(bar->PanelRect(0), Rect(0, 0, 300, 26));
  EXPECT_EQ(bar->PanelRect(1), Rect(300, 0, 400, 26)) << "the last panel takes the rest";
  EXPECT_EQ(bar->Panels()->Items(0)->Text(), " Page  1/1  A4");
  EXPECT_THROW(bar->Panels()->Items(2), EListError);
}

// A change repaints only what it changes; the screen then shows what
// painting the whole bar anew shows.
struct StatusBarChange {
  const char* name;
  std::function<void(TStatusPanels*)> change;
  friend void PrintTo(const StatusBarChange& change, std::ostream* out) { *out << change.name; }
};

class StatusBarRepaint : public FormFixture, public testing::WithParamInterface<StatusBarChange> {};

TEST_P(StatusBarRepaint, TheScreenShowsTheBarAsPaintedAnew) {
  auto* bar = Add<TStatusBar>(0, 0, 400, 26);
  bar->Panels()->Add()->SetWidth(150);
  bar->Panels()->Add();
  bar->Panels()->Items(0)->SetText("Page 1/2");
  bar->Panels()->Items(1)->SetText("Zelkova");
  const QImage before = OnScreen(bar->Widget());
  GetParam().change(bar->Panels());
  const QImage after = OnScreen(bar->Widget());
  // Guards the next check: a change with no visible effect would pass it trivially.
  EXPECT_NE(after, before);
  // grab paints the whole widget afresh. Converting the format keeps the comparison to pixels and
  // not their storage.
  EXPECT_EQ(after, bar->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// The two width cases also move the start of the second panel, from 150 to 100 or 200, so its text
// has to be repainted although only the first was changed.
INSTANTIATE_TEST_SUITE_P(
    Changes, StatusBarRepaint,
    testing::Values(
        StatusBarChange{"FirstText", [](TStatusPanels* p) { p->Items(0)->SetText("Page 2/2"); }},
        StatusBarChange{"LastText", [](TStatusPanels* p) { p->Items(1)->SetText("Printing"); }},
        StatusBarChange{"Alignment",
                        [](TStatusPanels* p) { p->Items(0)->SetAlignment(taRightJustify); }},
        StatusBarChange{"NarrowerFirst", [](TStatusPanels* p) { p->Items(0)->SetWidth(100); }},
        StatusBarChange{"WiderFirst", [](TStatusPanels* p) { p->Items(0)->SetWidth(200); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormFixture, SizeGripOnlyOnAResizableWindow) {
  auto* bar = Add<TStatusBar>(0, 0, 400, 26);
  bar->Repaint();
  EXPECT_TRUE(bar->SizeGripShown());
  bar->SetSizeGrip(false);
  EXPECT_FALSE(bar->SizeGripShown());
  bar->SetSizeGrip(true);
  form->SetBorderStyle(bsSingle);
  bar->SetSizeGrip(true);
  // SetSizeGrip(true) is only a wish: with the fixed border the grip stays hidden.
  EXPECT_FALSE(bar->SizeGripShown());
}

struct ScrollBoxTest : FormFixture {
  TScrollBox* box = nullptr;
  TImage* image = nullptr;
  void SetUp() override {
    FormFixture::SetUp();
    box = Add<TScrollBox>(0, 0, 200, 150);
    box->SetBorderStyle(bsNone);
    box->HorzScrollBar()->SetMargin(10);
    box->VertScrollBar()->SetMargin(10);
    // Too tall for the 150 pixel box but not too wide, so only the vertical bar is needed: with
    // the margin it takes 15 + 100 + 10 = 125 of 200 pixels across.
    image = Add<TImage>(15, 15, 100, 400, box);
  }
};

TEST_F(ScrollBoxTest, AutoScrollRangeIsTheExtentPlusMargin) {
  EXPECT_EQ(box->VertScrollBar()->Range(), 15 + 400 + 10);
  EXPECT_TRUE(box->ScrollBarShown(sbVertical));
  EXPECT_FALSE(box->ScrollBarShown(sbHorizontal));
}

TEST_F(ScrollBoxTest, ScrollingMovesTheChildrenAndStopsAtTheRange) {
  box->VertScrollBar()->SetPosition(30);
  EXPECT_EQ(box->VertScrollBar()->Position(), 30);
  EXPECT_EQ(image->Top(), 15 - 30);
  box->VertScrollBar()->SetPosition(100000);
  // The last position still fills the view: with a client height of 150 it is 425 - 150 = 275,
  // which puts the image at 15 - 275 = -260.
  const int maximum = 425 - box->ClientHeight();
  EXPECT_EQ(box->VertScrollBar()->Position(), maximum);
  EXPECT_EQ(image->Top(), 15 - maximum);
  box->VertScrollBar()->SetPosition(-5);
  EXPECT_EQ(image->Top(), 15);
}

TEST_F(ScrollBoxTest, HidingABarScrollsBackAndStopsScrolling) {
  box->VertScrollBar()->SetPosition(40);
  box->VertScrollBar()->SetVisible(false);
  EXPECT_FALSE(box->ScrollBarShown(sbVertical));
  EXPECT_EQ(box->VertScrollBar()->Position(), 0);
  EXPECT_EQ(image->Top(), 15);
  // Setting a position on the hidden bar must not move the image.
  box->VertScrollBar()->SetPosition(40);
  EXPECT_EQ(image->Top(), 15);
}

TEST_F(ScrollBoxTest, WheelReachesTheHandlerAndUnhandledWheelOnAChildGoesUp) {
  int delta = 0;
  box->OnMouseWheel =
      TMouseWheelEvent(nullptr, [&](TObject*, TShiftState, int d, TPoint, bool& handled) {
        delta = d;
        // For a wheel turn of -120 this is 0 - (-120 / 5) = 24, so a turn towards the user scrolls
        // down.
        box->VertScrollBar()->SetPosition(box->VertScrollBar()->Position() - d / 5);
        handled = true;
      });
  // Sent to the image, which has no wheel handler, so the event has to travel up to the box.
  QWheelEvent wheel(QPointF(20, 20), image->Widget()->mapToGlobal(QPointF(20, 20)), QPoint(),
                    QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(image->Widget(), &wheel);
  EXPECT_EQ(delta, -120);
  EXPECT_EQ(box->VertScrollBar()->Position(), 24);
}

TEST_F(ScrollBoxTest, ASidewaysTiltScrollsSidewaysAndNeverReachesTheWheelHandler) {
  // Widened so that a horizontal bar appears: 15 + 600 + 10 = 625 exceeds the box's 200.
  image->SetBounds(15, 15, 600, 400);
  ASSERT_TRUE(box->ScrollBarShown(sbHorizontal));
  int wheelCalls = 0;
  box->OnMouseWheel =
      TMouseWheelEvent(nullptr, [&](TObject*, TShiftState, int, TPoint, bool& handled) {
        ++wheelCalls;
        handled = true;
      });
  // The angle is on the x axis only, which makes this a sideways movement; 120 units are one wheel
  // step.
  QWheelEvent tilt(QPointF(20, 20), image->Widget()->mapToGlobal(QPointF(20, 20)), QPoint(),
                   QPoint(-120, 0), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(image->Widget(), &tilt);
  EXPECT_EQ(wheelCalls, 0);
  EXPECT_EQ(box->VertScrollBar()->Position(), 0);
  // One step moves by the system's number of wheel lines times the bar's increment, so the
  // expected value is not a constant.
  EXPECT_EQ(box->HorzScrollBar()->Position(),
            QApplication::wheelScrollLines() * box->HorzScrollBar()->Increment());
  EXPECT_EQ(image->Left(), 15 - box->HorzScrollBar()->Position());
}

TEST_F(FormFixture, ImageStretchesAMetafileToItsShownSize) {
  TMetafile page;
  // Hundredths of a millimetre: 25.4 mm is one inch, hence 96 pixels.
  page.SetMMWidth(2540);
  page.SetMMHeight(2540);
  {
    // The block ends the canvas before the page is handed to the image.
    TMetafileCanvas canvas(&page, nullptr);  // 96 pixels per inch: 96 x 96
    canvas.Brush()->SetColor(clBlue);
    canvas.Pen()->SetStyle(psClear);
    canvas.FillRect(Rect(0, 0, 48, 48));  // the top-left quarter
  }
  auto* image = Add<TImage>(0, 0, 200, 100);
  image->SetStretch(true);
  image->Picture()->SetGraphic(&page);
  const QImage shown = image->Widget()->grab().toImage();
  ASSERT_EQ(shown.size(), QSize(200, 100));
  // Stretching from 96 x 96 to 200 x 100 takes the blue quarter to 48 / 96 * 200 = 100 across and
  // 48 / 96 * 100 = 50 down. The three points lie 5 pixels to either side of those edges.
  EXPECT_EQ(shown.pixel(95, 45), qRgb(0, 0, 255));
  EXPECT_NE(shown.pixel(105, 45), qRgb(0, 0, 255));
  EXPECT_NE(shown.pixel(95, 55), qRgb(0, 0, 255));
}

TEST_F(FormFixture, ShapeWithThinnestPenFramesItsLastColumnAndRow) {
  auto* shape = Add<TShape>(0, 0, 20, 10);
  shape->Brush()->SetStyle(bsClear);
  shape->Pen()->SetWidth(0);
  shape->Pen()->SetColor(clBlack);
  form->SetColor(clWhite);
  const QImage shown = shape->Widget()->grab().toImage();
  EXPECT_EQ(shown.pixel(0, 5), qRgb(0, 0, 0));
  // The shape is 20 x 10, so 19 is its last column and 9 its last row; a line one pixel further
  // out would be cut off.
  EXPECT_EQ(shown.pixel(19, 5), qRgb(0, 0, 0));
  EXPECT_EQ(shown.pixel(10, 9), qRgb(0, 0, 0));
  EXPECT_NE(shown.pixel(10, 5), qRgb(0, 0, 0));
}

// Qt would loop for ever over a widget that is its own ancestor, and menus
// over an item that is its own sub-item.
TEST_F(FormFixture, NoControlBecomesItsOwnParentOrAncestor) {
  auto* outer = Add<TPanel>(0, 0, 100, 100);
  auto* inner = Add<TPanel>(0, 0, 50, 50, outer);
  EXPECT_THROW(outer->SetParent(outer), EInvalidOperation);
  // inner already lies inside outer, so this would close a ring of two.
  EXPECT_THROW(outer->SetParent(inner), EInvalidOperation);
  EXPECT_EQ(outer->Parent(), form.get());
  EXPECT_EQ(inner->Parent(), outer);
}

TEST(MenuItems, NoItemBecomesItsOwnSubItem) {
  TOwned<TPopupMenu> menu(new TPopupMenu(nullptr));
  auto* outer = new TMenuItem(menu.get());
  auto* inner = new TMenuItem(menu.get());
  menu->Items()->Add(outer);
  outer->Add(inner);
  EXPECT_THROW(outer->Add(outer), EInvalidOperation);
  // outer already holds inner, so the check has to follow the chain of parents and not just
  // compare the two items.
  EXPECT_THROW(inner->Add(outer), EInvalidOperation);
  EXPECT_EQ(outer->Parent(), menu->Items());
  EXPECT_EQ(inner->Parent(), outer);
}

struct PopupMenuRemovalCase {
  const char* name;
  // When true, the panel's owner is a component that the form owns, so the form is not the panel's
  // direct owner.
  bool ownedThroughAGroup;
};

class PopupMenuRemovalTest : public testing::TestWithParam<PopupMenuRemovalCase> {};

// A control made the way a form's stream makes it is not told of every
// removal, but still of that of the popup menu it refers to, however deep the
// form owns it.
TEST_P(PopupMenuRemovalTest, AControlForgetsAPopupMenuItsFormGivesUp) {
  TOwned<TForm> form(new TForm(nullptr));
  TComponent* owner =
      GetParam().ownedThroughAGroup ? NewComponent<TComponent>(form.get()) : form.get();
  auto* panel = NewComponent<TPanel>(owner);
  auto* menu = NewComponent<TPopupMenu>(form.get());
  panel->SetPopupMenu(menu);
  // Removal ends the form's ownership without freeing the menu, so the next line takes it over.
  form->RemoveComponent(menu);
  TOwned<TPopupMenu> given(menu);
  EXPECT_EQ(panel->PopupMenu(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Owners, PopupMenuRemovalTest,
                         testing::Values(PopupMenuRemovalCase{"OwnedByTheForm", false},
                                         PopupMenuRemovalCase{"OwnedThroughAGroup", true}),
                         [](const auto& info) { return std::string(info.param.name); });
