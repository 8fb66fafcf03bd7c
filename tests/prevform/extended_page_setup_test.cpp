// The extended view's orientation and page-setup buttons: an orientation
// button reaches the state that choosing the orientation in the printer
// setup reaches (engine, status bar, page fit, thumbnails); the page-setup
// button runs the printer-setup button's path with its dialog; and all of
// them are hidden and disabled with the printer-setup button and refuse
// what it refuses.
#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "components/QVPREVFRMExtended.h"
#include "components/QVPREVFRMExtendedPageSetup.h"
#include "components/QVPREVFRMPageGrid.h"
#include "components/qvSetPrinter.h"
#include "platform/forms/application.h"
#include "platform/forms/panel.h"
#include "platform/forms/speed_button.h"
#include "platform/printing/devmode.h"
#include "tests/prevform/extended_view_fixture.h"
#include "tests/prevform/window_commands_fixture.h"
#include "tests/support/modal_dialog.h"

namespace {

constexpr Click kNext = &TqvPrevForm::NextPageBtnClick;
constexpr Click kWidth = &TqvPrevForm::PageWidthBtnClick;
constexpr Click kZoomUp = &TqvPrevForm::ZoomUpBtnClick;

// Works only while the window shows the extended view: on a plain window ExtendedView() is null
// and is dereferenced here.
TqvPageSetupControls* ControlsOf(TqvPrevForm& window) { return window.ExtendedView()->PageSetup(); }

// The view and what a printer setup changes: the engine's orientation,
// paper and page sizes, and the thumbnails' shape.
std::string SetupState(TqvPrevForm& window, TqvPrev& prev) {
  TqvSetPrinter* settings = prev.qvSetPrinter();
  // Page 1 stands for the whole strip, so at least one page must be recorded and the extended view
  // must be showing.
  const QRect thumbnail = window.ExtendedView()->Strip()->PictureRect(1);
  std::ostringstream state;
  // The two button marks are written as adjacent digits: 10 means portrait is marked, 01
  // landscape. A state with both or neither marked would therefore show up in a comparison as
  // well.
  state << ViewState(window, prev) << " landscape " << settings->IsLandscape() << " paper "
        << settings->GetPaperSize() << " page " << prev.PageWidth() << "x" << prev.PageHeight()
        << " document " << prev.DocPageWidth() << "x" << prev.DocPageHeight() << " thumbnail "
        << thumbnail.width() << "x" << thumbnail.height() << " marked "
        << ControlsOf(window)->PortraitButton()->isChecked()
        << ControlsOf(window)->LandscapeButton()->isChecked();
  return state.str();
}

class ExtendedPageSetupTest : public WindowCommandTest {
 protected:
  // Derived fixtures pass another printer list, which has to be in place before the engine and
  // window are made.
  explicit ExtendedPageSetupTest(const std::string& printers = "two-printers.json")
      : WindowCommandTest(printers) {}

  // A document in a window that offers the printer-setup button.
  void ShowOffered(int pages) {
    // The order matters: the option is set before the window binds, and the window binds before
    // Record. Recording first would leave the printer-setup button hidden, and the controls with
    // it.
    OfferPrinterSetup(*prev_);
    prev_->SetExtendedView(true);
    CreateWindow();
    Record(pages);
    ShowWindow();
    ASSERT_NE(window_->ExtendedView(), nullptr);
    // Tracing starts once the window is up, so setups_ holds only what the test itself sets off.
    TraceSetups(*prev_, setups_);
  }
  TqvPageSetupControls* Controls() const { return ControlsOf(*window_); }

