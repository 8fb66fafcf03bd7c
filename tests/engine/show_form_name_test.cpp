// FormName: windows the application owns, found by name, and what the engine
// does with a name that matches no preview window.
#include "tests/engine/show_fixture.h"

namespace {

// A component owned by the application for the length of a test.
template <class T>
T* NewApplicationComponent(const std::string& name) {
  auto* component = new T(Application());
  component->SetName(name);
  return component;
}

}  // namespace

class FormNameTest : public ShowTest {
 protected:
  void TearDown() override {
    for (TComponent* component : owned_) component->Free();
    ShowTest::TearDown();
  }
  template <class T>
  T* Own(const std::string& name) {
    T* component = NewApplicationComponent<T>(name);
    owned_.push_back(component);
    return component;
  }

  std::vector<TComponent*> owned_;
};

// The name is compared without ASCII case; the window stays alive and linked
// after its modal loop, and is shown again by the next request.
TEST_F(FormNameTest, ApplicationPreviewWindowIsShownAndKept) {
  auto* window = Own<TqvPrevForm>("MyPreview");
  window->AfterConstruction();
  ShowProbe* prev = NewRecordedPrev(1);
  prev->SetFormName("MYPREVIEW");
  for (int round = 1; round <= 2; ++round) {
    bool wasModal = false;
    WhenLoopRuns([&] {
      wasModal = window->Modal() && window->Visible();
      prev->ClosePreview();
    });
    prev->Preview();
    EXPECT_TRUE(wasModal) << "round " << round;
    EXPECT_EQ(prev->FForm, window);
    EXPECT_FALSE(prev->FFormOwned);
    EXPECT_EQ(prev->FormName(), "MYPREVIEW");
    EXPECT_FALSE(window->Visible());
  }
  EXPECT_EQ(prev->makeDocumentCalls, 2);
}

// The application may free a window the engine found by name: the engine
// lets go of it and later requests find nothing to show.
TEST_F(FormNameTest, FreedApplicationWindowIsUnlinked) {
  auto* window = NewApplicationComponent<TqvPrevForm>("MyPreview");
  window->AfterConstruction();
  ShowProbe* prev = NewRecordedPrev(1);
  prev->SetFormName("MyPreview");
  prev->PreviewModeless();
  ASSERT_EQ(prev->FForm, window);
  window->Free();
  EXPECT_EQ(prev->FForm, nullptr);
  EXPECT_FALSE(prev->FFormShowing);
  prev->Preview();
  prev->PreviewModeless();
  EXPECT_EQ(prev->FForm, nullptr);
  EXPECT_TRUE(prev->FIdle);
}

// A plain form runs modally through the guarded path: the document page size
// is reset afterwards and the form stays linked. The modeless preview does
// not show it.
TEST_F(FormNameTest, PlainApplicationFormIsShownModallyOnly) {
  auto* plain = Own<TForm>("PlainForm");
  ShowProbe* prev = NewRecordedPrev(1);
  prev->SetFormName("plainform");
  prev->PreviewModeless();
  EXPECT_FALSE(plain->Visible());
  EXPECT_EQ(prev->FForm, plain);
  EXPECT_EQ(prev->makeDocumentCalls, 0);

  bool wasModal = false;
  bool showingInLoop = false;
  WhenLoopRuns([&] {
    wasModal = plain->Modal();
    showingInLoop = prev->FFormShowing;
    EXPECT_FALSE(prev->ShowPage(1));
    prev->ClosePreview();
  });
  ASSERT_NE(prev->DocPageWidth(), 0);
  prev->Preview();
  EXPECT_TRUE(wasModal);
  EXPECT_TRUE(showingInLoop);
  EXPECT_FALSE(prev->FFormShowing);
  EXPECT_EQ(prev->DocPageWidth(), 0);
  EXPECT_EQ(prev->DocPageHeight(), 0);
  EXPECT_EQ(prev->FForm, plain);
  EXPECT_EQ(prev->makeDocumentCalls, 1);
  EXPECT_TRUE(prev->FIdle);
}

// Whatever the plain form raises while it runs stays inside Preview.
TEST_F(FormNameTest, ExceptionOfAPlainFormIsSwallowed) {
  auto* plain = Own<TForm>("PlainForm");
  plain->Show();  // a visible form cannot be made modal: ShowModal raises
  ShowProbe* prev = NewRecordedPrev(1);
  prev->SetFormName("PlainForm");
  EXPECT_NO_THROW(prev->Preview());
  EXPECT_FALSE(prev->FFormShowing);
  EXPECT_TRUE(prev->FIdle);
  plain->Hide();
}

TEST_F(FormNameTest, NameOfNoComponentShowsNothing) {
  ShowProbe* prev = NewRecordedPrev(1);
  prev->SetFormName("Nobody");
  prev->PreviewModeless();
  EXPECT_EQ(prev->makeDocumentCalls, 0);
  prev->Preview();
  EXPECT_EQ(prev->makeDocumentCalls, 1);
  EXPECT_EQ(prev->FForm, nullptr);
  EXPECT_FALSE(prev->FFormShowing);
  EXPECT_TRUE(prev->FIdle);
  EXPECT_TRUE(messages_.empty());
}

// A component that is not a form cannot be linked as the window. The guard is
// restored, so that the engine still previews once FormName is put right.
TEST_F(FormNameTest, NonFormComponentIsAnInvalidCast) {
  Own<TComponent>("Settings");
  ShowProbe* prev = NewRecordedPrev(1);
  prev->SetFormName("Settings");
  EXPECT_THROW(prev->Preview(), EInvalidCast);
  EXPECT_TRUE(prev->FIdle);
  EXPECT_THROW(prev->PreviewModeless(), EInvalidCast);
  EXPECT_TRUE(prev->FIdle);
  EXPECT_EQ(prev->FForm, nullptr);

  prev->SetFormName("");
  prev->PreviewModeless();
  ASSERT_NE(prev->FForm, nullptr);
  EXPECT_TRUE(prev->FForm->Visible());
}
