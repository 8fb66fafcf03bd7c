// The popup menu's copy commands: the page shown onto the clipboard as a
// metafile, the window's picture onto the clipboard, and the window's picture
// printed on the printer chosen for that one hard copy.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryFile>
#include <QWidget>
#include <cctype>
#include <cstdlib>

#include "platform/forms/application.h"
#include "platform/forms/clipboard.h"
#include "platform/forms/popup_menu.h"
#include "platform/graphics/metafile_export.h"
#include "platform/printing/printer.h"
#include "tests/prevform/window_commands_fixture.h"
#include "tests/printing/pdf_pages.h"
#include "tests/support/modal_dialog.h"

namespace {

QClipboard& SystemClipboard() { return *QGuiApplication::clipboard(); }

using PageCopyTest = WindowCommandTest;

// The pasting program gets the page at its physical size: a PDF of one page of
// the document page's size, and the picture the preview shows.
TEST_F(PageCopyTest, PutsThePageShownOnTheClipboardAsAMetafile) {
  ShowDocument(3, 2);
  TraceEvents();
  window_->ActionPageCopyExecute(window_->N1);

  EXPECT_TRUE(Clipboard()->HasFormat(CF_ENHMETAFILE));
  EXPECT_EQ(events_.front(), "BeforeView:2");
  const QImage pasted = SystemClipboard().image();
  EXPECT_EQ(pasted,
            RenderMetafileToImage(*prev_->RenderPage(2), 96).convertToFormat(pasted.format()));
  EXPECT_NE(pasted,
            RenderMetafileToImage(*prev_->RenderPage(1), 96).convertToFormat(pasted.format()));

  ASSERT_TRUE(PdfToolsInstalled());
  QTemporaryFile pdf;
  ASSERT_TRUE(pdf.open());
  pdf.write(SystemClipboard().mimeData()->data("application/pdf"));
  pdf.close();
  const std::vector<QSizeF> sizes = PdfPageSizes(pdf.fileName().toStdString());
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_NEAR(sizes[0].width(), prev_->DocPageWidth() / 254.0 * 72, 0.5);
  EXPECT_NEAR(sizes[0].height(), prev_->DocPageHeight() / 254.0 * 72, 0.5);
}

TEST_F(PageCopyTest, BeforeAnythingIsRecordedTheClipboardStaysAsItWas) {
  CreateWindow();
  SystemClipboard().setText("kept");
  window_->ActionPageCopyExecute(window_->N1);
  EXPECT_EQ(SystemClipboard().text(), "kept");
  EXPECT_FALSE(Clipboard()->HasFormat(CF_ENHMETAFILE));
}

// An engine made at run time without printers has no stored page, so its
// page has no size and no picture: the copy leaves the clipboard alone.
class PageWithoutSizeCopyTest : public WindowCommandTest {
 protected:
  PageWithoutSizeCopyTest() : WindowCommandTest("none.json") {}
};

TEST_F(PageWithoutSizeCopyTest, TheClipboardStaysAsItWasAndNothingIsRaised) {
  ShowDocument(1);
  ASSERT_EQ(prev_->DocPageWidth(), 0);
  SystemClipboard().setText("kept");
  EXPECT_NO_THROW(window_->ActionPageCopyExecute(window_->N1));
  EXPECT_EQ(SystemClipboard().text(), "kept");
}

TEST_F(PageCopyTest, TheWindowsPictureReplacesTheClipboard) {
  ShowDocument(1);
  SystemClipboard().setText("replaced");
  window_->ActionDispCopyExecute(window_->N2);
  EXPECT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
  EXPECT_FALSE(Clipboard()->HasFormat(CF_TEXT));
  EXPECT_EQ(SystemClipboard().image().size(), window_->Widget()->size());
}

class HardCopyTest : public WindowCommandTest {
 protected:
  HardCopyTest() : WindowCommandTest(SourcePath("tests/prevform/hard-copy-printers.json")) {}

  // An 800 x 600 window: the picture, printed on 4800 printable pixels,
  // fills 480..4320 across and 240..3120 down.
  void SetUp() override {
    ShowDocument(1);
    window_->SetClientWidth(800);
    window_->SetClientHeight(600);
    Application()->ProcessMessages();
    ASSERT_EQ(window_->Widget()->size(), QSize(800, 600));
  }

  // The printer object is moved off the engine's printer, so that the
  // restore of the snapshot shows.
  void MovePrinterObjectAway() {
    Printer()->SetPrinterIndex(3);
    ASSERT_EQ(CurrentPrinter(), "Acro Bat Printer");
  }

  // The view redrawn after the command: OnAfterView of the page shown.
  void TraceRedraw() {
    prev_->OnAfterView = TqvPrevPageEvent(nullptr, [this](TObject*, int) { ++redraws_; });
  }