  // The handler keeps a reference to the vector, so the vector must live for as long as this
  // engine can still run a setup. Setting the event again replaces the earlier handler.
  static void TraceSetups(TqvPrev& prev, std::vector<TObject*>& senders) {
    prev.OnPrinterSetupDialog =
        TNotifyEvent(nullptr, [&senders](TObject* sender) { senders.push_back(sender); });
  }
  // The printer setup's own way to an orientation: its dialog.
  void SetUpOrientationInDialog(TqvPrevForm& window, bool landscape) {
    // The reaction is armed before the click because the dialog is modal: PrinterSetBtnClick does
    // not return until something has closed it.
    WhenSetupDialogShows([landscape](QDialog& dialog) {
      ClickDialogButton(dialog, landscape ? "LandscapeRadio" : "PortraitRadio");
      ClickDialogButton(dialog, "OkButton");
    });
    window.PrinterSetBtnClick(window.PrinterSetBtn);
  }

  std::vector<TObject*> setups_;
};

struct OrientationCase {
  const char* name;
  bool fromLandscape;         // both windows set up so first
  std::vector<Click> before;  // on both windows
  bool landscape;             // the button pressed
};

class OrientationTest : public ExtendedPageSetupTest,
                        public testing::WithParamInterface<OrientationCase> {};

// Two windows with equal documents are brought to the same starting point. One is then turned by
// its orientation button, the other through the setup dialog, and the resulting states are
// compared as text. The later checks pin down the result itself, since two windows that both did
// nothing would also compare equal.
TEST_P(OrientationTest, ReachesTheStateOfTheSetupDialog) {
  const OrientationCase& turn = GetParam();
  ShowOffered(5);
  SecondViewer dialog(5, true, true);
  std::vector<TObject*> dialogSetups;
  TraceSetups(*dialog.prev, dialogSetups);
  // Both windows go through the dialog here, and the traces are then emptied, so that each holds
  // exactly one setup at the end: the one under test.
  if (turn.fromLandscape) {
    SetUpOrientationInDialog(*window_, true);
    SetUpOrientationInDialog(*dialog.window, true);
    setups_.clear();
    dialogSetups.clear();
  }
  // The steps move the view away from the whole-page fit, so that the return to it after the setup
  // can be seen.
  Press(window_, turn.before);
  dialog.Press(turn.before);
  // The button first: the dialog leaves its choice in the process's printer
  // object, which a setup from code would take over.
  QToolButton* button =
      turn.landscape ? Controls()->LandscapeButton() : Controls()->PortraitButton();
  QTest::mouseClick(button, Qt::LeftButton);
  SetUpOrientationInDialog(*dialog.window, turn.landscape);

  EXPECT_EQ(SetupState(*window_, *prev_), SetupState(*dialog.window, *dialog.prev));
  EXPECT_EQ(prev_->PrinterSettingsText(), dialog.prev->PrinterSettingsText());
  EXPECT_EQ(prev_->qvSetPrinter()->IsLandscape(), turn.landscape);
  EXPECT_EQ(prev_->ZoomType(), ztWholePage);
  // The traced sender is the window, not the button clicked, whichever way the setup was started.
  EXPECT_EQ(setups_, std::vector<TObject*>{window_});
  EXPECT_EQ(dialogSetups, std::vector<TObject*>{dialog.window});
  EXPECT_EQ(button->isChecked(), true);
  // Page 1's thumbnail must be wider than tall after a turn to landscape and not so after a turn
  // to portrait, which shows that the strip was laid out again for the new paper.
  const QRect thumbnail = window_->ExtendedView()->Strip()->PictureRect(1);
  EXPECT_EQ(thumbnail.width() > thumbnail.height(), turn.landscape);
}

// In PortraitAgain both windows are first turned to landscape, go from page 1 to page 3 and zoom
// in once. Only then is the portrait button pressed, so the way back is tested from a page other
// than the first.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrientationTest,
    testing::Values(OrientationCase{"LandscapeZoomedIn", false, {kNext, kZoomUp}, true},
                    OrientationCase{"LandscapeAtPageWidth", false, {kWidth}, true},
                    OrientationCase{"PortraitAgain", true, {kNext, kNext, kZoomUp}, false}),
    [](const testing::TestParamInfo<OrientationCase>& info) { return info.param.name; });

