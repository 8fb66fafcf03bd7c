// MDI: a main form of style fsMDIForm hosts the forms made fsMDIChild in its
// area; a child is shown at once, cannot be hidden, is minimised on closing
// and leaves the area when it is freed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QWidget>

#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/panel.h"

namespace {

class MdiTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Application()->MainForm(), nullptr);
    Application()->CreateForm(mainForm_);
    mainForm_->SetBounds(0, 0, 700, 500);
    mainForm_->SetFormStyle(fsMDIForm);
    mainForm_->Show();
  }
  void TearDown() override {
    if (child_) child_->Free();
    mainForm_->Free();
    Application()->ProcessMessages();
  }
  // A form owned by the application, made an MDI child.
  void CreateChild() {
    child_ = new TForm(Application());
    child_->SetBounds(30, 20, 400, 300);
    child_->SetCaption("印刷プレビュー");
    child_->SetFormStyle(fsMDIChild);
  }

  TForm* mainForm_ = nullptr;
  TForm* child_ = nullptr;
};

TEST_F(MdiTest, TheAreaFillsWhatTheAlignedControlsLeave) {
  auto* bar = new TPanel(mainForm_);
  bar->SetParent(mainForm_);
  bar->SetBounds(0, 0, 10, 54);
  bar->SetAlign(alTop);
  ASSERT_NE(mainForm_->MdiArea(), nullptr);
  EXPECT_EQ(mainForm_->MdiArea()->geometry(),
            QRect(0, 54, mainForm_->ClientWidth(), mainForm_->ClientHeight() - 54));
}

TEST_F(MdiTest, AChildIsShownInTheMainFormsAreaWithItsCaptionAndBounds) {
  CreateChild();
  EXPECT_TRUE(child_->Visible());
  EXPECT_TRUE(child_->Showing());
  EXPECT_EQ(child_->Widget()->window(), mainForm_->Widget());
  const QList<QMdiSubWindow*> windows = mainForm_->MdiArea()->subWindowList();
  ASSERT_EQ(windows.size(), 1);
  EXPECT_EQ(windows[0], child_->WindowWidget());
  EXPECT_EQ(windows[0]->widget(), child_->Widget());
  EXPECT_EQ(windows[0]->windowTitle(), QString::fromUtf8("印刷プレビュー"));
  EXPECT_EQ(windows[0]->geometry(), QRect(30, 20, 400, 300));
  child_->SetBounds(50, 40, 450, 350);
  EXPECT_EQ(windows[0]->geometry(), QRect(50, 40, 450, 350));
  EXPECT_LT(child_->ClientWidth(), 450) << "the sub-window's frame is part of the bounds";
}

TEST_F(MdiTest, AChildCannotBeHiddenAndIsMinimisedOnClosing) {
  CreateChild();
  EXPECT_THROW(child_->Hide(), EInvalidOperation);
  EXPECT_THROW(child_->ShowModal(), EInvalidOperation);
  child_->Close();
  EXPECT_EQ(child_->WindowState(), wsMinimized);
  EXPECT_TRUE(child_->WindowWidget()->isMinimized());
}

// With only a system menu (as the preview window has), a child minimised by
// closing still offers to be restored, and gets its own buttons back then.
TEST_F(MdiTest, AMinimisedChildCanBeRestoredWhateverItsBorderIcons) {
  CreateChild();
  child_->SetBorderIcons(TBorderIcons{biSystemMenu});
  child_->Close();
  auto* window = static_cast<QMdiSubWindow*>(child_->WindowWidget());
  QAction* restore = nullptr;
  for (QAction* action : window->systemMenu()->actions())
    if (action->text().contains("Restore")) restore = action;
  ASSERT_NE(restore, nullptr);
  EXPECT_TRUE(restore->isVisible());
  EXPECT_TRUE(restore->isEnabled());
  restore->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(child_->WindowState(), wsNormal);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(MdiTest, AChildBeyondTheAreaCanBeScrolledTo) {
  CreateChild();
  child_->SetBounds(0, 0, 1200, 900);
  QCoreApplication::processEvents();
  EXPECT_TRUE(mainForm_->MdiArea()->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(mainForm_->MdiArea()->verticalScrollBar()->isVisible());
}

TEST_F(MdiTest, AFreedChildLeavesTheArea) {
  CreateChild();
  child_->Free();
  child_ = nullptr;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(mainForm_->MdiArea()->subWindowList().isEmpty());
}

TEST(Mdi, AChildNeedsAnMdiMainForm) {
  TOwned<TForm> form(new TForm(nullptr));
  EXPECT_THROW(form->SetFormStyle(fsMDIChild), EInvalidOperation);
  EXPECT_EQ(form->FormStyle(), fsNormal);
  EXPECT_FALSE(form->Visible());
}

}  // namespace
