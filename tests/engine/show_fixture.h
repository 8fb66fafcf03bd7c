// Fixture of the preview tests: an engine whose showing state the tests can
// read, a recorded document, message boxes answered and counted, and a way to
// act inside a modal loop.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "components/QVPREVFRM.h"
#include "platform/forms/application.h"
#include "tests/engine/engine_fixture.h"

// The engine with its window link and guard in view, counting MakeDocument.
class ShowProbe : public TqvPrev {
 public:
  using TCustomqvPrev::FForm;
  using TCustomqvPrev::FFormOwned;
  using TCustomqvPrev::FFormShowing;
  using TCustomqvPrev::FIdle;
  using TqvPrev::TqvPrev;

  bool MakeDocument() override {
    ++makeDocumentCalls;
    return TqvPrev::MakeDocument();
  }

  int makeDocumentCalls = 0;
};

struct ShownMessage {
  std::string text;
  std::string caption;
  int flags;
};

class ShowTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A named engine with a document of pageCount pages.
  ShowProbe* NewRecordedPrev(int pageCount);
  // Runs action once the next modal loop (or any event loop) is running.
  static void WhenLoopRuns(std::function<void()> action);

  std::vector<ShownMessage> messages_;
};