TEST_F(ExtendedPageSetupTest, TheOrientationThePaperHasChangesNothing) {
  ShowOffered(3);
  // A setup would put the view back to the whole page. Zooming in first makes a needless setup
  // visible in the state, not only in the empty trace.
  Press(window_, {kZoomUp});
  const std::string before = SetupState(*window_, *prev_);
  const std::string settings = prev_->PrinterSettingsText();
  QTest::mouseClick(Controls()->PortraitButton(), Qt::LeftButton);
  EXPECT_EQ(SetupState(*window_, *prev_), before);
  EXPECT_EQ(prev_->PrinterSettingsText(), settings);
  EXPECT_TRUE(setups_.empty());
}

TEST_F(ExtendedPageSetupTest, ThePageSetupButtonRunsThePrinterSetupDialog) {
  ShowOffered(3);
  SecondViewer setupButton(3, true, true);
  // Both windows start zoomed in, so the refit that follows a setup is part of what is compared.
  for (TqvPrevForm* window : {window_, setupButton.window}) Press(window, {kZoomUp});
  auto chooseA3Landscape = [](QDialog& dialog) {
    EXPECT_TRUE(ChooseInDialog(dialog, "PaperCombo", "A3"));
    ClickDialogButton(dialog, "LandscapeRadio");
    ClickDialogButton(dialog, "OkButton");
  };
  // The printer-setup button goes first, in the other window, as the reference. The flag is then
  // cleared and the reaction armed again, so that dialogShown_ speaks only for the dialog of the
  // page-setup button.
  WhenSetupDialogShows(chooseA3Landscape);
  setupButton.window->PrinterSetBtnClick(setupButton.window->PrinterSetBtn);
  dialogShown_ = false;
  WhenSetupDialogShows(chooseA3Landscape);
  QTest::mouseClick(Controls()->PageSetupButton(), Qt::LeftButton);

  EXPECT_TRUE(dialogShown_);
  EXPECT_EQ(prev_->qvSetPrinter()->GetPaperSize(), DMPAPER_A3);
  // The trace is tied to this window's engine, so the reference window's setup does not appear in
  // it.
  EXPECT_EQ(setups_, std::vector<TObject*>{window_});
  EXPECT_EQ(SetupState(*window_, *prev_), SetupState(*setupButton.window, *setupButton.prev));
  EXPECT_TRUE(Controls()->LandscapeButton()->isChecked());
}

TEST_F(ExtendedPageSetupTest, ACancelledPageSetupChangesNothing) {
  ShowOffered(3);
  Press(window_, {kZoomUp});
  const std::string before = SetupState(*window_, *prev_);
  const std::string settings = prev_->PrinterSettingsText();
  // Landscape is chosen before cancelling, so the test shows that a choice already made in the
  // dialog is dropped.
  WhenSetupDialogShows([](QDialog& dialog) {
    ClickDialogButton(dialog, "LandscapeRadio");
    ClickDialogButton(dialog, "CancelButton");
  });
  QTest::mouseClick(Controls()->PageSetupButton(), Qt::LeftButton);
  EXPECT_TRUE(dialogShown_);
  EXPECT_EQ(SetupState(*window_, *prev_), before);
  EXPECT_EQ(prev_->PrinterSettingsText(), settings);
  EXPECT_TRUE(setups_.empty());
}

// The order is portrait, landscape, page setup. All three are listed because each must follow the
// printer-setup button.
std::vector<QWidget*> Buttons(TqvPageSetupControls* controls) {
  return {controls->PortraitButton(), controls->LandscapeButton(), controls->PageSetupButton()};
}

void ExpectFollows(TqvPrevForm& window) {
  TqvPageSetupControls* controls = ControlsOf(window);
  // isVisibleTo asks whether the controls would show if the bar did, so the answer does not depend
  // on the bar being on screen.
  EXPECT_EQ(controls->isVisibleTo(window.ExtendedView()->Bar()->Widget()),
            window.PrinterSetBtn->Visible());
  // This holds for a printer that has an orientation. Without one the two orientation buttons stay
  // disabled even when the printer-setup button is enabled.
  for (QWidget* button : Buttons(controls))
    EXPECT_EQ(button->isEnabled(), window.PrinterSetBtn->Enabled());
}

