// The preview window as an MDI child of the application's MDI main form: it
// is visible from the moment it becomes a child, so the modeless preview
// only sets its view up, and the modal showing shows nothing.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/forms/application.h"
#include "platform/forms/image.h"
#include "platform/forms/speed_button.h"
#include "platform/forms/status_bar.h"
#include "tests/prevform/preview_window_fixture.h"

namespace {

// Each test starts with a visible main form and an unshown preview window whose engine holds two
// pages. The window goes through AfterConstruction and the switch to a child by hand, in place of
// the fixture's CreateWindow, which would also bind it to the engine.
class MdiChildTest : public PreviewWindowTest {
 protected:
  void SetUp() override {
    // The tests need mainForm_ to be the application's main form, so none may be left from an
    // earlier test; TearDown frees it for the same reason.
    ASSERT_EQ(Application()->MainForm(), nullptr);
    Application()->CreateForm(mainForm_);
    mainForm_->SetBounds(0, 0, 1000, 760);
    mainForm_->SetFormStyle(fsMDIForm);
    mainForm_->Show();
    window_ = new TqvPrevForm(Application());
    window_->AfterConstruction();
    window_->SetFormStyle(fsMDIChild);
    // The engine gets only the window's name, not a SetPrev call, so the binding seen by the first
    // test comes from PreviewModeless.
    prev_->SetFormName(window_->Name());
    Record(2);
  }
  void TearDown() override {
    // The child goes before the form that hosts it, and window_ is cleared so that the base
    // destructor does not free it a second time.
    window_->Free();
    window_ = nullptr;
    mainForm_->Free();
    Application()->ProcessMessages();
  }

  TForm* mainForm_ = nullptr;
};

TEST_F(MdiChildTest, TheModelessPreviewShowsThePageInsideTheMainForm) {
  prev_->PreviewModeless();
  Application()->ProcessMessages();
  EXPECT_EQ(window_->Prev(), prev_.get());
  // QWidget::window() gives the top-level ancestor, so equality with the main form's widget shows
  // that the preview is embedded and not a window of its own.
  EXPECT_EQ(window_->Widget()->window(), mainForm_->Widget());
  ASSERT_EQ(mainForm_->MdiArea()->subWindowList().size(), 1);
  EXPECT_EQ(mainForm_->MdiArea()->subWindowList()[0]->windowTitle(),
            QString::fromStdString(prev_->Title()));
  EXPECT_TRUE(window_->Image1->Visible());
  EXPECT_NE(window_->Image1->Picture()->Graphic(), nullptr);
  EXPECT_EQ(window_->StatusBar->Panels()->Items(0)->Text().substr(0, 11), " Page  1/2 ");
  EXPECT_TRUE(window_->NextPageBtn->Enabled());
}

TEST_F(MdiChildTest, TheModalShowingShowsNothingAndReturnsAtOnce) {
  // Nothing in this test would end a modal loop, so a ShowModal that waited would hang here
  // instead of failing.
  EXPECT_EQ(window_->ShowModal(), mrNone);
  EXPECT_FALSE(window_->Modal());
  EXPECT_FALSE(window_->Image1->Visible()) << "no view set-up for an MDI child";
}

TEST_F(MdiChildTest, ClosingMinimisesTheChildAndKeepsItBound) {
  prev_->PreviewModeless();
  Application()->ProcessMessages();
  window_->CloseBtnClick(nullptr);
  Application()->ProcessMessages();
  EXPECT_EQ(window_->WindowState(), wsMinimized);
  EXPECT_EQ(window_->Prev(), prev_.get());
  EXPECT_TRUE(window_->Image1->Visible()) << "an MDI child keeps its view";
}

}  // namespace
