// The window's construction, the engine's window settings, the tool-button
// arrangement, resizing and closing.
#include <gtest/gtest.h>

#include <array>

#include "platform/forms/application.h"
#include "platform/forms/image.h"
#include "platform/forms/panel.h"
#include "platform/forms/popup_menu.h"
#include "platform/forms/scroll_box.h"
#include "platform/forms/shape.h"
#include "platform/forms/speed_button.h"
#include "platform/forms/status_bar.h"
#include "tests/prevform/preview_window_fixture.h"

namespace {

using WindowTest = PreviewWindowTest;

// The tests drive one preview window, held in window_, against one engine, held in prev_. An
// engine's settings, title and buttons are set before CreateWindow(), and the assertions then read
// what the window made of them; ShowWindow() follows where a test needs the window on the screen.
// The closing tests send a click through the message queue and watch the engine's events. The last
// two tests free the engine and the window in either order, to show how each side learns that the
// other is gone.
TEST_F(WindowTest, ANewWindowOffersOnlyItsCloseButton) {
  window_ = new TqvPrevForm(Application());
  // The new expression runs only the constructor, so this second step is made by hand. No engine
  // is bound at this point, which is the state the checks below describe.
  window_->AfterConstruction();
  EXPECT_EQ(window_->Name(), "qvPrevForm");
  EXPECT_EQ(window_->Caption(), "qvPrevForm");
  EXPECT_FALSE(window_->Image1->Visible());
  EXPECT_EQ(window_->Prev(), nullptr);
  for (TSpeedButton* button :
       {window_->PrintBtn, window_->PrinterSetBtn, window_->FirstPageBtn, window_->PriorPageBtn,
        window_->NextPageBtn, window_->LastPageBtn, window_->ZoomDownBtn, window_->ZoomUpBtn,
        window_->PageWholeBtn, window_->PageWidthBtn, window_->HelpBtn, window_->InfoBtn})
    EXPECT_FALSE(button->Enabled()) << button->Name();
  EXPECT_TRUE(window_->CloseBtn->Enabled());
  EXPECT_EQ(window_->StatusBar->Panels()->Count(), 2);
  EXPECT_EQ(window_->StatusBar->Panels()->Items(0)->Width(), 300);
  EXPECT_EQ(window_->PrintBtn->Caption(), "印刷 (&P)");
  // The bitmap is a strip of NumGlyphs pictures side by side, so 48 pixels for two glyphs make
  // each one 24 wide.
  EXPECT_EQ(window_->PrintBtn->Glyph()->Width(), 48);
  EXPECT_EQ(window_->PrintBtn->NumGlyphs(), 2);
  EXPECT_EQ(window_->N1->Caption(), "現在の頁をコピー");
  EXPECT_EQ(window_->PopupMenu1->Items()->Count(), 4);
  EXPECT_TRUE(window_->N4->Bitmap()->Empty());
  EXPECT_EQ(window_->N3->Bitmap()->Width(), 16);
}

struct ArrangeCase {
  const char* name;
  bool themed;
  // In the order of the test's array of shown buttons. The left edges are not part of a case
  // because both cases expect the same ones.
  std::array<int, 6> widths;
};

class ArrangeTest : public PreviewWindowTest, public testing::WithParamInterface<ArrangeCase> {};

TEST_P(ArrangeTest, TheTestFormsButtonsPackFromThePrintButton) {
  // Set before the window exists, so that its first arrangement already runs under the case's
  // theme setting.
  ThemeServices()->SetThemesEnabled(GetParam().themed);
  prev_->SetBtnOptions(
      {boPrintBtn, boZoomDownBtn, boZoomUpBtn, boPageWholeBtn, boPageWidthBtn, boCloseBtn});
  Record(1);
  CreateWindow();
  // Binding a hidden window again arranges again, from the same widths.
  window_->SetPrev(prev_.get());
  const std::array<TSpeedButton*, 6> shown = {window_->PrintBtn,     window_->ZoomDownBtn,
                                              window_->ZoomUpBtn,    window_->PageWholeBtn,
                                              window_->PageWidthBtn, window_->CloseBtn};
  // Without themes each left edge is the previous one plus that button's width plus 1: 5 + 80 + 1
  // = 86, then 86 + 52 + 1 = 139. With themes the buttons are 3 wider but the edges stay, so
  // neighbours overlap by 2: the first ends at 5 + 83 = 88, past 86.
  const std::array<int, 6> lefts = {5, 86, 139, 192, 245, 298};
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_TRUE(shown[i]->Visible()) << shown[i]->Name();
    EXPECT_EQ(shown[i]->Left(), lefts[i]) << shown[i]->Name();
    // Catches widening that adds up: if the second binding started from the first one's result, a
    // themed 83 would become 86.
    EXPECT_EQ(shown[i]->Width(), GetParam().widths[i]) << shown[i]->Name();
  }
  // These seven and the six shown make up the thirteen buttons checked in the first test, so none
  // goes unexamined.
  for (TSpeedButton* hidden :
       {window_->PrinterSetBtn, window_->FirstPageBtn, window_->PriorPageBtn, window_->NextPageBtn,
        window_->LastPageBtn, window_->HelpBtn, window_->InfoBtn})
    EXPECT_FALSE(hidden->Visible()) << hidden->Name();
}