  int redraws_ = 0;
};

// Bounds of the pixels darker than white on a sheet rendered at 150 dpi, a
// quarter of the printer's 600 dpi.
QRect InkBounds(const QImage& sheet) {
  QRect bounds;
  for (int y = 0; y < sheet.height(); ++y)
    for (int x = 0; x < sheet.width(); ++x)
      if (qGray(sheet.pixel(x, y)) < 250) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

TEST_F(HardCopyTest, PrintsThePictureAcrossEightyPercentOfThePrintableWidth) {
  ASSERT_TRUE(PdfToolsInstalled());
  AcceptPrintDialog();
  window_->ActionHardCopyExecute(window_->N3);
  const QJsonObject sidecar = jobs_.OnlySidecar();
  EXPECT_EQ(sidecar["printer"].toString(), "Wide Laser");
  EXPECT_EQ(sidecar["pages"].toInt(), 1);
  // The sheet's unprintable margin is 120 pixels on every side.
  const QRect ink = InkBounds(RenderPdfPage(jobs_.OnlyPdf(), 1, 150));
  EXPECT_NEAR(ink.left(), (120 + 480) / 4, 1);
  EXPECT_NEAR(ink.top(), (120 + 240) / 4, 1);
  EXPECT_NEAR(ink.right() + 1, (120 + 4320) / 4, 1);
  EXPECT_NEAR(ink.bottom() + 1, (120 + 3120) / 4, 1);
  EXPECT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
}

TEST_F(HardCopyTest, CancellingPrintsNothingButRestoresAndRedraws) {
  MovePrinterObjectAway();
  TraceRedraw();
  WhenPrintDialogShows([](QDialog& dialog) { ClickDialogButton(dialog, "CancelButton"); });
  window_->ActionHardCopyExecute(window_->N3);
  EXPECT_TRUE(dialogShown_);
  EXPECT_TRUE(jobs_.Files().isEmpty());
  EXPECT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
  EXPECT_EQ(CurrentPrinter(), "Wide Laser");
  EXPECT_GE(redraws_, 1);
}

TEST_F(HardCopyTest, WithoutAPictureTheErrorIsReportedBeforeAnyDialog) {
  window_->Hide();
  Application()->ProcessMessages();
  SystemClipboard().setText("no picture");
  std::string reported;
  Application()->OnException = TExceptionEvent(
      nullptr, [&reported](TObject*, const std::exception& e) { reported = e.what(); });
  WhenPrintDialogShows([](QDialog&) {});
  CallHandler(window_->N3, [this] { window_->ActionHardCopyExecute(window_->N3); });
  Application()->OnException = TExceptionEvent();
  Application()->ProcessMessages();
  EXPECT_EQ(reported, "Unsupported clipboard format");
  EXPECT_FALSE(dialogShown_);
  EXPECT_TRUE(jobs_.Files().isEmpty());
  EXPECT_EQ(SystemClipboard().text(), "no picture");
}

// A job that cannot be handed to the back end: the error goes on, after the
// settings are restored and the view is redrawn.
TEST_F(HardCopyTest, APrintErrorStillRestoresAndRedraws) {
  QTemporaryFile notAFolder;
  ASSERT_TRUE(notAFolder.open());
  setenv("ZELKOVA_JOB_DIR", notAFolder.fileName().toUtf8().constData(), 1);
  TraceRedraw();
  AcceptPrintDialog("Acro Bat Printer");
  EXPECT_THROW(window_->ActionHardCopyExecute(window_->N3), Exception);
  EXPECT_FALSE(Printer()->Printing());
  EXPECT_EQ(EnginePrinter(), "Wide Laser");
  EXPECT_EQ(CurrentPrinter(), "Wide Laser");
  EXPECT_GE(redraws_, 1);
}

struct AcrobatCase {
  const char* printer;
  bool printed;
};

class HardCopyPrinter : public HardCopyTest, public testing::WithParamInterface<AcrobatCase> {};

// The dialog's choice serves this hard copy only; an Acrobat printer, in any
// letter case, prints nothing and says nothing.
TEST_P(HardCopyPrinter, PrintsOnTheChosenPrinterUnlessItIsAnAcrobatOne) {
  TraceRedraw();
  AcceptPrintDialog(GetParam().printer);
  window_->ActionHardCopyExecute(window_->N3);
  if (GetParam().printed)
    EXPECT_EQ(jobs_.OnlySidecar()["printer"].toString(), GetParam().printer);
  else
    EXPECT_TRUE(jobs_.Files().isEmpty());
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(EnginePrinter(), "Wide Laser");
  EXPECT_EQ(CurrentPrinter(), "Wide Laser");
  EXPECT_GE(redraws_, 1);
}

INSTANTIATE_TEST_SUITE_P(Printers, HardCopyPrinter,
                         testing::Values(AcrobatCase{"acrobat distiller", false},
                                         AcrobatCase{"My AcRoBaT", false},
                                         AcrobatCase{"Acro Bat Printer", true}),
                         [](const testing::TestParamInfo<AcrobatCase>& info) {
                           std::string name;
                           for (const char* c = info.param.printer; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

}  // namespace
