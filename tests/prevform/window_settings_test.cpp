// The window as the engine's settings and the window system shape it: its
// title, the settings applied while it is hidden, the first fit by the
// stored zoom type, the status bar's second panel, the themed buttons'
// stacking, its size limit, its place on the screen, moving it and the
// cursor a print leaves.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <functional>

#include "platform/forms/application.h"
#include "platform/forms/image.h"
#include "platform/forms/scroll_box.h"
#include "platform/forms/speed_button.h"
#include "platform/forms/status_bar.h"
#include "tests/prevform/window_commands_fixture.h"

namespace {

using WindowSettingsTest = PreviewWindowTest;

TEST_F(WindowSettingsTest, TheTitleIsTheWindowTitleFromBindingOn) {
  prev_->SetTitle("");
  CreateWindow();
  EXPECT_EQ(window_->Widget()->windowTitle(), QString::fromUtf8("印刷プレビュー"));
  Record(1);
  prev_->SetTitle("請求書");
  ShowWindow();
  // Qt creates the native window only when the widget is first shown, so the earlier check reads
  // the widget's title and this one the native window's. The title set after the window was
  // created has reached it by then.
  ASSERT_NE(window_->Widget()->windowHandle(), nullptr);
  EXPECT_EQ(window_->Widget()->windowHandle()->title(), QString::fromUtf8("請求書"));
}

// One engine setting and the check that it reached the window. The set function runs before the
// window exists and applied reads it while it is still hidden, so the setting must arrive through
// creation alone.
struct SettingCase {
  const char* name;
  std::function<void(TqvPrev&)> set;
  std::function<bool(TqvPrevForm&)> applied;
};

class AppliedSetting : public PreviewWindowTest, public testing::WithParamInterface<SettingCase> {};

TEST_P(AppliedSetting, ReachesTheWindowWhenItIsBound) {
  GetParam().set(*prev_);
  CreateWindow();
  EXPECT_TRUE(GetParam().applied(*window_));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, AppliedSetting,
    testing::Values(SettingCase{"BorderIcons",
                                [](TqvPrev& p) {
                                  p.SetFormBorderIcons({biSystemMenu, biHelp});
                                },
                                [](TqvPrevForm& w) {
                                  // Checks the widget's flags besides the form's property: a set
                                  // without the maximize icon must also take that button from the
                                  // native caption.
                                  return w.BorderIcons() == TBorderIcons{biSystemMenu, biHelp} &&
                                         (w.Widget()->windowFlags() &
                                          Qt::WindowMaximizeButtonHint) == 0;
                                }},
                    SettingCase{"Maximized", [](TqvPrev& p) { p.SetFormWindowState(fwMaximized); },
                                [](TqvPrevForm& w) { return w.WindowState() == wsMaximized; }},
                    SettingCase{"Minimized", [](TqvPrev& p) { p.SetFormWindowState(fwMinimized); },
                                [](TqvPrevForm& w) { return w.WindowState() == wsMinimized; }},
                    SettingCase{"FormColor", [](TqvPrev& p) { p.SetFormColor(clInfoBk); },
                                [](TqvPrevForm& w) { return w.ScrollBox1->Color() == clInfoBk; }},
                    SettingCase{"FormPosition",
                                [](TqvPrev& p) { p.SetFormPosition(poScreenCenter); },
                                [](TqvPrevForm& w) { return w.Position() == poScreenCenter; }},
                    SettingCase{"NoPositionWhenMaximized",
                                [](TqvPrev& p) {
                                  // Maximizing wins over the position: although the position is
                                  // set first, the window keeps poDefault, the value its resource
                                  // gives it.
                                  p.SetFormPosition(poScreenCenter);
                                  p.SetFormWindowState(fwMaximized);
                                },
                                [](TqvPrevForm& w) { return w.Position() == poDefault; }}),
    [](const testing::TestParamInfo<SettingCase>& info) { return std::string(info.param.name); });

struct FirstFitCase {
  const char* name;
  TqvPrevZoomType stored;
  // The zoom type after the first showing. A stored ztOther does not survive it: the page is
  // fitted whole and the type becomes ztWholePage.
  TqvPrevZoomType after;
  bool byWidth;
};

class FirstFit : public PreviewWindowTest, public testing::WithParamInterface<FirstFitCase> {};

TEST_P(FirstFit, FollowsTheStoredZoomType) {
  // Has to be stored before the window shows, since the first showing already fits the page by it.
  prev_->SetZoomType(GetParam().stored);
  Record(1);
  CreateWindow();
  ShowWindow();
  EXPECT_EQ(prev_->ZoomType(), GetParam().after);
  if (GetParam().byWidth) {
    EXPECT_EQ(BoundsOf(window_->Image1).Left, 15);
    EXPECT_EQ(BoundsOf(window_->Image1).Top, 15);
    EXPECT_EQ(window_->Image1->Width(), window_->ScrollBox1->ClientWidth() - 30);
  } else {
    // The whole-page fit of an A4 page in the 878 x 441 box: 411 high between margins of 15, 290
    // wide and centred.
    EXPECT_EQ(BoundsOf(window_->Image1), Bounds(294, 15, 290, 411));
  }
}

INSTANTIATE_TEST_SUITE_P(ZoomTypes, FirstFit,
                         testing::Values(FirstFitCase{"PageWidth", ztPageWidth, ztPageWidth, true},
                                         FirstFitCase{"WholePage", ztWholePage, ztWholePage, false},
                                         FirstFitCase{"Other", ztOther, ztWholePage, false}),
                         [](const testing::TestParamInfo<FirstFitCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(WindowSettingsTest, StatusBarTextFillsTheSecondPanelAndEmptyLeavesIt) {
  prev_->SetStatusBarText("準備完了");
  Record(1);
  CreateWindow();
  ShowWindow();
  EXPECT_EQ(window_->StatusBar->Panels()->Items(1)->Text(), "準備完了");
  prev_->SetStatusBarText("");
  window_->DisplayPage();
  EXPECT_EQ(window_->StatusBar->Panels()->Items(1)->Text(), "準備完了");
}

// The position of a button's widget among the tool bar's children: the last
// one is drawn on top.
int StackIndex(const TSpeedButton* button) {
  // Qt keeps sibling widgets in stacking order in this list: raising a widget moves it to the end
  // and lowering it moves it to index 0.
  return int(button->Widget()->parentWidget()->children().indexOf(button->Widget()));
}

TEST_F(WindowSettingsTest, ThemedButtonsKeepTheEnabledOnesOnTop) {
  ThemeServices()->SetThemesEnabled(true);
  Record(1);
  CreateWindow();
  ShowWindow();
  // The highest index in the tool bar's list. Restacking changes the order but not the number of
  // children, so it stays valid for the whole test.
  const int last = int(window_->PrintBtn->Widget()->parentWidget()->children().size()) - 1;
  window_->SetButtonEnabled(window_->ZoomUpBtn, false);
  EXPECT_EQ(StackIndex(window_->ZoomUpBtn), 0);
  window_->SetButtonEnabled(window_->ZoomUpBtn, true);
  EXPECT_EQ(StackIndex(window_->ZoomUpBtn), last);
  ThemeServices()->SetThemesEnabled(false);
  // With themes off, disabling leaves the button at the top position that the themed enabling gave
  // it.
  window_->SetButtonEnabled(window_->ZoomUpBtn, false);
  EXPECT_EQ(StackIndex(window_->ZoomUpBtn), last) << "without themes nothing overlaps";
}

// A page jump restacks the themed buttons whose state it changes: the
// disabled ones go to the back, the enabled ones come to the front in the
// order they are set.
TEST_F(WindowSettingsTest, APageJumpRestacksTheButtonsItEnablesOrDisables) {
  ThemeServices()->SetThemesEnabled(true);
  Record(3);
  CreateWindow();
  ShowWindow();
  const int last = int(window_->PrintBtn->Widget()->parentWidget()->children().size()) - 1;
  // Page 1 disables FirstPageBtn and then PriorPageBtn. Each goes to index 0 and pushes the one
  // before it up, so the button set last is the lowest.
  EXPECT_EQ(StackIndex(window_->PriorPageBtn), 0);
  EXPECT_EQ(StackIndex(window_->FirstPageBtn), 1);
  EXPECT_EQ(StackIndex(window_->LastPageBtn), last);
  // FirstPageBtn and PriorPageBtn come to the front in that order, then NextPageBtn and
  // LastPageBtn go to the back. ZoomUpBtn keeps its state and is not restacked; it ends just below
  // the two raised buttons.
  prev_->ShowPage(3);
  EXPECT_EQ(StackIndex(window_->LastPageBtn), 0);
  EXPECT_EQ(StackIndex(window_->NextPageBtn), 1);
  EXPECT_EQ(StackIndex(window_->PriorPageBtn), last);
  EXPECT_EQ(StackIndex(window_->FirstPageBtn), last - 1);
  EXPECT_EQ(StackIndex(window_->ZoomUpBtn), last - 2);
  // Only NextPageBtn and LastPageBtn change state here. They are raised above PriorPageBtn, which
  // was already enabled and so drops from the top to last - 2 without being touched.
  prev_->ShowPage(2);
  EXPECT_EQ(StackIndex(window_->LastPageBtn), last);
  EXPECT_EQ(StackIndex(window_->NextPageBtn), last - 1);
  EXPECT_EQ(StackIndex(window_->PriorPageBtn), last - 2);
}

TEST_F(WindowSettingsTest, TheSizeLimitIsToldToTheWindowSystem) {
  CreateWindow();
  ShowWindow();
  // Qt's minimum size leaves out the frame while the limit of 350 x 350 includes it. With a frame
  // 8 pixels wide in all, the widget's own minimum would be 342. The window must be showing,
  // because the frame is not known before.
  const QSize frame = window_->Widget()->frameGeometry().size() - window_->Widget()->size();
  EXPECT_EQ(window_->Widget()->minimumSize() + frame, QSize(350, 350));
}

TEST_F(WindowSettingsTest, ANewEngineOpensTwoThirdsOfTheScreen) {
  // Replaces the fixture's engine to get the default size, and does so before recording and
  // creating the window so that both use the new one.
  prev_.reset(new TqvPrev(nullptr));
  // Multiplies before dividing, in whole numbers: a screen 1366 wide gives 2732 / 3 = 910.
  EXPECT_EQ(prev_->FormWidth(), Screen()->Width() * 2 / 3);
  EXPECT_EQ(prev_->FormHeight(), Screen()->Height() * 2 / 3);
  Record(1);
  CreateWindow();
  ShowWindow();
  EXPECT_EQ(window_->Width(), Screen()->Width() * 2 / 3);
  EXPECT_EQ(window_->Height(), Screen()->Height() * 2 / 3);
  // The form's width and height count the frame, so they are compared with the frame's geometry
  // and not with the widget's inner size.
  EXPECT_EQ(window_->Widget()->frameGeometry().size(),
            QSize(Screen()->Width() * 2 / 3, Screen()->Height() * 2 / 3));
}

// The test form's window settings, centred on a main form at the top-left
// corner of a screen smaller than the window.
TEST_F(WindowSettingsTest, TheTestFormsPreviewOpensOnTheWorkArea) {
  TForm* mainForm = nullptr;
  // The first form created through the application becomes its main form, so this must come before
  // the preview window is made.
  Application()->CreateForm(mainForm);
  ASSERT_EQ(Application()->MainForm(), mainForm);
  const TRect workArea = Screen()->WorkArea();
  mainForm->SetBounds(workArea.Left, workArea.Top, 326, 105);
  prev_->SetFormWidth(853);
  prev_->SetFormHeight(682);
  prev_->SetFormPosition(poMainFormCenter);
  Record(1);
  CreateWindow();
  ShowWindow();
  const QRect area(workArea.Left, workArea.Top, workArea.Width(), workArea.Height());
  // Centring alone would put the window outside: relative to the work area its left would be (326
  // - 853) / 2, about -263, and its top (105 - 682) / 2, about -288. The whole frame, caption
  // included, must have been brought back inside.
  EXPECT_TRUE(area.contains(window_->Widget()->frameGeometry()));
  EXPECT_TRUE(window_->StatusBar->Showing());
  // The preview goes before the main form it was centred on, and the pointer is cleared so that
  // nothing later uses the freed window.
  window_->Free();
  window_ = nullptr;
  mainForm->Free();
}

// A move the window system reports, as when the user drags the caption.
void MoveByTheWindowSystem(TqvPrevForm* window, QPoint to) {
  // Goes through the native window instead of the form's SetBounds, so that the form learns of the
  // move from an event. Processing the messages delivers it before the caller looks at the
  // position.
  window->Widget()->windowHandle()->setFramePosition(to);
  Application()->ProcessMessages();
}

struct MoveCase {
  const char* name;
  bool canMove;
  bool moved;
};

class Moving : public PreviewWindowTest, public testing::WithParamInterface<MoveCase> {};

TEST_P(Moving, FollowsFormCanMove) {
  prev_->SetFormCanMove(GetParam().canMove);
  Record(1);
  CreateWindow();
  ShowWindow();
  const QPoint before = window_->Widget()->frameGeometry().topLeft();
  const QPoint to = before + QPoint(60, 40);
  MoveByTheWindowSystem(window_, to);
  const QPoint expected = GetParam().moved ? to : before;
  EXPECT_EQ(window_->Widget()->frameGeometry().topLeft(), expected);
  // The form's own coordinates must agree with the widget's. After a refused move both are back at
  // the old place, and after an allowed one both are 60 right and 40 down.
  EXPECT_EQ(QPoint(window_->Left(), window_->Top()), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Moving,
                         testing::Values(MoveCase{"Allowed", true, true},
                                         MoveCase{"Refused", false, false}),
                         [](const testing::TestParamInfo<MoveCase>& info) {
                           return std::string(info.param.name);
                         });

using PrintCursorTest = WindowCommandTest;

// The engine restores the cursor it found when it was made; the print button
// ends with the default cursor whatever that was.
TEST_F(PrintCursorTest, APrintFromTheWindowEndsWithTheDefaultCursor) {
  // Set before the new engine is made, because that is when the engine notes the cursor. An arrow
  // differs from crDefault, so a cursor merely restored by the engine would fail the last check.
  Screen()->SetCursor(crArrow);
  prev_.reset(new TqvPrev(nullptr));
  ShowDocument(1);
  ASSERT_EQ(Screen()->Cursor(), crArrow);
  AcceptPrintDialog();
  window_->PrintBtnClick(window_->PrintBtn);
  // Without this, a print dialog that did not open could go unnoticed and the cursor check would
  // say nothing about printing.
  ASSERT_TRUE(dialogShown_);
  EXPECT_EQ(Screen()->Cursor(), crDefault);
}

}  // namespace
