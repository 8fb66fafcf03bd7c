// The printer-setup button: a confirmed setup becomes the engine's standing
// settings (snapshot, page geometry, document page size) and the whole page
// is fitted again; a cancelled one changes nothing; a call from code takes
// the printer object's selection without a dialog.
#include <gtest/gtest.h>

#include <QWidget>
#include <stdexcept>

#include "components/qvSetPrinter.h"
#include "platform/forms/application.h"
#include "platform/forms/image.h"
#include "platform/forms/lock_window_update.h"
#include "platform/forms/speed_button.h"
#include "platform/printing/devmode.h"
#include "platform/printing/printer.h"
#include "tests/prevform/window_commands_fixture.h"
#include "tests/support/modal_dialog.h"

namespace {

class PrinterSetupButtonTest : public WindowCommandTest {
 protected:
  // A document shown zoomed in, so that a fit of the whole page shows.
  void SetUp() override {
    ShowDocument(2);
    window_->ZoomUpBtnClick(nullptr);
    ASSERT_EQ(prev_->ZoomType(), ztOther);
    snapshot_ = prev_->PrinterSettingsText();
    prev_->OnPrinterSetupDialog =
        TNotifyEvent(nullptr, [this](TObject* sender) { setupSenders_.push_back(sender); });
  }

  void ChooseA3Landscape() {
    WhenSetupDialogShows([](QDialog& dialog) {
      EXPECT_TRUE(ChooseInDialog(dialog, "PaperCombo", "A3"));
      ClickDialogButton(dialog, "LandscapeRadio");
      ClickDialogButton(dialog, "OkButton");
    });
  }

  std::string snapshot_;
  std::vector<TObject*> setupSenders_;
};

TEST_F(PrinterSetupButtonTest, AConfirmedSetupBecomesTheStandingSettings) {
  ChooseA3Landscape();
  window_->PrinterSetBtnClick(window_->PrinterSetBtn);

  TqvSetPrinter* settings = prev_->qvSetPrinter();
  EXPECT_EQ(settings->GetPaperSize(), DMPAPER_A3);
  EXPECT_TRUE(settings->IsLandscape());
  EXPECT_NE(prev_->PrinterSettingsText(), snapshot_);
  EXPECT_NEAR(prev_->PageWidth(), 4200, 2);
  EXPECT_NEAR(prev_->PageHeight(), 2970, 2);
  EXPECT_EQ(prev_->DocPageWidth(), prev_->PageWidth());
  EXPECT_EQ(prev_->DocPageHeight(), prev_->PageHeight());
  EXPECT_EQ(setupSenders_, std::vector<TObject*>{window_});
  // The whole landscape page, fitted by width into the 878 x 441 box.
  EXPECT_EQ(prev_->ZoomType(), ztWholePage);
  EXPECT_GT(window_->Image1->Width(), window_->Image1->Height());
  EXPECT_TRUE(window_->PrinterSetBtn->Enabled());
  EXPECT_TRUE(window_->Widget()->updatesEnabled());

  // A print from the window comes back to these settings, not to the old ones.
  AcceptPrintDialog();
  window_->PrintBtnClick(window_->PrintBtn);
  const QJsonObject sidecar = jobs_.OnlySidecar();
  EXPECT_EQ(sidecar["paper"].toInt(), DMPAPER_A3);
  EXPECT_EQ(sidecar["orientation"].toInt(), 2);
  EXPECT_EQ(settings->GetPaperSize(), DMPAPER_A3);
  EXPECT_TRUE(settings->IsLandscape());
}

TEST_F(PrinterSetupButtonTest, ACancelledSetupChangesNothing) {
  const int docWidth = prev_->DocPageWidth();
  WhenSetupDialogShows([](QDialog& dialog) {
    EXPECT_TRUE(ChooseInDialog(dialog, "PaperCombo", "A3"));
    ClickDialogButton(dialog, "CancelButton");
  });
  window_->PrinterSetBtnClick(window_->PrinterSetBtn);
  EXPECT_TRUE(dialogShown_);
  EXPECT_EQ(prev_->PrinterSettingsText(), snapshot_);
  EXPECT_EQ(prev_->DocPageWidth(), docWidth);
  EXPECT_EQ(prev_->qvSetPrinter()->GetPaperSize(), DMPAPER_A4);
  EXPECT_TRUE(setupSenders_.empty());
  EXPECT_EQ(prev_->ZoomType(), ztOther);
}

TEST_F(PrinterSetupButtonTest, FromCodeThePrinterObjectsSelectionIsTakenWithoutADialog) {
  TPrinter* printer = Printer();
  printer->SetPrinterIndex(prev_->qvSetPrinter()->FindPrinterIndex("PDF Writer"));
  WhenSetupDialogShows([](QDialog&) {});
  window_->PrinterSetBtnClick(nullptr);
  Application()->ProcessMessages();
  EXPECT_FALSE(dialogShown_);
  EXPECT_EQ(EnginePrinter(), "PDF Writer");
  EXPECT_NE(prev_->PrinterSettingsText(), snapshot_);
  EXPECT_EQ(setupSenders_.size(), 1u);

  AcceptPrintDialog("Canon MF4570dn");
  window_->PrintBtnClick(window_->PrintBtn);
  EXPECT_EQ(jobs_.OnlySidecar()["printer"].toString(), "Canon MF4570dn");
  EXPECT_EQ(EnginePrinter(), "PDF Writer");
  EXPECT_EQ(CurrentPrinter(), "PDF Writer");
}

// The view raises while the window is frozen: the error goes on to the
// caller, after the whole page is fitted and the window drawn again.
TEST_F(PrinterSetupButtonTest, AFailureFitsThePageAndUnfreezesTheWindow) {
  bool failing = true;
  prev_->OnAfterView = TqvPrevPageEvent(nullptr, [&failing](TObject*, int) {
    if (failing) throw std::runtime_error("view failed");
  });
  EXPECT_THROW(window_->PrinterSetBtnClick(nullptr), std::runtime_error);
  failing = false;
  EXPECT_EQ(prev_->ZoomType(), ztWholePage);
  EXPECT_TRUE(window_->Widget()->updatesEnabled());
  EXPECT_TRUE(LockWindowUpdate(window_->Handle()));
  LockWindowUpdate(nullptr);
}

class PrinterSetupWithoutPrinter : public WindowCommandTest {
 protected:
  PrinterSetupWithoutPrinter() : WindowCommandTest("none.json") {}
};

TEST_F(PrinterSetupWithoutPrinter, RefusesWithAMessage) {
  CreateWindow();
  const std::string snapshot = prev_->PrinterSettingsText();
  WhenSetupDialogShows([](QDialog&) {});
  window_->PrinterSetBtnClick(window_->PrinterSetBtn);
  Application()->ProcessMessages();
  EXPECT_FALSE(dialogShown_);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].text, "プリンタがインストールされていないので設定できません．　　");
  EXPECT_EQ(messages_[0].caption, "　プリンタと用紙の設定");
  EXPECT_EQ(messages_[0].flags, MB_ICONINFORMATION);
  EXPECT_EQ(prev_->PrinterSettingsText(), snapshot);
}

}  // namespace
