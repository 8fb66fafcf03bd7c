// The MDI demonstration: the test form hosts the preview window as an MDI
// child, and a click shows the test page in it.
#include "app/mdi_demo.h"

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <cstdlib>

#include "app/ZelkovaUnit.h"
#include "components/QVPREVFRM.h"
#include "platform/forms/application.h"
#include "platform/forms/image.h"
#include "platform/forms/status_bar.h"
#include "platform/printing/printer.h"
#include "tests/support/test_paths.h"

namespace {

// Uses the printers of two-printers.json and frees both forms itself, since form_ and child_ are
// plain pointers.
class MdiDemoTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("ZELKOVA_PRINTERS", SourcePath("printers/two-printers.json").c_str(), 1);
    ReloadSpooler();
    // A main form left over from an earlier test would keep form_ from taking that role.
    ASSERT_EQ(Application()->MainForm(), nullptr);
    Application()->CreateForm(form_);
  }
  void TearDown() override {
    // The child is null until StartMdiDemo has run. It is freed before the form that hosts it.
    if (child_) child_->Free();
    form_->Free();
    Application()->ProcessMessages();
    unsetenv("ZELKOVA_PRINTERS");
    ReloadSpooler();
  }

  TForm1* form_ = nullptr;
  TqvPrevForm* child_ = nullptr;
};

TEST_F(MdiDemoTest, AClickShowsTheTestPageInAChildOfTheMainForm) {
  child_ = StartMdiDemo(*form_);
  form_->Show();
  Application()->ProcessMessages();
  ASSERT_NE(form_->MdiArea(), nullptr);
  EXPECT_EQ(form_->MdiArea()->subWindowList().size(), 1);
  // window() gives the top-level ancestor, so this holds only if the preview is embedded in the
  // form and not a window of its own.
  EXPECT_EQ(child_->Widget()->window(), form_->Widget());
  // The second click must replace the stored page and not add to it, so the count stays 1.
  for (int click = 0; click < 2; ++click) {
    QTest::mouseClick(form_->SpeedButton1->Widget(), Qt::LeftButton, {}, QPoint(10, 10));
    Application()->ProcessMessages();
    EXPECT_EQ(form_->qvPrev1->StoredPageCount(), 1) << "click " << click;
    EXPECT_TRUE(child_->Image1->Visible()) << "click " << click;
    EXPECT_EQ(child_->Caption(), "印刷プレビュー");
    EXPECT_EQ(child_->StatusBar->Panels()->Items(0)->Text(), " Page  1/1  A4");
  }
  EXPECT_EQ(form_->MdiArea()->subWindowList().size(), 1) << "the same child every time";
}

}  // namespace
