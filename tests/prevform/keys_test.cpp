// The window's keys do what their buttons do: each case is run twice on a
// fresh window, once clicking the button with the mouse and once pressing the
// key, and the two outcomes must agree, also where the button is disabled or
// a handler vetoes; each case also says whether anything happens at all.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "components/QVPREVFRMFit.h"
#include "platform/forms/application.h"
#include "platform/forms/image.h"
#include "platform/forms/scroll_box.h"
#include "platform/forms/speed_button.h"
#include "tests/prevform/window_commands_fixture.h"

namespace {

// Declared ahead because the two types need each other: KeyCase::arrange takes a KeyTest&, while
// KeyTest derives from WithParamInterface<KeyCase> and so has to come after KeyCase.
class KeyTest;

// One row of the table below. The two runs of a row share nothing but these values and prev_, so
// whatever state a case needs beyond the page count and current page has to be set up by arrange,
// which runs once per run.
struct KeyCase {
  const char* name;
  int pages, page;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  // A pointer to member rather than to a button, because each run gets its own window; Run
  // resolves it against the current window_.
  TSpeedButton* TqvPrevForm::*button;
  // Runs on the shown window before the button or the key.
  std::function<void(KeyTest&)> arrange;
  // True if the outcome differs from the state just before the input. A recorded event alone is
  // enough, which is why the vetoed print and the refused close count as acting.
  bool acts;
};

// gtest finds this by argument-dependent lookup; without it a failing case would be shown as raw
// bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// What the button and the key are compared by. The defaulted comparison covers every field, so a
// field added here tightens all cases at once; Now() fills the fields by position and must keep
// the same order.
struct Outcome {
  int page;
  TRect image;
  TqvPrevZoomType zoom;
  bool visible;
  bool dialogShown;
  std::vector<std::string> events;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

void PrintTo(const Outcome& o, std::ostream* os) {
  *os << "page " << o.page << " image " << o.image.Left << "," << o.image.Top << " "
      << o.image.Width() << "x" << o.image.Height() << " zoom " << int(o.zoom) << " visible "
      << o.visible << " dialog " << o.dialogShown << " events";
  for (const std::string& e : o.events) *os << " " << e;
}

enum class Path { Button, Key };

// Adds the parameter to the fixture that the plain TEST_F tests below also use, hence
// WithParamInterface instead of TestWithParam. The members are public so that the table can name
// them as arrange steps.
class KeyTest : public WindowCommandTest, public testing::WithParamInterface<KeyCase> {
 public:
  Outcome Now() {
    return {prev_->CurrentPage(), BoundsOf(window_->Image1),
            prev_->ZoomType(),    window_->Visible(),
            dialogShown_,         events_};
  }

  // Plays one case from a new window to its outcome. The window, the event list and the dialog
  // flag are reset first, but prev_ is not, so handlers and options that arrange gave it in the
  // first run are still there in the second and are simply set again. An arrange step therefore
  // has to bear being repeated.
  Outcome Run(const KeyCase& c, Path path, Outcome* before = nullptr) {
    if (window_) window_->Free();
    window_ = nullptr;
    events_.clear();
    dialogShown_ = false;
    ShowDocument(c.pages, c.page);
    // Rows with {} hold an empty std::function, and calling that would throw.
    if (c.arrange) c.arrange(*this);
    TraceEvents();
    // Cleared a second time so that events from showing and arranging the window don't count as
    // effects of the input.
    events_.clear();
    // Taken after arrange, so that zooming to the limit, for instance, is part of the starting
    // state and not of the outcome.
    if (before) *before = Now();
    WhenPrintDialogShows([this](QDialog&) { events_.push_back("PrintDialog"); });
    TSpeedButton* button = window_->*c.button;
    if (path == Path::Button) {
      // A hidden button cannot be clicked.
      if (button->Visible()) QTest::mouseClick(button->Widget(), Qt::LeftButton);
    } else {
      // The key goes to the scroll box, not to the button, so the case passes only if the window
      // itself routes it.
      QTest::keyClick(window_->ScrollBox1->Widget(), c.key, c.modifiers);
    }
    // Handles messages still queued by the click or key, so that their effects are in the
    // snapshot.
    Application()->ProcessMessages();
    return Now();
  }

