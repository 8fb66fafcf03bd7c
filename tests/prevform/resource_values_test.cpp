// The preview window as its form resource builds it, before any engine
// settings: the values of the resource, the children in their parents, the
// events bound to the window's handlers.
#include <gtest/gtest.h>

#include <QWidget>

#include "components/QVPREVFRM.h"
#include "platform/forms/application.h"
#include "platform/forms/image.h"
#include "platform/forms/panel.h"
#include "platform/forms/popup_menu.h"
#include "platform/forms/print_dialog.h"
#include "platform/forms/printer_setup_dialog.h"
#include "platform/forms/scroll_box.h"
#include "platform/forms/shape.h"
#include "platform/forms/speed_button.h"
#include "platform/forms/status_bar.h"
#include "platform/graphics/font_records.h"
#include "tests/support/case_name.h"

namespace {

// Each test, and each row of the button table, gets a window of its own, created with no owner,
// not bound to an engine and not shown. The values read are therefore those that construction
// leaves, before a setting or a fit could change them.
class ResourceValuesTest : public testing::Test {
 protected:
  TOwned<TqvPrevForm> window_{new TqvPrevForm(nullptr)};
};

TEST_F(ResourceValuesTest, TheWindowHasTheResourcesValues) {
  TqvPrevForm& w = *window_;
  EXPECT_EQ(w.Name(), "qvPrevForm");
  EXPECT_EQ(w.Left(), 201);
  EXPECT_EQ(w.Top(), 150);
  EXPECT_EQ(w.ClientWidth(), 878);
  EXPECT_EQ(w.ClientHeight(), 521);
  EXPECT_EQ(w.Caption(), "qvPrevForm");
  // The comparison is of the whole set, so one icon more than the system menu fails it too.
  EXPECT_EQ(w.BorderIcons(), TBorderIcons{biSystemMenu});
  EXPECT_EQ(w.Color(), clBtnFace);
  EXPECT_EQ(w.Font()->Charset(), SHIFTJIS_CHARSET);
  EXPECT_EQ(w.Font()->Color(), clWindowText);
  // A negative height is the character height without internal leading: 12 pixels at 96 per inch
  // are 12 * 72 / 96 = 9 points.
  EXPECT_EQ(w.Font()->Height(), -12);
  EXPECT_EQ(w.Font()->Name(), "ＭＳ Ｐゴシック");
  EXPECT_EQ(w.Font()->Style(), 0);
  EXPECT_EQ(w.Position(), poDefault);
  EXPECT_FALSE(w.Scaled());
  EXPECT_EQ(w.PixelsPerInch(), 96);
  EXPECT_EQ(w.ActiveControl(), w.ScrollBox1);

  EXPECT_EQ(w.StatusBar->Parent(), &w);
  EXPECT_EQ(w.StatusBar->Anchors(), TAnchors{});
  ASSERT_EQ(w.StatusBar->Panels()->Count(), 2);
  EXPECT_EQ(w.StatusBar->Panels()->Items(0)->Width(), 300);
  EXPECT_EQ(w.StatusBar->Panels()->Items(1)->Width(), 50);
  EXPECT_EQ(w.DisplayPanel->Align(), alClient);
  EXPECT_EQ(w.DisplayPanel->BevelOuter(), bvNone);
  EXPECT_EQ(w.ScrollBox1->Parent(), w.DisplayPanel);
  EXPECT_TRUE(w.ScrollBox1->HorzScrollBar()->Tracking());
  EXPECT_TRUE(w.ScrollBox1->VertScrollBar()->Tracking());
  EXPECT_FALSE(w.ScrollBox1->AutoScroll());
  EXPECT_EQ(w.ScrollBox1->BorderStyle(), bsNone);
  EXPECT_EQ(w.ScrollBox1->OnMouseWheel.MethodName(), "ScrollBox1MouseWheel");
  // The casts give the list one element type, since shapes and image are different classes. The
  // name in the message tells which child has the wrong parent.
  for (TControl* child : {static_cast<TControl*>(w.Shape1), static_cast<TControl*>(w.Shape2),
                          static_cast<TControl*>(w.Image1)})
    EXPECT_EQ(child->Parent(), w.ScrollBox1) << child->Name();
  // This is the place the shadow also has around a whole A4 page in the 878 x 441 box, 2 pixels
  // right of and below an image at (294, 15).
  EXPECT_EQ(w.Shape2->BoundsRect(), Bounds(296, 17, 292, 413));
  EXPECT_EQ(w.Shape2->Brush()->Color(), 7631988);
  EXPECT_EQ(w.Shape2->Pen()->Color(), clGray);
  EXPECT_EQ(w.Shape2->Pen()->Style(), psClear);
  // The shadow starts hidden; it appears with the page when the window shows, provided the
  // engine's image shade is on.
  EXPECT_FALSE(w.Shape2->Visible());
  EXPECT_FALSE(w.Shape2->Enabled());
  EXPECT_EQ(w.Shape1->Brush()->Style(), bsClear);
  EXPECT_EQ(w.Shape1->Pen()->Width(), 0);
  EXPECT_TRUE(w.Image1->Stretch());
  EXPECT_EQ(w.Image1->OnMouseDown.MethodName(), "Image1MouseDown");
  EXPECT_EQ(w.Image1->OnDragOver.MethodName(), "Image1DragOver");
  EXPECT_EQ(w.Image1->OnDragDrop.MethodName(), "Image1DragDrop");
  // The cool bar has no bands: the speed buttons are its direct children and keep their own Left
  // and Width.
  EXPECT_EQ(w.CoolBar1->Bands()->Count(), 0);
  EXPECT_NE(w.PrintDialog1, nullptr);
  // Two 16-bit halves share one integer, the left position in the low half and the top in the high
  // half: 80 * 65536 + 80 = 5242960.
  EXPECT_EQ(w.PrinterSetupDialog1->DesignInfo(), (80 << 16) | 80);
  EXPECT_EQ(w.OnCanResize.MethodName(), "FormCanResize");
  EXPECT_EQ(w.OnCloseQuery.MethodName(), "FormCloseQuery");
  EXPECT_EQ(w.OnClose.MethodName(), "FormClose");
  EXPECT_EQ(w.OnDestroy.MethodName(), "FormDestroy");
}

struct ButtonRow {
  // A pointer to member lets the table be built before a window exists; each test applies it to
  // its own window.
  TSpeedButton* TqvPrevForm::*field;
  int left;
  int width;
  const char* caption;
  bool visible;
  bool transparent;
  const char* click;
};

class ResourceButtonTest : public ResourceValuesTest,
                           public testing::WithParamInterface<ButtonRow> {};

TEST_P(ResourceButtonTest, HasItsRowOfTheTable) {
  const ButtonRow& row = GetParam();
  // The member access in row.field binds tighter than the pointer-to-member operator, so no
  // parentheses are needed.
  TSpeedButton* button = window_.get()->*row.field;
  // Stops the test here, because the lines below dereference the button.
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Parent(), window_->CoolBar1);
  EXPECT_EQ(button->Left(), row.left);
  EXPECT_EQ(button->Width(), row.width);
  EXPECT_EQ(button->Height(), 50);
  EXPECT_EQ(button->Caption(), row.caption);
  EXPECT_EQ(button->Visible(), row.visible);
  EXPECT_EQ(button->Transparent(), row.transparent);
  EXPECT_EQ(button->Layout(), blGlyphTop);
  EXPECT_EQ(button->NumGlyphs(), 2);
  EXPECT_EQ(button->Spacing(), 2);
  EXPECT_FALSE(button->ParentFont());
  EXPECT_EQ(button->Font()->Name(), "ＭＳ Ｐゴシック");
  EXPECT_FALSE(button->Glyph()->Empty());
  EXPECT_EQ(button->OnClick.MethodName(), row.click);
}

