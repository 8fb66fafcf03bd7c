// Fixture of the printing tests: jobs go to a temporary folder, where the
// virtual printer leaves "<printer> - <title>.pdf" and its ".json" sidecar;
// an engine whose print range and keyboard buffer the tests can set; message
// boxes answered and recorded.
#pragma once

#include <QDir>
#include <QJsonObject>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "platform/forms/application.h"
#include "tests/engine/engine_fixture.h"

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

  // The files the jobs left, sorted.
  QStringList JobFiles() const;
  // The sidecar of the one job printed; empty when there is not exactly one.
  QJsonObject OnlyJobSidecar() const;
  // The PDF of the one job printed; empty when there is not exactly one.
  std::string OnlyJobPdf() const;

  struct Message {
    std::string text;
    std::string caption;
    int flags;
  };
  std::vector<Message> messages_;

 private:
  QTemporaryDir jobs_;
};