struct SetupButtonCase {
  const char* name;
  bool offered;    // boPrinterSetBtn in BtnOptions
  bool bindFirst;  // the window bound before the document is recorded
  int pages;       // 0: nothing recorded
  bool shown;      // the printer-setup button visible
  bool enabled;    // ... and enabled
};

class SetupButtonStateTest : public ExtendedPageSetupTest,
                             public testing::WithParamInterface<SetupButtonCase> {};

TEST_P(SetupButtonStateTest, TheControlsAreOfferedAsThePrinterSetupButtonIs) {
  const SetupButtonCase& c = GetParam();
  // The case decides whether binding comes before or after recording, since that order settles
  // whether the setup is offered. With 0 pages nothing is recorded at all.
  if (c.offered) OfferPrinterSetup(*prev_);
  prev_->SetExtendedView(true);
  if (c.bindFirst) CreateWindow();
  if (c.pages > 0) Record(c.pages);
  if (!c.bindFirst) CreateWindow();
  ShowWindow();
  TraceSetups(*prev_, setups_);
  EXPECT_EQ(window_->PrinterSetBtn->Visible(), c.shown);
  EXPECT_EQ(window_->PrinterSetBtn->Enabled(), c.enabled);
  ExpectFollows(*window_);

  // The reaction is armed in every case, also where no dialog is expected: one that opened against
  // the rules would be closed and noted instead of holding up the test.
  WhenSetupDialogShows([](QDialog& dialog) {
    ClickDialogButton(dialog, "LandscapeRadio");
    ClickDialogButton(dialog, "OkButton");
  });
  const std::string settings = prev_->PrinterSettingsText();
  // The methods are called directly because a hidden or disabled button would swallow a mouse
  // click. This way the refusal has to come from the controls themselves.
  Controls()->ChooseOrientation(true);
  Controls()->PageSetup();
  Application()->ProcessMessages();
  // Either sign counts as acting: a traced setup or an opened dialog. Only the Offered case, both
  // shown and enabled, may give one.
  const bool acted = !setups_.empty() || dialogShown_;
  EXPECT_EQ(acted, c.shown && c.enabled);
  if (!acted) {
    EXPECT_EQ(prev_->PrinterSettingsText(), settings);
  }
}

// NotInBtnOptions and RecordedBeforeBinding leave the button hidden but enabled, while NoPageShown
// leaves it shown but disabled. Together they show that neither condition alone is enough for a
// setup.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetupButtonStateTest,
    testing::Values(SetupButtonCase{"NotInBtnOptions", false, true, 3, false, true},
                    SetupButtonCase{"RecordedBeforeBinding", true, false, 3, false, true},
                    SetupButtonCase{"NoPageShown", true, true, 0, true, false},
                    SetupButtonCase{"Offered", true, true, 3, true, true}),
    [](const testing::TestParamInfo<SetupButtonCase>& info) { return info.param.name; });

// The controls follow the button while the window shows: through a setup
// under way and through the application's own changes to the button.
TEST_F(ExtendedPageSetupTest, TheControlsFollowThePrinterSetupButtonWhileShowing) {
  ShowOffered(3);
  std::vector<bool> enabledDuringSetup;
  // This handler replaces the tracing one and runs in the middle of the setup, the moment at which
  // the buttons must be disabled.
  prev_->OnPrinterSetupDialog = TNotifyEvent(nullptr, [&](TObject*) {
    for (QWidget* button : Buttons(Controls())) enabledDuringSetup.push_back(button->isEnabled());
  });
  QTest::mouseClick(Controls()->LandscapeButton(), Qt::LeftButton);
  // Exactly three false entries also prove that the event came once: no call would leave the list
  // empty, and two calls would give six entries.
  EXPECT_EQ(enabledDuringSetup, std::vector<bool>(3, false));
  ExpectFollows(*window_);
  EXPECT_TRUE(Controls()->PageSetupButton()->isEnabled());

  window_->SetButtonEnabled(window_->PrinterSetBtn, false);
  ExpectFollows(*window_);
  // The button is enabled again before it is hidden, so the next check sees the change in
  // visibility on its own.
  window_->SetButtonEnabled(window_->PrinterSetBtn, true);
  window_->PrinterSetBtn->Hide();
  ExpectFollows(*window_);
  EXPECT_FALSE(Controls()->isVisibleTo(window_->ExtendedView()->Bar()->Widget()));
  window_->PrinterSetBtn->Show();
  ExpectFollows(*window_);
}