// The rows run from left to right without overlap: PrintBtn ends at 5 + 80 = 85 before the next
// starts at 86, and ZoomDownBtn ends at 382 + 52 = 434, just where ZoomUpBtn starts. Hidden
// buttons keep their place in the row. Test names must be unique; the left edge differs in every
// row, which tells HelpBtn and InfoBtn apart although their click text is the same.
INSTANTIATE_TEST_SUITE_P(
    Table, ResourceButtonTest,
    testing::Values(
        ButtonRow{&TqvPrevForm::PrintBtn, 5, 80, "印刷 (&P)", true, false, "PrintBtnClick"},
        ButtonRow{&TqvPrevForm::PrinterSetBtn, 86, 80, "プリンタ設定", false, true,
                  "PrinterSetBtnClick"},
        ButtonRow{&TqvPrevForm::FirstPageBtn, 168, 52, "先頭頁", true, true, "FirstPageBtnClick"},
        ButtonRow{&TqvPrevForm::PriorPageBtn, 222, 52, "前頁", true, true, "PriorPageBtnClick"},
        ButtonRow{&TqvPrevForm::NextPageBtn, 276, 52, "次頁", true, true, "NextPageBtnClick"},
        ButtonRow{&TqvPrevForm::LastPageBtn, 329, 52, "最終頁", true, true, "LastPageBtnClick"},
        ButtonRow{&TqvPrevForm::ZoomDownBtn, 382, 52, "縮小", true, true, "ZoomDownBtnClick"},
        ButtonRow{&TqvPrevForm::ZoomUpBtn, 434, 52, "拡大", true, true, "ZoomUpBtnClick"},
        ButtonRow{&TqvPrevForm::PageWholeBtn, 487, 52, "全体", true, true, "PageWholeBtnClick"},
        ButtonRow{&TqvPrevForm::PageWidthBtn, 540, 52, "頁幅", true, true, "PageWidthBtnClick"},
        ButtonRow{&TqvPrevForm::HelpBtn, 593, 52, "ヘルプ", true, true, ""},
        ButtonRow{&TqvPrevForm::InfoBtn, 646, 52, "情報", true, true, ""},
        ButtonRow{&TqvPrevForm::CloseBtn, 699, 52, "閉じる", false, true, "CloseBtnClick"}),
    [](const auto& info) { return CaseName("left", info.param.left, info.param.click); });

TEST_F(ResourceValuesTest, ThePopupItemsHaveTheirCaptionsAndHandlers) {
  struct Row {
    TMenuItem* item;
    const char* caption;
    const char* click;
  };
  const Row rows[] = {{window_->N1, "現在の頁をコピー", "ActionPageCopyExecute"},
                      {window_->N2, "画面をコピー", "ActionDispCopyExecute"},
                      {window_->N3, "画面ハードコピー", "ActionHardCopyExecute"},
                      {window_->N4, "キャンセル", ""}};
  TMenuItem* root = window_->PopupMenu1->Items();
  // Must stop on another count, since the loop below indexes four items.
  ASSERT_EQ(root->Count(), 4);
  // Automatic hotkeys would let the menu put accelerator marks into the captions, which are
  // compared exactly below.
  EXPECT_EQ(window_->PopupMenu1->AutoHotkeys(), maManual);
  for (int i = 0; i < 4; ++i) {
    // Compares pointers, so it checks both the order in the menu and that the window's field
    // refers to that very item.
    EXPECT_EQ(root->Items(i), rows[i].item);
    EXPECT_EQ(rows[i].item->Caption(), rows[i].caption);
    EXPECT_EQ(rows[i].item->OnClick.MethodName(), rows[i].click);
  }
}

}  // namespace
