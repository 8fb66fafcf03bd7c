/*
 * Checks how a form behaves over its life: the order of its events, closing, modal loops,
 * placement, borders and the size of its window frame. Tests drive a form through its own calls,
 * let the event loop run, and then compare the form's properties with those of the Qt widget
 * behind it. Much of that state settles only after events are processed, so the order of Show,
 * processing and checking matters. Application()->MainForm() is shared between tests, so those
 * that create a main form free it again. Tests that depend on a real window frame are skipped when
 * none appears.
 */
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/forms/application.h"
#include "test_form.h"
#include "tests/support/case_name.h"
#include "tests/support/window_frame.h"

using Log = std::vector<std::string>;

// Deferred deletions are sent explicitly, because a plain pass over the pending events may leave
// them queued when no event loop is running. The remaining events are processed afterwards.
static void Drain() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Application()->ProcessMessages();
}

TEST(FormEvents, RunInTheClassLibrarysOrder) {
  Log log;
  // Held by a raw pointer because the test frees the form itself and then looks for "Destroy" in
  // the log. The log is declared first and outlives the form.
  auto* form = new LoggingForm(nullptr, &log);
  form->AfterConstruction();
  // The second call must not fire Create again; the count at the end of the test checks this.
  form->AfterConstruction();
  form->Show();
  Application()->ProcessMessages();
  form->SetBounds(form->Left(), form->Top(), 400, 300);
  Application()->ProcessMessages();
  form->Close();
  form->Free();
  // Seven is one entry each for Create, Show, CanResize, Resize, CloseQuery, Close and Destroy.
  // The assertion also makes the indexing and the three-entry tail below valid.
  ASSERT_GE(log.size(), 7u);
  EXPECT_EQ(log[0], "Create");
  EXPECT_EQ(log[1], "Show");
  const auto canResize = std::find(log.begin(), log.end(), "CanResize");
  ASSERT_NE(canResize, log.end());
  EXPECT_EQ(*(canResize + 1), "Resize");
  const Log tail(log.end() - 3, log.end());
  EXPECT_EQ(tail, (Log{"CloseQuery", "Close", "Destroy"}));
  EXPECT_EQ(std::count(log.begin(), log.end(), "Create"), 1);
}

TEST(FormEvents, RefusedResizeKeepsTheSize) {
  Log log;
  TOwned<LoggingForm> form(new LoggingForm(nullptr, &log));
  form->SetBounds(0, 0, 300, 200);
  // Refusal concerns only the size. The next call asks for a move and a resize together: the width
  // stays 300 and the height 200, while Left still becomes 10.
  form->allowResize = false;
  form->SetBounds(10, 20, 500, 400);
  EXPECT_EQ(form->Width(), 300);
  EXPECT_EQ(form->Height(), 200);
  EXPECT_EQ(form->Left(), 10);
}

// What a form should look like after Close and a drained event queue. visibleAfter is checked only
// when the form still exists.
struct CloseCase {
  TCloseAction action;
  bool canClose;
  bool visibleAfter;
  bool freedAfter;
};

// Indexed by the TCloseAction value, so the names must stay in the order of the enumeration.
constexpr const char* kCloseActionNames[] = {"caNone", "caHide", "caFree", "caMinimize"};

class FormClose : public testing::TestWithParam<CloseCase> {};

TEST_P(FormClose, FollowsTheChosenAction) {
  const CloseCase& c = GetParam();
  Log log;
  // An owning pointer would free the form a second time in the caFree case, so the test holds it
  // raw and frees it only if it survived.
  auto* form = new LoggingForm(nullptr, &log);
  bool freed = false;
  // The flag lives in the test, so the outcome can be read without touching a form that may
  // already be deleted.
  form->OnDestroy = TNotifyEvent(nullptr, [&freed](TObject*) { freed = true; });
  form->closeAction = c.action;
  form->canClose = c.canClose;
  form->Show();
  form->Close();
  EXPECT_FALSE(freed) << "caFree frees only once back in the event loop";
  Drain();
  EXPECT_EQ(freed, c.freedAfter);
  if (!freed) {
    EXPECT_EQ(form->Visible(), c.visibleAfter);
    form->Free();
  }
}

