/*
 * Records each message box and answers it with IDOK, and builds bar documents for the printing
 * tests.
 */
#include "tests/engine/print_fixture.h"

void PrintTest::SetUp() {
  EngineTest::SetUp();
  Application()->OnMessageBox = [this](const std::string& text, const std::string& caption,
                                       int flags) {
    messages_.push_back({text, caption, flags});
    return IDOK;
  };
}

// The handler captures this, so it must not outlive the fixture.
void PrintTest::TearDown() { Application()->OnMessageBox = nullptr; }

PrintProbe* PrintTest::NewRecordedPrev(int pageCount) {
  auto* prev = new PrintProbe(&form_);
  prev->BeginDoc();
  for (int page = 1; page <= pageCount; ++page) {
    if (page > 1) prev->NewPage();
    prev->Canvas()->Brush()->SetStyle(bsSolid);
    prev->Canvas()->Brush()->SetColor(clBlack);
    // In 0.1 mm: page 2 spans 200 to 400, a 2 cm bar.
    prev->Canvas()->FillRect(TRect(200, 200, 200 + 100 * page, 300));
  }
  prev->EndDoc();
  return prev;
}
