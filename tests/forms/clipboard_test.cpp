// The clipboard's formats, and the pictures that synthesised Print Screen
// keys put on it.
#include "platform/forms/clipboard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QRegularExpression>
#include <QScreen>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/keyboard_events.h"
#include "platform/forms/popup_menu.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/emf_writer.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/metafile_canvas.h"
#include "tests/support/window_frame.h"

namespace {

// The clipboard owns this data, so the reference is good only until the contents change.
const QMimeData& ClipboardData() { return *QGuiApplication::clipboard()->mimeData(); }

void PutText(const char* text) { QGuiApplication::clipboard()->setText(QString::fromUtf8(text)); }

// A page of 50 x 30 mm recorded for a 300 dpi device, with a black square
// in its top-left quarter.
void RecordPage(TMetafile& page) {
  // Sizes are in hundredths of a millimetre, so 5000 by 3000 is 50 x 30 mm.
  page.SetMMWidth(5000);
  page.SetMMHeight(3000);
  DeviceCaps caps;
  caps.logPixelsX = 300;
  caps.logPixelsY = 300;
  DeviceContext reference(caps);
  TMetafileCanvas canvas(&page, &reference);
  canvas.Pen()->SetStyle(psClear);
  canvas.Brush()->SetColor(clBlack);
  // Half of the 591 x 354 pixel page, rounded down: 591 / 2 = 295 and 354 / 2 = 177. With the pen
  // clear, only the brush marks the page.
  canvas.Rectangle(0, 0, 295, 177);
}

TEST(Clipboard, MetafileGoesOnAsSvgPdfAndPageImage) {
  TMetafile page;
  RecordPage(page);
  // 50 mm at 300 dpi is 50 / 25.4 * 300 = 590.55, rounded to 591; 30 mm gives 354.33, rounded to
  // 354.
  ASSERT_EQ(page.Width(), 591);
  ASSERT_EQ(page.Height(), 354);
  Clipboard()->Clear();
  Clipboard()->Assign(&page);

  EXPECT_TRUE(Clipboard()->HasFormat(CF_ENHMETAFILE));
  EXPECT_TRUE(Clipboard()->HasFormat(CF_PICTURE));
  EXPECT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
  EXPECT_FALSE(Clipboard()->HasFormat(CF_TEXT));

  // The vector page: the frame's physical size, drawn in reference pixels.
  const QByteArray svgData = ClipboardData().data("image/svg+xml");
  const QRegularExpressionMatch size =
      QRegularExpression(R"(<svg width="([0-9.]+)mm" height="([0-9.]+)mm")")
          .match(QString::fromUtf8(svgData));
  ASSERT_TRUE(size.hasMatch());
  EXPECT_NEAR(size.captured(1).toDouble(), 50.0, 0.1);
  EXPECT_NEAR(size.captured(2).toDouble(), 30.0, 0.1);
  QSvgRenderer svg(svgData);
  ASSERT_TRUE(svg.isValid());
  EXPECT_EQ(svg.viewBox(), QRect(0, 0, page.Width(), page.Height()));
  // At the size of the view box one SVG unit covers one pixel, so the points below can be compared
  // with the recorded 295 x 177 square directly.
  QImage drawn(page.Width(), page.Height(), QImage::Format_RGB32);
  drawn.fill(Qt::white);
  QPainter painter(&drawn);
  svg.render(&painter);
  painter.end();
  // (100, 60) lies inside the square; (450, 270) lies in the opposite quarter and keeps the white
  // fill.
  EXPECT_EQ(drawn.pixel(100, 60), qRgb(0, 0, 0));
  EXPECT_EQ(drawn.pixel(450, 270), qRgb(255, 255, 255));

  // 50 x 30 mm at 96 dpi.
  const QImage image = qvariant_cast<QImage>(ClipboardData().imageData());
  // 50 / 25.4 * 96 = 188.98 and 30 / 25.4 * 96 = 113.39, each rounded to the nearest pixel. The
  // black square shrinks to about 94 x 57, so (30, 20) is still inside it.
  EXPECT_EQ(image.size(), QSize(189, 113));
  EXPECT_EQ(image.pixel(30, 20), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(150, 90), qRgb(255, 255, 255));

  // One page of the frame's size in points: 50 mm = 141.7 pt, 30 mm = 85.0 pt.
  const QByteArray pdf = ClipboardData().data("application/pdf");
  ASSERT_TRUE(pdf.startsWith("%PDF"));
  const QRegularExpressionMatch box = QRegularExpression(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])")
                                          .match(QString::fromLatin1(pdf));
  ASSERT_TRUE(box.hasMatch());
  EXPECT_NEAR(box.captured(1).toDouble(), 141.73, 0.5);
  EXPECT_NEAR(box.captured(2).toDouble(), 85.04, 0.5);
}

