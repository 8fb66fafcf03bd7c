#include <gtest/gtest.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "platform/forms/application.h"
#include "test_form.h"
#include "tests/support/case_name.h"

using Log = std::vector<std::string>;

static void Drain() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Application()->ProcessMessages();
}

TEST(FormEvents, RunInTheClassLibrarysOrder) {
  Log log;
  auto* form = new LoggingForm(nullptr, &log);
  form->AfterConstruction();
  form->AfterConstruction();
  form->Show();
  Application()->ProcessMessages();
  form->SetBounds(form->Left(), form->Top(), 400, 300);
  Application()->ProcessMessages();
  form->Close();
  form->Free();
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
  form->allowResize = false;
  form->SetBounds(10, 20, 500, 400);
  EXPECT_EQ(form->Width(), 300);
  EXPECT_EQ(form->Height(), 200);
  EXPECT_EQ(form->Left(), 10);
}

struct CloseCase {
  TCloseAction action;
  bool canClose;
  bool visibleAfter;
  bool freedAfter;
};

constexpr const char* kCloseActionNames[] = {"caNone", "caHide", "caFree", "caMinimize"};

class FormClose : public testing::TestWithParam<CloseCase> {};

TEST_P(FormClose, FollowsTheChosenAction) {
  const CloseCase& c = GetParam();
  Log log;
  auto* form = new LoggingForm(nullptr, &log);
  bool freed = false;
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
  TOwned<TForm> other(new TForm(nullptr));
  other->SetBounds(0, 0, 200, 100);
  other->SetPosition(poScreenCenter);
  other->Show();
  EXPECT_EQ(other->Left(), screen.x() + (screen.width() - 200) / 2);
  EXPECT_EQ(other->Top(), screen.y() + (screen.height() - 100) / 2);

  Application()->CreateForm(mainForm);  // the first created: the main form
  ASSERT_EQ(Application()->MainForm(), mainForm);
  mainForm->SetBounds(100, 50, 401, 300);
  TOwned<TForm> centred(new TForm(nullptr));
  centred->SetBounds(0, 0, 200, 100);
  centred->SetPosition(poMainFormCenter);
  centred->Show();
  EXPECT_EQ(centred->Left(), 100 + (401 - 200) / 2);
  EXPECT_EQ(centred->Top(), 50 + (300 - 100) / 2);
  mainForm->Free();
  EXPECT_EQ(Application()->MainForm(), nullptr);
}

struct FlagsCase {
  TFormBorderStyle style;
  TBorderIcons icons;
  Qt::WindowFlags present;
  Qt::WindowFlags absent;
};

constexpr const char* kBorderStyleNames[] = {"bsNone",   "bsSingle",     "bsSizeable",
                                             "bsDialog", "bsToolWindow", "bsSizeToolWin"};

class FormFlags : public testing::TestWithParam<FlagsCase> {};

TEST_P(FormFlags, BorderIconsAndStyleBecomeWindowFlags) {
  const FlagsCase& c = GetParam();
  const Qt::WindowFlags flags = WindowFlagsFor(c.style, c.icons, fsNormal);
  EXPECT_EQ(flags & c.present, c.present);
  EXPECT_EQ(flags & c.absent, Qt::WindowFlags());
}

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
    if ((message.CmdType & 0xFFF0) == SC_MOVE) {
      ++refused;
      message.Result = 0;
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
      TForm::CMShowingChanged(message);
      seen.push_back(Widget()->isVisible());
    }
  };
  TOwned<Hooked> form(new Hooked(nullptr));
  form->Show();
  form->Hide();
  EXPECT_EQ(form->seen, (std::vector<bool>{true, false}));
}
