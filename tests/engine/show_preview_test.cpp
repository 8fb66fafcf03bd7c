// Preview and PreviewModeless with the window the engine creates: the window's
// life, the re-entrancy guard, the contradiction message and MakeDocument.
#include "tests/engine/show_fixture.h"
#include "tests/support/case_name.h"

namespace {

const char* const kContradiction =
    "表示中のフォームをモーダル表示で開くことはできません(矛盾)．　　";
const char* const kCaption = "印刷プレビュー制御コンポーネント";

}  // namespace

class PreviewTest : public ShowTest {};

// Inside the modal loop the engine is busy: nested requests and page jumps do
// nothing. Once the window is closed it is gone and FormName is empty again.
TEST_F(PreviewTest, ModalPreviewCreatesBindsAndFreesItsWindow) {
  ShowProbe* prev = NewRecordedPrev(2);
  TForm* shown = nullptr;
  bool destroyed = false;
  prev->OnFormDestroy = TNotifyEvent(nullptr, [&](TObject*) { destroyed = true; });
  WhenLoopRuns([&] {
    shown = prev->FForm;
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->Visible());
    EXPECT_TRUE(shown->Modal());
    EXPECT_EQ(shown->Owner(), prev);
    EXPECT_EQ(dynamic_cast<TqvPrevForm*>(shown)->Prev(), prev);
    EXPECT_EQ(prev->FormName(), "qvPrevForm__qvPrev1");
    EXPECT_TRUE(prev->FFormOwned);
    EXPECT_TRUE(prev->FFormShowing);
    EXPECT_FALSE(prev->FIdle);
    EXPECT_FALSE(prev->ShowPage(2));
    EXPECT_EQ(prev->CurrentPage(), 1);
    prev->PreviewModeless();
    prev->Preview();
    EXPECT_EQ(prev->makeDocumentCalls, 1);
    prev->ClosePreview();
  });
  prev->Preview();
  EXPECT_NE(shown, nullptr);
  EXPECT_EQ(prev->FForm, nullptr);
  EXPECT_EQ(prev->FormName(), "");
  EXPECT_FALSE(prev->FFormShowing);
  EXPECT_TRUE(prev->FIdle);
  EXPECT_TRUE(messages_.empty());
  Application()->ProcessMessages();
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(prev->ComponentCount(), 1) << "only the internal printer settings are left";
}

TEST_F(PreviewTest, ModalPreviewWhileModelessIsShowingRefuses) {
  ShowProbe* prev = NewRecordedPrev(1);
  prev->PreviewModeless();
  TForm* window = prev->FForm;
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->Visible());
  prev->Preview();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].text, kContradiction);
  EXPECT_EQ(messages_[0].caption, kCaption);
  EXPECT_EQ(messages_[0].flags, MB_ICONWARNING);
  EXPECT_EQ(prev->FForm, window);
  EXPECT_TRUE(window->Visible());
  EXPECT_FALSE(window->Modal());
  EXPECT_TRUE(prev->FIdle);
  prev->ClosePreview();
}

TEST_F(PreviewTest, SecondModelessPreviewOnlyBringsTheWindowUp) {
  ShowProbe* prev = NewRecordedPrev(1);
  prev->PreviewModeless();
  TForm* window = prev->FForm;
  prev->PreviewModeless();
  EXPECT_EQ(prev->makeDocumentCalls, 1);
  EXPECT_EQ(prev->FForm, window);
  EXPECT_TRUE(window->Visible());
  EXPECT_TRUE(prev->FFormShowing);
  EXPECT_TRUE(prev->FIdle);
}