  // Records the call before refusing, so a vetoed print still leaves a trace that both runs must
  // share.
  void Veto() {
    prev_->OnPrintButtonClick = TqvPrintButtonEvent(nullptr, [this](TObject*, bool& canPrint) {
      events_.push_back("PrintButtonClick");
      canPrint = false;
    });
  }
  void RefuseToClose() {
    prev_->OnFormCloseQuery = TCloseQueryEvent(nullptr, [this](TObject*, bool& canClose) {
      events_.push_back("CloseQuery");
      canClose = false;
    });
  }
  // The print button stays disabled while a job runs.
  void PrintUnderWay() { window_->SetButtonEnabled(window_->PrintBtn, false); }
  // Relies on the click handler disabling the button at the limit; if it stopped doing so, this
  // loop would not end.
  void ZoomInToTheLimit() {
    while (window_->ZoomUpBtn->Enabled()) window_->ZoomUpBtnClick(nullptr);
  }
  void ZoomOutToTheLimit() {
    while (window_->ZoomDownBtn->Enabled()) window_->ZoomDownBtnClick(nullptr);
  }
  // Puts the button of option on the tool bar, or takes it off.
  void Offer(TqvPrevBtnOption option, bool offered) {
    TqvPrevBtnOptions options = prev_->BtnOptions();
    if (offered)
      options.Include(option);
    else
      options.Exclude(option);
    prev_->SetBtnOptions(options);
    window_->Hide();
    window_->SetPrev(prev_.get());
    ShowWindow();
  }
  // Binds the arguments of Offer, since an arrange step receives only the fixture.
  void OfferNoPrintButton() { Offer(boPrintBtn, false); }
};

TEST_P(KeyTest, TheKeyDoesWhatItsButtonDoes) {
  const KeyCase& c = GetParam();
  Outcome before{};
  const Outcome clicked = Run(c, Path::Button, &before);
  const Outcome pressed = Run(c, Path::Key);
  EXPECT_EQ(pressed, clicked);
  // Agreement alone would also hold if neither input did anything. For PageDown, before has page 2
  // and pressed page 3, so they differ as acts demands.
  EXPECT_EQ(!(pressed == before), c.acts);
}

const auto kNone = Qt::NoModifier;
// Qt reports keypad plus and minus with the same key codes as the main keys, told apart only by
// this modifier.
const auto kKeypad = Qt::KeypadModifier;

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTest,
    testing::Values(
        KeyCase{"PageDown", 3, 2, Qt::Key_PageDown, kNone, &TqvPrevForm::NextPageBtn, {}, true},
        KeyCase{"PageDownOnTheLastPage",
                3,
                3,
                Qt::Key_PageDown,
                kNone,
                &TqvPrevForm::NextPageBtn,
                {},
                false},
        KeyCase{"PageUp", 3, 2, Qt::Key_PageUp, kNone, &TqvPrevForm::PriorPageBtn, {}, true},
        KeyCase{"PageUpOnTheFirstPage",
                3,
                1,
                Qt::Key_PageUp,
                kNone,
                &TqvPrevForm::PriorPageBtn,
                {},
                false},
        KeyCase{"Home", 3, 3, Qt::Key_Home, kNone, &TqvPrevForm::FirstPageBtn, {}, true},
        KeyCase{
            "HomeOnTheFirstPage", 3, 1, Qt::Key_Home, kNone, &TqvPrevForm::FirstPageBtn, {}, false},
        KeyCase{"End", 3, 1, Qt::Key_End, kNone, &TqvPrevForm::LastPageBtn, {}, true},
        KeyCase{"EndOnTheLastPage", 3, 3, Qt::Key_End, kNone, &TqvPrevForm::LastPageBtn, {}, false},
        KeyCase{"Plus", 1, 1, Qt::Key_Plus, Qt::ShiftModifier, &TqvPrevForm::ZoomUpBtn, {}, true},
        KeyCase{"Equal", 1, 1, Qt::Key_Equal, kNone, &TqvPrevForm::ZoomUpBtn, {}, true},
        KeyCase{"KeypadPlus", 1, 1, Qt::Key_Plus, kKeypad, &TqvPrevForm::ZoomUpBtn, {}, true},
        KeyCase{"PlusAtTheLimit", 1, 1, Qt::Key_Plus, kNone, &TqvPrevForm::ZoomUpBtn,
                &KeyTest::ZoomInToTheLimit, false},
        KeyCase{"Minus", 1, 1, Qt::Key_Minus, kNone, &TqvPrevForm::ZoomDownBtn, {}, true},
        KeyCase{"KeypadMinus", 1, 1, Qt::Key_Minus, kKeypad, &TqvPrevForm::ZoomDownBtn, {}, true},
        KeyCase{"MinusAtTheLimit", 1, 1, Qt::Key_Minus, kNone, &TqvPrevForm::ZoomDownBtn,
                &KeyTest::ZoomOutToTheLimit, false},
        KeyCase{"CtrlP", 2, 2, Qt::Key_P, Qt::ControlModifier, &TqvPrevForm::PrintBtn, {}, true},
        KeyCase{"CtrlPVetoed", 2, 2, Qt::Key_P, Qt::ControlModifier, &TqvPrevForm::PrintBtn,
                &KeyTest::Veto, true},
        KeyCase{"CtrlPWhilePrinting", 2, 2, Qt::Key_P, Qt::ControlModifier, &TqvPrevForm::PrintBtn,
                &KeyTest::PrintUnderWay, false},
        KeyCase{"CtrlPWithoutThePrintButton", 2, 2, Qt::Key_P, Qt::ControlModifier,
                &TqvPrevForm::PrintBtn, &KeyTest::OfferNoPrintButton, false},
        KeyCase{"Escape", 1, 1, Qt::Key_Escape, kNone, &TqvPrevForm::CloseBtn, {}, true},
        KeyCase{"EscapeRefused", 1, 1, Qt::Key_Escape, kNone, &TqvPrevForm::CloseBtn,
                &KeyTest::RefuseToClose, true}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// The test program offers no paging buttons; its keys still page, as far as
// the buttons' enabled states allow.
TEST_F(WindowCommandTest, PagingKeysWorkWithoutTheirButtonsOnTheToolBar) {
  prev_->SetBtnOptions(
      {boPrintBtn, boZoomDownBtn, boZoomUpBtn, boPageWholeBtn, boPageWidthBtn, boCloseBtn});
  ShowDocument(3, 1);
  QWidget* view = window_->ScrollBox1->Widget();
  // Each step starts from the page the previous one left: 1 to 3, held at 3, 2, 1, held at 1, then
  // 2.
  const std::pair<Qt::Key, int> steps[] = {{Qt::Key_End, 3},    {Qt::Key_PageDown, 3},
                                           {Qt::Key_PageUp, 2}, {Qt::Key_Home, 1},
                                           {Qt::Key_PageUp, 1}, {Qt::Key_PageDown, 2}};
  for (const auto& [key, page] : steps) {
    QTest::keyClick(view, key);
    EXPECT_EQ(prev_->CurrentPage(), page) << QTest::toString(key);
  }
}

// An arrow key scrolls as far as a wheel notch, across and down.
TEST_F(WindowCommandTest, ArrowKeysScrollAsAWheelNotch) {
  ShowDocument(1);
  window_->PageWidthBtnClick(nullptr);
  // Zooms past the page width so that there is room to scroll across as well as down: in a box 878
  // wide the picture grows from 848 to 942 and then 1046.
  for (int step = 0; step < 2; ++step) window_->ZoomUpBtnClick(nullptr);
  TControlScrollBar* vert = window_->ScrollBox1->VertScrollBar();
  TControlScrollBar* horz = window_->ScrollBox1->HorzScrollBar();
  QWidget* view = window_->ScrollBox1->Widget();
  // Positions after the key, not distances, so they add up from row to row. 24 is a fifth of a
  // notch of 120; the last Left is already at 0 and stays there.
  const struct {
    Qt::Key key;
    int x, y;
  } steps[] = {{Qt::Key_Down, 0, 24},   {Qt::Key_Down, 0, 48}, {Qt::Key_Up, 0, 24},
               {Qt::Key_Right, 24, 24}, {Qt::Key_Left, 0, 24}, {Qt::Key_Left, 0, 24}};
  for (const auto& step : steps) {
    QTest::keyClick(view, step.key);
    EXPECT_EQ(horz->Position(), step.x) << QTest::toString(step.key);
    EXPECT_EQ(vert->Position(), step.y) << QTest::toString(step.key);
  }
}

// Ctrl with the wheel takes one zoom step per notch, through the zoom
// buttons, so a disabled one stops it; a part of a notch waits for the rest.
TEST_F(WindowCommandTest, CtrlWheelZoomsAsTheZoomButtons) {
  ShowDocument(1);
  // Set by the handler and never reset here, so only the check after the first turn tells
  // anything.
  bool handled = false;
  auto turn = [&](int delta) {
    window_->ScrollBox1MouseWheel(nullptr, {ssCtrl}, delta, {}, handled);
    return window_->Image1->Width();
  };
  const int whole = window_->Image1->Width();
  EXPECT_EQ(turn(120), ZoomedInWidth(whole));
  EXPECT_TRUE(handled);
  EXPECT_EQ(window_->VertScrollBar()->Position(), 0);
  // Half a notch changes nothing yet; the next 60 completes the 120 and takes the step.
  EXPECT_EQ(turn(60), ZoomedInWidth(whole));
  EXPECT_EQ(turn(60), ZoomedInWidth(ZoomedInWidth(whole)));
  // Spelled out as out of in of in because truncation keeps it from being the width one step in:
  // 100 goes to 111 and 123, and back to 110.
  EXPECT_EQ(turn(-120), ZoomedOutWidth(ZoomedInWidth(ZoomedInWidth(whole))));
  window_->SetButtonEnabled(window_->ZoomDownBtn, false);
  const int stopped = window_->Image1->Width();
  // Two whole notches, and neither gets past the disabled button.
  EXPECT_EQ(turn(-240), stopped);
}

}  // namespace