// The last case refuses the close query: although the action is caHide, the form stays visible, so
// the action is not applied.
INSTANTIATE_TEST_SUITE_P(Actions, FormClose,
                         testing::Values(CloseCase{caNone, true, true, false},
                                         CloseCase{caHide, true, false, false},
                                         CloseCase{caFree, true, false, true},
                                         CloseCase{caHide, false, true, false}),
                         [](const auto& info) {
                           return CaseName(kCloseActionNames[info.param.action],
                                           info.param.canClose ? "allowed" : "refused");
                         });

TEST(FormModal, ModalResultEndsShowModal) {
  Log log;
  TOwned<LoggingForm> form(new LoggingForm(nullptr, &log));
  // ShowModal blocks until the dialog ends, so the checks are queued beforehand and run from
  // inside its loop.
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(form->Visible());
    EXPECT_TRUE(form->Modal());
    form->SetModalResult(mrOk);
  });
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_FALSE(form->Visible());
  EXPECT_FALSE(form->Modal());
  EXPECT_EQ(Log(log.end() - 2, log.end()), (Log{"CloseQuery", "Close"}));
}

TEST(FormModal, CloseGivesCancelAndCaNoneKeepsTheLoopRunning) {
  Log log;
  TOwned<LoggingForm> form(new LoggingForm(nullptr, &log));
  form->closeAction = caNone;
  int attempts = 0;
  // Each attempt queues the next one, so the second runs in a later turn of the modal loop. The
  // first Close meets caNone and the loop goes on; the second meets caHide and ends it with
  // mrCancel. The function object is captured by reference and must outlive ShowModal.
  std::function<void()> attempt = [&] {
    ++attempts;
    if (attempts == 2) form->closeAction = caHide;
    form->Close();
    if (attempts < 2) QTimer::singleShot(0, attempt);
  };
  QTimer::singleShot(0, attempt);
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_EQ(attempts, 2);
}

TEST(FormModal, AVisibleFormCannotBeMadeModal) {
  TOwned<TForm> form(new TForm(nullptr));
  form->Show();
  EXPECT_THROW(form->ShowModal(), EInvalidOperation);
}

TEST(FormPosition, ScreenCenterAndMainFormCenter) {
  TForm* mainForm = nullptr;
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Created directly and not through CreateForm, so it does not become the main form; the
  // assertion on MainForm below relies on this.
  TOwned<TForm> other(new TForm(nullptr));
  other->SetBounds(0, 0, 200, 100);
  other->SetPosition(poScreenCenter);
  other->Show();
  // On a screen of 800 by 600 at the origin, for example, this gives 300 for Left and (600 - 100)
  // / 2 = 250 for Top.
  EXPECT_EQ(other->Left(), screen.x() + (screen.width() - 200) / 2);
  EXPECT_EQ(other->Top(), screen.y() + (screen.height() - 100) / 2);

  Application()->CreateForm(mainForm);  // the first created: the main form
  ASSERT_EQ(Application()->MainForm(), mainForm);
  mainForm->SetBounds(100, 50, 401, 300);
  TOwned<TForm> centred(new TForm(nullptr));
  centred->SetBounds(0, 0, 200, 100);
  centred->SetPosition(poMainFormCenter);
  centred->Show();
  // The odd width shows the rounding: (401 - 200) / 2 is 100 in integer division, so Left is 200.
  // Top is 50 + 100 = 150.
  EXPECT_EQ(centred->Left(), 100 + (401 - 200) / 2);
  EXPECT_EQ(centred->Top(), 50 + (300 - 100) / 2);
  // Freeing the main form clears the application's pointer, which lets a later test make its own
  // first form the main one.
  mainForm->Free();
  EXPECT_EQ(Application()->MainForm(), nullptr);
}

// Every flag in `present` must be set and none in `absent` may be. Flags in neither set are not
// checked, and an empty set passes by itself.
struct FlagsCase {
  TFormBorderStyle style;
  TBorderIcons icons;
  Qt::WindowFlags present;
  Qt::WindowFlags absent;
};

// Indexed by the TFormBorderStyle value, so the order must follow the enumeration.
constexpr const char* kBorderStyleNames[] = {"bsNone",   "bsSingle",     "bsSizeable",
                                             "bsDialog", "bsToolWindow", "bsSizeToolWin"};