INSTANTIATE_TEST_SUITE_P(Cases, ArrangeTest,
                         testing::Values(ArrangeCase{"Plain", false, {80, 52, 52, 52, 52, 52}},
                                         ArrangeCase{"Themed", true, {83, 55, 55, 55, 55, 55}}),
                         [](const testing::TestParamInfo<ArrangeCase>& info) {
                           // The name becomes part of the test's name, so it must be unique and
                           // hold only letters, digits and underscores.
                           return info.param.name;
                         });

TEST_F(WindowTest, ThePrinterSetButtonIsOfferedOnlyBeforeRecording) {
  prev_->SetBtnOptions({boPrintBtn, boPrinterSetBtn});
  CreateWindow();
  EXPECT_TRUE(window_->PrinterSetBtn->Visible());
  EXPECT_EQ(window_->PrinterSetBtn->Left(), 86);
  window_->Free();
  Record(1);
  // The same two options as before, so that the recording is what differs between the two halves.
  prev_->SetBtnOptions({boPrintBtn, boPrinterSetBtn});
  CreateWindow();
  EXPECT_FALSE(window_->PrinterSetBtn->Visible());
}

TEST_F(WindowTest, AnEmptyTitleBecomesThePreviewTitle) {
  prev_->SetTitle("");
  CreateWindow();
  EXPECT_EQ(window_->Caption(), "印刷プレビュー");
  // The substitute can be read back from the engine too, so the caption and the engine's title
  // agree.
  EXPECT_EQ(prev_->Title(), "印刷プレビュー");
}

TEST_F(WindowTest, HiddenBarsLeaveTheirRoomToThePage) {
  prev_->SetFormIconBar(false);
  prev_->SetFormStatusBar(false);
  Record(1);
  CreateWindow();
  ShowWindow();
  EXPECT_FALSE(window_->CoolBar1->Visible());
  EXPECT_FALSE(window_->StatusBar->Visible());
  // A bar that was invisible but still took up room would leave the scroll box shorter than the
  // client area.
  EXPECT_EQ(window_->ScrollBox1->Height(), window_->ClientHeight());
}

TEST_F(WindowTest, TheWorkAreaStateCoversTheWorkArea) {
  prev_->SetFormWindowState(fwWorkArea);
  CreateWindow();
  EXPECT_EQ(window_->BoundsRect(), Screen()->WorkArea());
  // With poDesigned the form keeps the bounds it was given; a centring position would move it off
  // the work area when shown.
  EXPECT_EQ(window_->Position(), poDesigned);
}

TEST_F(WindowTest, TheFullScreenStateIsASingleBorderOverTheScreen) {
  prev_->SetFormWindowState(fwFullScreen);
  CreateWindow();
  EXPECT_EQ(window_->BorderStyle(), bsSingle);
  EXPECT_EQ(window_->BoundsRect(), Rect(0, 0, Screen()->Width(), Screen()->Height()));
}

TEST_F(WindowTest, TheWindowIsNeverSmallerThanThreeHundredFifty) {
  CreateWindow();
  // Both sizes lie below the minimum, so each axis has to be raised to 350 by itself.
  window_->SetBounds(10, 10, 200, 100);
  EXPECT_EQ(window_->Width(), 350);
  EXPECT_EQ(window_->Height(), 350);
  EXPECT_TRUE(window_->StatusBar->SizeGrip());
}