// Closing a modeless window the engine made unlinks and frees it; the next
// request makes a fresh one.
TEST_F(PreviewTest, ClosedModelessWindowIsReplacedByANewOne) {
  ShowProbe* prev = NewRecordedPrev(1);
  prev->PreviewModeless();
  prev->ClosePreview();
  EXPECT_EQ(prev->FForm, nullptr);
  EXPECT_FALSE(prev->FFormShowing);
  EXPECT_EQ(prev->FormName(), "");
  Application()->ProcessMessages();
  prev->PreviewModeless();
  EXPECT_NE(prev->FForm, nullptr);
  EXPECT_TRUE(prev->FForm->Visible());
  EXPECT_EQ(prev->makeDocumentCalls, 2);
}

TEST_F(PreviewTest, CommandsWithoutAWindowDoNothing) {
  ShowProbe* prev = NewRecordedPrev(1);
  prev->ClosePreview();
  prev->PrintFromPreview();
  EXPECT_FALSE(prev->ShowPage(1));
  EXPECT_EQ(prev->FForm, nullptr);
  EXPECT_TRUE(messages_.empty());
}

// With an open window PrintFromPreview presses its print button: the
// button's handler runs once, with the window as sender.
TEST_F(PreviewTest, PrintFromPreviewPressesTheWindowsPrintButton) {
  ShowProbe* prev = NewRecordedPrev(1);
  prev->PreviewModeless();
  std::vector<TObject*> senders;
  prev->OnPrintButtonClick = TqvPrintButtonEvent(nullptr, [&](TObject* sender, bool& canPrint) {
    senders.push_back(sender);
    canPrint = false;
  });
  prev->PrintFromPreview();
  EXPECT_EQ(senders, std::vector<TObject*>{prev->FForm});
  prev->ClosePreview();
}

struct ShowPageCase {
  int page;
  bool shown;
  int currentAfter;

  friend void PrintTo(const ShowPageCase& c, std::ostream* out) { *out << "page " << c.page; }
};

class ShowPageTest : public ShowTest, public testing::WithParamInterface<ShowPageCase> {};

// On a modeless window of a three-page document: only 1..3 are taken.
TEST_P(ShowPageTest, PageJumpsWithinTheDocument) {
  ShowProbe* prev = NewRecordedPrev(3);
  prev->PreviewModeless();
  std::vector<int> rendered;
  prev->OnBeforeView =
      TqvPrevPageEvent(nullptr, [&](TObject*, int page) { rendered.push_back(page); });
  EXPECT_EQ(prev->ShowPage(GetParam().page), GetParam().shown);
  EXPECT_EQ(prev->CurrentPage(), GetParam().currentAfter);
  EXPECT_EQ(rendered, GetParam().shown ? std::vector<int>{GetParam().page} : std::vector<int>{});
  EXPECT_TRUE(prev->FIdle);
}

INSTANTIATE_TEST_SUITE_P(Pages, ShowPageTest,
                         testing::Values(ShowPageCase{0, false, 1}, ShowPageCase{1, true, 1},
                                         ShowPageCase{2, true, 2}, ShowPageCase{3, true, 3},
                                         ShowPageCase{4, false, 1}, ShowPageCase{-1, false, 1}),
                         [](const auto& info) { return CaseName("page", info.param.page); });

TEST_F(ShowTest, ShowPageNeedsAVisibleWindow) {
  ShowProbe* prev = NewRecordedPrev(3);
  prev->PreviewModeless();
  prev->FForm->Hide();
  EXPECT_FALSE(prev->ShowPage(2));
  EXPECT_EQ(prev->CurrentPage(), 1);
}

// A page display that fails still leaves the engine ready for the next one.
TEST_F(ShowTest, FailingPageDisplayRestoresTheGuard) {
  ShowProbe* prev = NewRecordedPrev(3);
  prev->PreviewModeless();
  prev->OnAfterView =
      TqvPrevPageEvent(nullptr, [](TObject*, int) { throw EInvalidOperation("view failed"); });
  EXPECT_THROW(prev->ShowPage(2), EInvalidOperation);
  EXPECT_TRUE(prev->FIdle);
  prev->OnAfterView = {};
  EXPECT_TRUE(prev->ShowPage(3));
}
