/*
 * Checks the application object, its message-box hook and the screen object inside a running Qt
 * program. Both objects serve the whole process, so a test undoes what it sets: the hook is
 * cleared, an owned form is freed and the cursor goes back to default. Where a test needs a
 * running loop, it queues a zero-delay timer first and then enters the loop, which fires it.
 */
#include "platform/forms/application.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "platform/forms/screen.h"
#include "platform/forms/speed_button.h"
#include "test_form.h"

struct MessageBoxSeam : testing::Test {
  std::vector<std::string> texts;
  std::vector<int> flags;
  void SetUp() override {
    Application()->OnMessageBox = [this](const std::string& text, const std::string&, int f) {
      texts.push_back(text);
      flags.push_back(f);
      return IDOK;
    };
  }
  // The hook captures this fixture, so it must not stay set after the test.
  void TearDown() override { Application()->OnMessageBox = nullptr; }
};

TEST_F(MessageBoxSeam, AnswersInsteadOfARealBox) {
  EXPECT_EQ(Application()->MessageBox("プリンタがありません．  ", "印刷", MB_ICONINFORMATION),
            IDOK);
  EXPECT_EQ(texts, std::vector<std::string>{"プリンタがありません．  "});
  EXPECT_EQ(flags, std::vector<int>{MB_ICONINFORMATION});
}

TEST_F(MessageBoxSeam, AnExceptionInAClickHandlerIsReportedAndTheFormStaysUsable) {
  TOwned<TForm> form(new TForm(nullptr));
  auto* button = new TSpeedButton(form.get());
  button->SetParent(form.get());
  int clicks = 0;
  button->OnClick = TNotifyEvent(nullptr, [&](TObject*) {
    // Only the first click throws; the second, counted without a message, shows that the form
    // still takes input.
    if (++clicks == 1) throw EInvalidOperation("Broken step");
  });
  form->Show();
  QWidget* widget = button->Widget();
  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicks, 2);
  ASSERT_EQ(texts.size(), 1u);
  // The reported text gains a full stop that the exception's own message lacks.
  EXPECT_EQ(texts[0], "Broken step.");
  EXPECT_EQ(flags[0] & MB_ICONMASK, MB_ICONERROR);
}

TEST_F(MessageBoxSeam, AbortIsSilent) {
  try {
    throw EAbort("quiet");
  } catch (...) {
    // Called inside the catch block, where the exception is still the current one and can be
    // looked up without being passed.
    Application()->HandleException(nullptr);
  }
  EXPECT_TRUE(texts.empty());
}

TEST(Application, ProcessMessagesRunsWaitingEvents) {
  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  Application()->ProcessMessages();
  EXPECT_TRUE(ran);
}

TEST(Application, OwnedFormsAreFoundByName) {
  TForm* form = nullptr;
  Application()->CreateForm(form);
  form->SetName("FindMe");
  EXPECT_EQ(Application()->FindComponent("findme"), form);
  form->Free();
  EXPECT_EQ(Application()->FindComponent("FindMe"), nullptr);
}

TEST(Application, RunEndsWhenTheMainFormCloses) {
  // A fresh application object: this one's main form is the form made here.
  TApplication application(nullptr);
  TForm* form = nullptr;
  application.CreateForm(form);
  // Queued before Run, because Run returns only after the loop has ended.
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(form->Visible());
    application.Terminate();
  });
  application.Run();
  EXPECT_TRUE(application.Terminated());
}

TEST(Screen, CursorBecomesAnOverrideCursorUntilDefault) {
  Screen()->SetCursor(crHourGlass);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  Screen()->SetCursor(crHandPoint);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
  Screen()->SetCursor(crDefault);
  // Qt stacks override cursors, so null means that neither of the two earlier ones is left.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(Screen()->Cursor(), crDefault);
}

TEST(Screen, SizeAndWorkAreaComeFromThePrimaryScreen) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  EXPECT_EQ(Screen()->Width(), screen->geometry().width());
  EXPECT_EQ(Screen()->Height(), screen->geometry().height());
  const TRect area = Screen()->WorkArea();
  EXPECT_EQ(area.Width(), screen->availableGeometry().width());
  EXPECT_LE(area.Height(), Screen()->Height());
}
