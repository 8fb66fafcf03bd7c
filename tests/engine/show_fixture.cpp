/*
 * Records the message boxes of the preview tests and answers them with IDOK, builds their recorded
 * document, and uses a one-shot timer to carry a test's action into an event loop.
 */
#include "tests/engine/show_fixture.h"

#include <QTimer>

void ShowTest::SetUp() {
  EngineTest::SetUp();
  Application()->OnMessageBox = [this](const std::string& text, const std::string& caption,
                                       int flags) {
    messages_.push_back({text, caption, flags});
    return IDOK;
  };
}

void ShowTest::TearDown() {
  // The hook captures this fixture and must go with it.
  Application()->OnMessageBox = nullptr;
  // Windows released on close are freed from the event loop.
  Application()->ProcessMessages();
}

ShowProbe* ShowTest::NewRecordedPrev(int pageCount) {
  auto* prev = new ShowProbe(&form_);
  prev->SetName("qvPrev1");
  prev->BeginDoc();
  for (int page = 1; page <= pageCount; ++page) {
    // BeginDoc already opens page 1, so three pages take two NewPage calls.
    if (page > 1) prev->NewPage();
    prev->DrawRectangle(100, 900, 100 * page, 100 * page + 50);
  }
  prev->EndDoc();
  return prev;
}

void ShowTest::WhenLoopRuns(std::function<void()> action) {
  QTimer::singleShot(0, std::move(action));
}