// An error raised while the orientation is taken in goes to the
// application's handler, after the printer setup's own clean-up.
TEST_F(ExtendedPageSetupTest, AnErrorOfTheSetupGoesToTheApplicationsHandler) {
  ShowOffered(3);
  std::string reported;
  Application()->OnException = TExceptionEvent(
      nullptr, [&reported](TObject*, const std::exception& e) { reported = e.what(); });
  prev_->OnPrinterSetupDialog =
      TNotifyEvent(nullptr, [](TObject*) { throw std::runtime_error("setup failed"); });
  QTest::mouseClick(Controls()->LandscapeButton(), Qt::LeftButton);
  // The handler refers to the local string, so it is taken off before that string goes out of
  // scope.
  Application()->OnException = TExceptionEvent();
  EXPECT_EQ(reported, "setup failed");
  // The setup still finishes its work on the view: the page is fitted, painting is switched on
  // again, and the new orientation stays marked although the event failed.
  EXPECT_EQ(prev_->ZoomType(), ztWholePage);
  EXPECT_TRUE(window_->Widget()->updatesEnabled());
  EXPECT_TRUE(Controls()->LandscapeButton()->isChecked());
}

// As in the setup dialog: a printer whose device mode has no orientation
// leaves the orientation buttons disabled, and the page setup usable.
class WithoutOrientation : public ExtendedPageSetupTest {
 protected:
  WithoutOrientation() : ExtendedPageSetupTest("no-orientation.json") {}
};

TEST_F(WithoutOrientation, OnlyThePageSetupIsOffered) {
  ShowOffered(3);
  EXPECT_FALSE(Controls()->PortraitButton()->isEnabled());
  EXPECT_FALSE(Controls()->LandscapeButton()->isEnabled());
  EXPECT_TRUE(Controls()->PageSetupButton()->isEnabled());
  // Zooming in gives ztOther, which a setup would turn into ztWholePage. The orientation is then
  // requested by a direct call, as its button is disabled, and the unchanged zoom type shows that
  // the call was refused.
  Press(window_, {kZoomUp});
  Controls()->ChooseOrientation(true);
  EXPECT_TRUE(setups_.empty());
  EXPECT_EQ(prev_->ZoomType(), ztOther);
}

class WithoutPrinter : public ExtendedPageSetupTest {
 protected:
  WithoutPrinter() : ExtendedPageSetupTest("none.json") {}
};

TEST_F(WithoutPrinter, ThePageSetupGetsThePrinterSetupsMessage) {
  ShowOffered(3);
  // The empty reaction is there for dialogShown_, which must stay false: the message takes the
  // place of the dialog.
  WhenSetupDialogShows([](QDialog&) {});
  EXPECT_FALSE(Controls()->LandscapeButton()->isEnabled());
  QTest::mouseClick(Controls()->PageSetupButton(), Qt::LeftButton);
  Application()->ProcessMessages();
  EXPECT_FALSE(dialogShown_);
  ASSERT_EQ(messages_.size(), 1u);
  // The message says that nothing can be set because no printer is installed. It is compared
  // exactly, including the full-width stop and the two full-width spaces at its end.
  EXPECT_EQ(messages_[0].text, "プリンタがインストールされていないので設定できません．　　");
  EXPECT_TRUE(setups_.empty());
}

}  // namespace
