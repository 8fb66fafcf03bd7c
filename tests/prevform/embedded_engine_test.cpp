// A window that carries an engine of its own binds, in FormCreate, to the
// first component whose class derives immediately from TCustomqvPrev.
#include <gtest/gtest.h>

#include "components/qvPrev.h"
#include "platform/classes/class_registry.h"
#include "platform/forms/application.h"
#include "tests/prevform/preview_window_fixture.h"

namespace {

class TCountingPrev : public TCustomqvPrev {
 public:
  ZELKOVA_CLASS_NAME(TCountingPrev)
  using TCustomqvPrev::TCustomqvPrev;
  // Records nothing and reports success, so the count shows how often the window asks this engine
  // for its document.
  bool MakeDocument() override {
    ++documentsMade;
    return true;
  }
  int documentsMade = 0;
};

// Two levels below TCustomqvPrev: not taken.
class TGrandchildPrev : public TqvPrev {
 public:
  ZELKOVA_CLASS_NAME(TGrandchildPrev)
  using TqvPrev::TqvPrev;
};

// The initialiser runs before any test body, so both classes are in the registry when a window
// looks for its engine. The parent name is in lower case here, so binding depends on a match that
// ignores letter case.
const bool kRegistered = [] {
  RegisterClass("TCountingPrev", "tcustomqvprev", nullptr);
  RegisterClass("TGrandchildPrev", "TqvPrev", nullptr);
  return true;
}();

template <class Engine>
class WindowWithEngine : public TqvPrevForm {
 public:
  // The engine is made in the constructor and owned by the window, so it is already among the
  // window's components when AfterConstruction starts the search.
  explicit WindowWithEngine(TComponent* owner) : TqvPrevForm(owner) {
    engine = new Engine(this);
    engine->SetName("Engine");
    engine->SetTitle("Own engine");
  }
  Engine* engine;
};

TEST(EmbeddedEngineTest, TheWindowBindsToItsOwnEngine) {
  ASSERT_TRUE(kRegistered);
  ScopedPrinters printers("two-printers.json");
  TOwned<WindowWithEngine<TCountingPrev>> window(
      new WindowWithEngine<TCountingPrev>(Application()));
  window->AfterConstruction();
  EXPECT_EQ(window->Prev(), window->engine);
  EXPECT_EQ(window->engine->FormName(), "qvPrevForm");
  EXPECT_EQ(window->engine->documentsMade, 1);
  EXPECT_EQ(window->Caption(), "Own engine");
}

TEST(EmbeddedEngineTest, AnEngineFurtherDownIsNotTaken) {
  ScopedPrinters printers("two-printers.json");
  TOwned<WindowWithEngine<TGrandchildPrev>> window(
      new WindowWithEngine<TGrandchildPrev>(Application()));
  window->AfterConstruction();
  // TCustomqvPrev is an ancestor here too, but through TqvPrev, so the window stays unbound and
  // keeps its own caption.
  EXPECT_EQ(window->Prev(), nullptr);
  EXPECT_EQ(window->Caption(), "qvPrevForm");
}

}  // namespace