TEST_F(WindowTest, AFixedSizeWindowRefusesResizingAndDropsTheSizeGrip) {
  prev_->SetFormCanResize(false);
  CreateWindow();
  const TRect before = window_->BoundsRect();
  // The corner stays and 600 by 500 is above the 350 minimum, so only the refusal to resize can
  // leave the bounds unchanged.
  window_->SetBounds(before.Left, before.Top, 600, 500);
  EXPECT_EQ(window_->BoundsRect(), before);
  EXPECT_FALSE(window_->StatusBar->SizeGrip());
}

TEST_F(WindowTest, OtherSystemCommandsPassWhenMovingIsRefused) {
  prev_->SetFormCanMove(false);
  Record(1);
  CreateWindow();
  ShowWindow();
  // Maximizing also changes where the window lies, yet it is a different command from moving and
  // must still get through.
  window_->SystemCommand(SC_MAXIMIZE);
  EXPECT_EQ(window_->WindowState(), wsMaximized);
}

TEST_F(WindowTest, ACloseQueryVetoKeepsTheWindowAndThePageSize) {
  Record(1);
  // Values other than zero, because a completed close sets both sizes to 0; finding them unchanged
  // shows that the veto stopped that reset as well.
  prev_->SetDocPageWidth(2099);
  prev_->SetDocPageHeight(2969);
  prev_->OnFormCloseQuery =
      TCloseQueryEvent(nullptr, [](TObject*, bool& canClose) { canClose = false; });
  CreateWindow();
  ShowWindow();
  window_->CloseBtnClick(nullptr);
  // Runs whatever the click has posted, so that the window is not found visible merely because a
  // close is still waiting.
  Application()->ProcessMessages();
  EXPECT_TRUE(window_->Visible());
  EXPECT_EQ(prev_->DocPageWidth(), 2099);
  EXPECT_EQ(prev_->DocPageHeight(), 2969);
}

TEST_F(WindowTest, ClosingClearsTheViewAndResetsThePageSize) {
  Record(1);
  prev_->SetDocPageWidth(2099);
  prev_->SetDocPageHeight(2969);
  std::vector<std::string> closing;
  prev_->OnFormCloseQuery = TCloseQueryEvent(nullptr, [&](TObject* sender, bool&) {
    // A wrong sender is recorded as "?", so the single comparison below checks the order, the
    // number of calls and the sender together.
    closing.push_back(sender == window_ ? "CloseQuery" : "?");
  });
  prev_->OnFormClose = TCloseEvent(nullptr, [&](TObject* sender, TCloseAction&) {
    closing.push_back(sender == window_ ? "Close" : "?");
  });
  CreateWindow();
  ShowWindow();
  // The click carries no sender, yet both events must name the window as theirs.
  window_->CloseBtnClick(nullptr);
  Application()->ProcessMessages();
  EXPECT_EQ(closing, (std::vector<std::string>{"CloseQuery", "Close"}));
  EXPECT_FALSE(window_->Visible());
  EXPECT_FALSE(window_->Shape1->Visible());
  EXPECT_FALSE(window_->Shape2->Visible());
  EXPECT_EQ(window_->Image1->Picture()->Graphic(), nullptr);
  EXPECT_EQ(prev_->DocPageWidth(), 0);
  EXPECT_EQ(prev_->DocPageHeight(), 0);
  // A window the engine did not create stays bound.
  EXPECT_EQ(window_->Prev(), prev_.get());
}

TEST_F(WindowTest, FreeingTheEngineUnbindsTheWindow) {
  Record(1);
  CreateWindow();
  bool destroyed = false;
  prev_->OnFormDestroy = TNotifyEvent(nullptr, [&](TObject*) { destroyed = true; });
  // Destroys the engine while the window is still bound. The window has to drop its pointer here,
  // or freeing it below would reach into a destroyed object.
  prev_.reset();
  EXPECT_EQ(window_->Prev(), nullptr);
  window_->Free();
  window_ = nullptr;
  EXPECT_FALSE(destroyed);
}

TEST_F(WindowTest, FreeingTheWindowTellsTheEngine) {
  Record(1);
  CreateWindow();
  std::vector<TObject*> senders;
  prev_->OnFormDestroy = TNotifyEvent(nullptr, [&](TObject* sender) { senders.push_back(sender); });
  // Kept for the comparison after window_ is cleared; only the address is used, as the object is
  // gone by then.
  TqvPrevForm* window = window_;
  window_->Free();
  window_ = nullptr;
  // Equality with a list of one also fails if the engine is told twice.
  EXPECT_EQ(senders, std::vector<TObject*>{window});
}

}  // namespace