class FormFlags : public testing::TestWithParam<FlagsCase> {};

TEST_P(FormFlags, BorderIconsAndStyleBecomeWindowFlags) {
  const FlagsCase& c = GetParam();
  const Qt::WindowFlags flags = WindowFlagsFor(c.style, c.icons, fsNormal);
  EXPECT_EQ(flags & c.present, c.present);
  EXPECT_EQ(flags & c.absent, Qt::WindowFlags());
}

// The cases show how icons and style combine. Without biSystemMenu the minimise icon has no
// effect, and a dialog drops the minimise and maximise buttons even when both icons are asked for.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormFlags,
    testing::Values(FlagsCase{bsSizeable,
                              {biSystemMenu},
                              Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint,
                              Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint},
                    FlagsCase{bsSizeable,
                              {biSystemMenu, biMinimize, biMaximize},
                              Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint,
                              {}},
                    FlagsCase{bsSizeable,
                              {biMinimize, biMaximize},
                              {},
                              Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint},
                    FlagsCase{bsDialog,
                              {biSystemMenu, biMinimize, biMaximize},
                              Qt::WindowCloseButtonHint,
                              Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint},
                    FlagsCase{
                        bsNone, {biSystemMenu}, Qt::FramelessWindowHint, Qt::WindowTitleHint}),
    [](const auto& info) {
      return CaseName(kBorderStyleNames[info.param.style],
                      info.param.icons.Contains(biSystemMenu) ? "menu" : "no_menu",
                      info.param.icons.Contains(biMinimize) ? "min_max" : "");
    });

TEST(FormBorder, OnlySizeableStylesLetTheUserResize) {
  TOwned<TForm> form(new TForm(nullptr));
  form->SetBounds(0, 0, 300, 200);
  form->SetBorderStyle(bsSingle);
  // Equal minimum and maximum sizes are how Qt fixes a window's size. SetBounds in code must still
  // work, so both limits have to move with it, as the next check shows.
  EXPECT_EQ(form->Widget()->minimumSize(), form->Widget()->maximumSize());
  form->SetBounds(0, 0, 320, 210);
  EXPECT_EQ(form->Widget()->minimumSize(), QSize(320, 210));
  form->SetBorderStyle(bsSizeable);
  EXPECT_NE(form->Widget()->minimumSize(), form->Widget()->maximumSize());
}

class MoveRefusingForm : public TForm {
 public:
  using TForm::TForm;
  int refused = 0;

 protected:
  void WMSysCommand(TWMSysCommand& message) override {
    // The low four bits of a system command are used by the system itself and must be masked off
    // before comparing: 0xF012 & 0xFFF0 gives 0xF010, which is SC_MOVE.
    if ((message.CmdType & 0xFFF0) == SC_MOVE) {
      ++refused;
      message.Result = 0;
      // Returning without calling the base method is what refuses the move; other commands fall
      // through to TForm.
      return;
    }
    TForm::WMSysCommand(message);
  }
};

TEST(FormSystemCommand, AnOverrideCanRefuseMovingAndPassOthersOn) {
  TOwned<MoveRefusingForm> form(new MoveRefusingForm(nullptr));
  form->SetBounds(10, 10, 300, 200);
  form->Show();
  form->SystemCommand(SC_MOVE);
  EXPECT_EQ(form->refused, 1);
  form->SystemCommand(SC_MAXIMIZE);
  EXPECT_EQ(form->WindowState(), wsMaximized);
}

TEST(FormShowing, HookRunsForShowAndHide) {
  struct Hooked : TForm {
    using TForm::TForm;
    std::vector<bool> seen;
    void CMShowingChanged(TMessage& message) override {
      // The base method runs first, so the visibility recorded afterwards is the new one: true for
      // Show and false for Hide.
      TForm::CMShowingChanged(message);
      seen.push_back(Widget()->isVisible());
    }
  };
  TOwned<Hooked> form(new Hooked(nullptr));
  form->Show();
  form->Hide();
  EXPECT_EQ(form->seen, (std::vector<bool>{true, false}));
}