TEST(Clipboard, MetafileGoesOnAsEnhancedMetafileUnderBothNames) {
  TMetafile page;
  RecordPage(page);
  Clipboard()->Clear();
  Clipboard()->Assign(&page);
  // Encoding the page a second time must give the same bytes, so the encoder's output has to
  // depend on the page alone.
  const QByteArray emf = MetafileToEmf(page);
  EXPECT_EQ(ClipboardData().data("image/x-emf"), emf);
  EXPECT_EQ(ClipboardData().data("image/emf"), emf);
  EXPECT_TRUE(ClipboardData().hasFormat("application/pdf")) << "the other formats stay";
}

TEST(Clipboard, BitmapRoundTripKeepsThePixels) {
  TBitmap bitmap;
  bitmap.SetSize(7, 5);
  QImage pixels = bitmap.Image();
  // Opposite corners get different colours, so a flipped, shifted or cropped copy would be
  // noticed.
  pixels.setPixel(0, 0, qRgb(255, 0, 0));
  pixels.setPixel(6, 4, qRgb(0, 0, 255));
  bitmap.SetImage(pixels);
  Clipboard()->Assign(&bitmap);
  EXPECT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
  EXPECT_TRUE(Clipboard()->HasFormat(CF_PICTURE));
  EXPECT_FALSE(Clipboard()->HasFormat(CF_ENHMETAFILE));

  TBitmap loaded;
  Clipboard()->GetBitmap(loaded);
  ASSERT_EQ(loaded.Width(), 7);
  ASSERT_EQ(loaded.Height(), 5);
  EXPECT_EQ(loaded.Image().pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(loaded.Image().pixel(6, 4), qRgb(0, 0, 255));
  // An untouched pixel keeps the white that a newly sized bitmap starts with.
  EXPECT_EQ(loaded.Image().pixel(3, 2), qRgb(255, 255, 255));
}

// One clipboard state without a picture: fill brings it about, and text says whether CF_TEXT is
// then expected to be there.
struct NoImageCase {
  const char* name;
  std::function<void()> fill;
  bool text;
};

class ClipboardWithoutImage : public testing::TestWithParam<NoImageCase> {};

TEST_P(ClipboardWithoutImage, LoadingABitmapIsAnUnsupportedFormat) {
  GetParam().fill();
  EXPECT_EQ(Clipboard()->HasFormat(CF_TEXT), GetParam().text);
  EXPECT_FALSE(Clipboard()->HasFormat(CF_BITMAP));
  EXPECT_FALSE(Clipboard()->HasFormat(CF_PICTURE));
  TBitmap bitmap;
  // A size of its own lets the last check see that the failed load has not resized the target.
  bitmap.SetSize(3, 3);
  try {
    Clipboard()->GetBitmap(bitmap);
    // Reached only when GetBitmap returns normally. The try block stands in for EXPECT_THROW
    // because the message is checked as well.
    ADD_FAILURE() << "no error";
  } catch (const EInvalidGraphic& error) {
    EXPECT_EQ(error.Message(), "Unsupported clipboard format");
  }
  EXPECT_EQ(bitmap.Width(), 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipboardWithoutImage,
                         testing::Values(NoImageCase{"Empty", [] { Clipboard()->Clear(); }, false},
                                         NoImageCase{"Text", [] { PutText("text"); }, true}),
                         [](const testing::TestParamInfo<NoImageCase>& info) {
                           return std::string(info.param.name);
                         });

// Three sources are refused: a metafile with nothing recorded and a bitmap without a size raise
// EInvalidGraphic, and an object that is no picture raises EConvertError. The text put on first
// must survive them, so a source has to be checked before the clipboard is cleared.
TEST(Clipboard, WhatCannotBeCopiedLeavesTheClipboardAsItWas) {
  PutText("kept");
  TMetafile unrecorded;
  EXPECT_THROW(Clipboard()->Assign(&unrecorded), EInvalidGraphic);
  TBitmap empty;
  EXPECT_THROW(Clipboard()->Assign(&empty), EInvalidGraphic);
  TApplication other(nullptr);
  EXPECT_THROW(Clipboard()->Assign(&other), EConvertError);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
}

// Alt+Print Screen as the copy commands send it, and other sequences.
struct KeyStep {
  BYTE vk;
  DWORD flags;
};
enum class Picture { Window, Screen, None };
struct SnapshotCase {
  const char* name;
  std::vector<KeyStep> steps;
  Picture expected;
};

// A form's window picture: the whole window where the window system draws
// frames, the client area on the offscreen platform.
QSize PictureSizeOf(const TForm& form) {
  if (QGuiApplication::platformName() == QLatin1String("offscreen"))
    return QSize(form.ClientWidth(), form.ClientHeight());
  return QSize(form.Width(), form.Height());
}

// A press is the absence of KEYEVENTF_KEYUP, so the two values differ in that flag alone.
constexpr DWORD kDown = KEYEVENTF_EXTENDEDKEY;
constexpr DWORD kUp = KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP;

void Send(const std::vector<KeyStep>& steps) {
  for (const KeyStep& step : steps)
    keybd_event(step.vk, step.vk == VK_SNAPSHOT ? 0x79 : 0x56, step.flags, 0);
  // Lets queued work run, so that callers can read the clipboard as soon as Send returns.
  Application()->ProcessMessages();
}

class Snapshot : public testing::TestWithParam<SnapshotCase> {};

TEST_P(Snapshot, PutsThePictureTheKeysAskFor) {
  const SnapshotCase& c = GetParam();
  TOwned<TForm> form(new TForm(nullptr));
  // An unusual size, so that a window picture is not mistaken for one of the screen.
  form->SetBounds(10, 10, 321, 203);
  form->Show();
  Application()->ProcessMessages();
  // Marker text: a picture replaces it, and the None case expects to find it again.
  PutText("before");

  Send(c.steps);
  const QImage picture = QGuiApplication::clipboard()->image();
  switch (c.expected) {
    case Picture::Window:
      EXPECT_EQ(picture.size(), PictureSizeOf(*form));
      break;
    case Picture::Screen:
      EXPECT_EQ(picture.size(), QGuiApplication::primaryScreen()->size());
      break;
    case Picture::None:
      EXPECT_TRUE(picture.isNull());
      EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
      break;
  }
}

// What counts is whether Alt is down at the moment Print Screen goes down. Releasing Alt before
// Print Screen comes up still gives the window, while releasing it before the press gives the
// screen. A release of Print Screen without a press takes nothing.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Snapshot,
    testing::Values(
        SnapshotCase{"AltReleasedBeforePrintScreen",
                     {{VK_LMENU, kDown}, {VK_SNAPSHOT, kDown}, {VK_LMENU, kUp}, {VK_SNAPSHOT, kUp}},
                     Picture::Window},
        SnapshotCase{"GenericAlt",
                     {{VK_MENU, kDown}, {VK_SNAPSHOT, kDown}, {VK_SNAPSHOT, kUp}, {VK_MENU, kUp}},
                     Picture::Window},
        SnapshotCase{
            "PrintScreenAlone", {{VK_SNAPSHOT, kDown}, {VK_SNAPSHOT, kUp}}, Picture::Screen},
        SnapshotCase{"AltAlreadyReleased",
                     {{VK_LMENU, kDown}, {VK_LMENU, kUp}, {VK_SNAPSHOT, kDown}, {VK_SNAPSHOT, kUp}},
                     Picture::Screen},
        SnapshotCase{"PrintScreenUpOnly",
                     {{VK_LMENU, kDown}, {VK_SNAPSHOT, kUp}, {VK_LMENU, kUp}},
                     Picture::None}),
    [](const testing::TestParamInfo<SnapshotCase>& info) { return std::string(info.param.name); });

TEST(SnapshotOfTheWindow, IsOfTheActiveFormNotAnother) {
  TOwned<TForm> first(new TForm(nullptr));
  first->SetBounds(0, 0, 250, 150);
  first->Show();
  TOwned<TForm> second(new TForm(nullptr));
  second->SetBounds(40, 40, 180, 120);
  second->Show();
  Application()->ProcessMessages();
  // The second form was shown last, so the first has to be activated explicitly; the different
  // sizes then tell whose picture was taken.
  first->Widget()->activateWindow();
  Application()->ProcessMessages();
  ASSERT_TRUE(first->Active());
  Send({{VK_LMENU, kDown}, {VK_SNAPSHOT, kDown}, {VK_LMENU, kUp}, {VK_SNAPSHOT, kUp}});
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), PictureSizeOf(*first));
}

