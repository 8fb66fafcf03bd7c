// Fixture of the printing tests: jobs go to a temporary job folder; an engine
// whose print range the tests can set; message boxes answered and recorded.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/application.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/job_folder.h"

class PrintProbe : public TqvPrev {
 public:
  using TqvPrev::TqvPrev;

  void SetPrintRange(int from, int to) {
    FPrintFrom = from;
    FPrintTo = to;
  }
};

class PrintTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A document of pageCount pages; page n carries a black bar n x 1 cm at
  // 2 cm from the top and left edges of the page.
  PrintProbe* NewRecordedPrev(int pageCount);

  struct Message {
    std::string text;
    std::string caption;
    int flags;
  };
  std::vector<Message> messages_;

  JobFolder jobs_;
};