TEST(FormCaption, IsTheWindowTitleAlsoWhileShown) {
  TOwned<TForm> form(new TForm(nullptr));
  form->SetCaption("Form1");
  EXPECT_EQ(form->Widget()->windowTitle(), "Form1");
  form->Show();
  Application()->ProcessMessages();
  form->SetCaption("印刷プレビュー");
  // The native window exists only once the widget has been shown, so the handle is checked before
  // its title is read.
  ASSERT_NE(form->Widget()->windowHandle(), nullptr);
  EXPECT_EQ(form->Widget()->windowHandle()->title(), QString::fromUtf8("印刷プレビュー"));
}

// A position rule keeps the whole window on the work area of its screen,
// shrinking it when it is larger; designed bounds stay as they are.
struct PlacementCase {
  const char* name;
  TPosition position;
  // The main form for poMainFormCenter: at the top-left corner of the screen.
  bool mainFormInCorner;
  QSize size;
};

class FormPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(FormPlacement, LandsInsideTheWorkArea) {
  const PlacementCase& c = GetParam();
  const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
  TForm* mainForm = nullptr;
  if (c.mainFormInCorner) {
    Application()->CreateForm(mainForm);
    ASSERT_EQ(Application()->MainForm(), mainForm);
    // Centring a form of 500 by 400 on this small one would put it (326 - 500) / 2 = -87 pixels
    // from the left edge of the work area, so the rule has to push it back in.
    mainForm->SetBounds(workArea.x(), workArea.y(), 326, 105);
  }
  {
    TOwned<TForm> form(new TForm(nullptr));
    // Starts partly off the screen, so a position rule that did nothing would fail the checks.
    form->SetBounds(-300, -200, c.size.width(), c.size.height());
    form->SetPosition(c.position);
    form->Show();
    Application()->ProcessMessages();
    const QRect bounds(form->Left(), form->Top(), form->Width(), form->Height());
    EXPECT_TRUE(workArea.contains(bounds)) << c.name;
    EXPECT_TRUE(workArea.contains(form->Widget()->frameGeometry())) << c.name;
  }
  // The inner block has already freed the placed form, so the main form goes last.
  if (mainForm) mainForm->Free();
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FormPlacement,
    testing::Values(
        PlacementCase{"ScreenCenterLargerThanTheScreen", poScreenCenter, false, QSize(1000, 800)},
        PlacementCase{"MainFormCenterNearTheCorner", poMainFormCenter, true, QSize(500, 400)},
        PlacementCase{"MainFormCenterLargerThanTheScreen", poMainFormCenter, true, QSize(853, 682)},
        PlacementCase{"DefaultLargerThanTheScreen", poDefault, false, QSize(1000, 800)}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

TEST(FormPlacement, DesignedBoundsStayAsTheyAre) {
  TOwned<TForm> form(new TForm(nullptr));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Qt's right() is x + width - 1, so on a screen 800 wide at the origin Left is 699 and most of
  // the 1000 pixels lie outside. No position rule is set, so the bounds must not be corrected.
  const TRect designed = Bounds(screen.right() - 100, screen.bottom() - 100, 1000, 800);
  form->SetBounds(designed.Left, designed.Top, designed.Width(), designed.Height());
  form->Show();
  Application()->ProcessMessages();
  EXPECT_EQ(form->BoundsRect(), designed);
}

TEST(FormMinimumSize, IsToldToTheWindowSystemAndSurvivesAStyleChange) {
  TOwned<TForm> form(new TForm(nullptr));
  form->SetBounds(0, 0, 500, 400);
  form->SetMinimumSize(350, 350);
  // A fixed-size style overwrites the widget's size limits, so going back to a sizeable one has to
  // restore the minimum set before.
  form->SetBorderStyle(bsSingle);
  form->SetBorderStyle(bsSizeable);
  form->Show();
  Application()->ProcessMessages();
  // The form's minimum covers the whole window but Qt's covers only the client area, so the frame
  // is added back. With a frame of 2 by 24 pixels the widget's minimum would be 348 by 326.
  const QSize frame = form->Widget()->frameGeometry().size() - form->Widget()->size();
  EXPECT_EQ(form->Widget()->minimumSize() + frame, QSize(350, 350));
}

TEST(FormFrame, AClientSizeStaysTheClientsThroughPlacingAndFraming) {
  TOwned<TForm> form(new TForm(nullptr));
  form->SetClientWidth(326);
  form->SetClientHeight(105);
  form->SetPosition(poScreenCenter);
  form->Show();
  Application()->ProcessMessages();
  // The size was given for the client area, so the frame is added around it: the widget keeps 326
  // by 105, while Width and Height report the outer size.
  EXPECT_EQ(form->Widget()->size(), QSize(326, 105));
  EXPECT_EQ(QSize(form->Width(), form->Height()), form->Widget()->frameGeometry().size());
}

TEST(FormFrame, WidthAndHeightAreTheWholeFramedWindow) {
  TOwned<TForm> form(new TForm(nullptr));
  form->SetBounds(40, 40, 500, 400);
  form->SetCaption("Form1");
  form->Show();
  if (!WaitForWindowFrame(form->Widget())) GTEST_SKIP() << kNeedsWindowManager;
  // The frame can appear before its geometry has settled, so the test waits a little longer before
  // measuring.
  QTest::qWait(200);
  const QRect frame = form->Widget()->frameGeometry();
  EXPECT_EQ(frame.size(), QSize(500, 400));
  EXPECT_EQ(form->Width(), 500);
  EXPECT_EQ(form->Height(), 400);
  EXPECT_EQ(form->ClientWidth(), form->Widget()->width());
  // Strictly less, since the title bar takes part of the 400 pixels of the whole window.
  EXPECT_LT(form->ClientHeight(), 400);
}

TEST(FormFrame, AWindowManagersMaximisingStaysAndRestoresTheBounds) {
  TOwned<TForm> form(new TForm(nullptr));
  form->SetBounds(120, 100, 500, 400);
  form->SetCaption("Form1");
  form->Show();
  if (!WaitForWindowFrame(form->Widget())) GTEST_SKIP() << kNeedsWindowManager;
  QTest::qWait(200);
  QWindow* window = form->Widget()->windowHandle();
  // Changes the state on the native window and not through the form, so the form has to learn of
  // it from the window's events, as when a user maximises it.
  window->setWindowStates(Qt::WindowMaximized);
  QTest::qWait(500);
  EXPECT_EQ(form->WindowState(), wsMaximized);
  EXPECT_EQ(form->Widget()->frameGeometry(), QGuiApplication::primaryScreen()->availableGeometry());
  window->setWindowStates(Qt::WindowNoState);
  QTest::qWait(500);
  EXPECT_EQ(form->WindowState(), wsNormal);
  // Restoring must give back the outer bounds from before, not a client size enlarged or shifted
  // by the frame.
  EXPECT_EQ(form->Widget()->frameGeometry(), QRect(120, 100, 500, 400));
  EXPECT_EQ(form->BoundsRect(), Bounds(120, 100, 500, 400));
}

TEST(FormFrame, AWindowShownMaximisedFillsTheWorkArea) {
  TOwned<TForm> form(new TForm(nullptr));
  form->SetBounds(120, 100, 500, 400);
  form->SetCaption("Form1");
  // Set before Show, so the window has to come up maximised without first being shown at its
  // normal bounds.
  form->SetWindowState(wsMaximized);
  form->Show();
  if (!WaitForWindowFrame(form->Widget())) GTEST_SKIP() << kNeedsWindowManager;
  QTest::qWait(500);
  EXPECT_EQ(form->WindowState(), wsMaximized);
  EXPECT_EQ(form->Widget()->frameGeometry(), QGuiApplication::primaryScreen()->availableGeometry());
}

TEST(FormFrame, AWindowShownAgainWithoutABorderKeepsItsSize) {
  TOwned<TForm> form(new TForm(nullptr));
  form->SetBounds(120, 100, 500, 400);
  form->SetCaption("Form1");
  form->Show();
  if (!WaitForWindowFrame(form->Widget())) GTEST_SKIP() << kNeedsWindowManager;
  QTest::qWait(200);
  form->Hide();
  // Changed while hidden, so the next Show brings up a window without a frame. The outer bounds
  // must stay 500 by 400 instead of shrinking to the former client size.
  form->SetBorderStyle(bsNone);
  form->Show();
  QTest::qWait(300);
  EXPECT_EQ(form->Widget()->frameGeometry(), QRect(120, 100, 500, 400));
  EXPECT_EQ(form->BoundsRect(), Bounds(120, 100, 500, 400));
}
