// Preview and PreviewModeless when something raises on the way to showing the
// window: the error reaches the caller, the window is gone and the engine is
// ready for the next request.
#include "tests/engine/show_fixture.h"

namespace {

void Raise(TObject*, int) { throw EInvalidOperation("handler failed"); }

struct FailureCase {
  const char* name;
  bool modal;
  // Records the document or sets the handler that makes the first display
  // fail.
  std::function<void(ShowProbe&)> arrange;
  // Takes the cause away again.
  std::function<void(ShowProbe&)> mend;

  friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }
};

ShowProbe* StillRecording(ShowProbe& prev) {
  prev.BeginDoc();
  prev.DrawRectangle(100, 900, 100, 150);
  return &prev;
}

const FailureCase kCases[] = {
    {"ModalWhilePageIsRecorded", true, [](ShowProbe& p) { StillRecording(p); },
     [](ShowProbe& p) { p.EndDoc(); }},
    {"ModelessWhilePageIsRecorded", false, [](ShowProbe& p) { StillRecording(p); },
     [](ShowProbe& p) { p.EndDoc(); }},
    {"ModalFormShowRaises", true,
     [](ShowProbe& p) {
       StillRecording(p)->EndDoc();
       p.OnFormShow = TNotifyEvent(nullptr, [](TObject*) { throw EInvalidOperation("show"); });
     },
     [](ShowProbe& p) { p.OnFormShow = {}; }},
    {"ModelessAfterViewRaises", false,
     [](ShowProbe& p) {
       StillRecording(p)->EndDoc();
       p.OnAfterView = TqvPrevPageEvent(nullptr, Raise);
     },
     [](ShowProbe& p) { p.OnAfterView = {}; }},
    {"ModalBeforeViewRaises", true,
     [](ShowProbe& p) {
       StillRecording(p)->EndDoc();
       p.OnBeforeView = TqvPrevPageEvent(nullptr, Raise);
     },
     [](ShowProbe& p) { p.OnBeforeView = {}; }},
};

}  // namespace

class ShowFailureTest : public ShowTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(ShowFailureTest, WindowIsClosedAndUnlinkedAndTheErrorReachesTheCaller) {
  auto* prev = new ShowProbe(&form_);
  prev->SetName("qvPrev1");
  bool destroyed = false;
  prev->OnFormDestroy = TNotifyEvent(nullptr, [&](TObject*) { destroyed = true; });
  GetParam().arrange(*prev);

  if (GetParam().modal)
    EXPECT_THROW(prev->Preview(), EInvalidOperation);
  else
    EXPECT_THROW(prev->PreviewModeless(), EInvalidOperation);
  EXPECT_EQ(prev->FForm, nullptr);
  EXPECT_EQ(prev->FormName(), "");
  EXPECT_FALSE(prev->FFormShowing);
  EXPECT_TRUE(prev->FIdle);
  Application()->ProcessMessages();
  EXPECT_TRUE(destroyed);
  // The next window is released on closing and freed only after this body
  // has returned; the handler must not outlive the flag it sets.
  prev->OnFormDestroy = {};
  EXPECT_EQ(prev->ComponentCount(), 1) << "only the internal printer settings are left";

  GetParam().mend(*prev);
  WhenLoopRuns([&] { prev->ClosePreview(); });
  prev->Preview();
  EXPECT_TRUE(messages_.empty()) << "the next preview shows the window";
  EXPECT_EQ(prev->makeDocumentCalls, 2);
}

INSTANTIATE_TEST_SUITE_P(Failures, ShowFailureTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FailureCase>& info) {
                           return info.param.name;
                         });

// A preview window the application owns stays linked, hidden, as after closing.
TEST_F(ShowTest, FailedFirstDisplayHidesAWindowFoundByName) {
  auto* window = new TqvPrevForm(Application());
  window->SetName("MyPreview");
  window->AfterConstruction();
  ShowProbe* prev = NewRecordedPrev(1);
  prev->SetFormName("MyPreview");
  prev->OnBeforeView = TqvPrevPageEvent(nullptr, Raise);
  EXPECT_THROW(prev->PreviewModeless(), EInvalidOperation);
  EXPECT_EQ(prev->FForm, window);
  EXPECT_FALSE(window->Visible());
  EXPECT_FALSE(prev->FFormShowing);
  EXPECT_TRUE(prev->FIdle);
  window->Free();
}