TEST(SnapshotOfTheWindow, LeavesOutTheMenuWhoseCommandTakesIt) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
  TOwned<TForm> form(new TForm(nullptr));
  form->SetBounds(40, 40, 400, 300);
  form->SetColor(clLime);
  form->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
  QTest::qWait(200);
  TOwned<TPopupMenu> menu(new TPopupMenu(nullptr));
  auto* item = new TMenuItem(menu.get());
  item->SetCaption("Copy the window");
  menu->Items()->Add(item);
  item->OnClick = TNotifyEvent(nullptr, [](TObject*) {
    Send({{VK_LMENU, kDown}, {VK_SNAPSHOT, kDown}, {VK_LMENU, kUp}, {VK_SNAPSHOT, kUp}});
  });
  // Set up before Popup, because Popup does not return until the menu is done with; the timer
  // fires inside its loop.
  QTimer::singleShot(300, [] {
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup) return;
    // Down highlights the only item and Return chooses it.
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
  });
  const QPoint at = form->Widget()->mapToGlobal(QPoint(100, 80));
  menu->Popup(at.x(), at.y());
  const QImage picture = QGuiApplication::clipboard()->image();
  // Screen position of the popup turned into picture coordinates, then moved 20 right and 10 down
  // into the menu. Without a frame the form's origin is (40, 40), so the popup at (140, 120) gives
  // (100, 80) and the point tested is (120, 90).
  const QPoint inMenu = at - form->Widget()->frameGeometry().topLeft() + QPoint(20, 10);
  ASSERT_TRUE(picture.rect().contains(inMenu));
  // The form's own lime at that point means the menu was gone when the picture was taken.
  EXPECT_EQ(QColor(picture.pixel(inMenu)), QColor(0, 255, 0));
}

TEST(SnapshotOfTheWindow, TakesTheFrameTheWindowManagerDraws) {
  TOwned<TForm> form(new TForm(nullptr));
  form->SetBounds(30, 30, 320, 200);
  form->SetCaption("Form1");
  form->Show();
  if (!WaitForWindowFrame(form->Widget())) GTEST_SKIP() << kNeedsWindowManager;
  QTest::qWait(200);
  Send({{VK_LMENU, kDown}, {VK_SNAPSHOT, kDown}, {VK_LMENU, kUp}, {VK_SNAPSHOT, kUp}});
  const QImage picture = QGuiApplication::clipboard()->image();
  EXPECT_EQ(picture.size(), form->Widget()->frameGeometry().size());
  // SetBounds gives the outer size, so caption and borders are counted in the 320 x 200.
  EXPECT_EQ(picture.size(), QSize(320, 200));
  EXPECT_GT(picture.height(), form->ClientHeight()) << "the caption is in the picture";
}

TEST(SnapshotOfTheWindow, WithoutAVisibleWindowLeavesTheClipboardAsItWas) {
  // The form was active, and modal, until it closed.
  TOwned<TForm> form(new TForm(nullptr));
  QTimer::singleShot(0, form->Widget(), [&form] { form->SetModalResult(mrOk); });
  form->ShowModal();
  Application()->ProcessMessages();
  PutText("before");
  Send({{VK_LMENU, kDown}, {VK_SNAPSHOT, kDown}, {VK_LMENU, kUp}, {VK_SNAPSHOT, kUp}});
  // The form still exists, but hidden, and having been the last active one must not make it a
  // source.
  EXPECT_FALSE(Clipboard()->HasFormat(CF_BITMAP));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

}  // namespace
