/*
 * Runs outside programs to their end and compares two renderings of a page by the frames and ink
 * found in them. RunEachToSuccess works through its runs in batches, and RunsToSuccess is a list
 * of one run passed to it. ExpectFramesAndTextsNear turns both images into boxes in millimetres,
 * pairs them by index and hands each pair to ExpectNear.
 */
#include "emf_reader_checks.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <memory>

#include "ink_boxes.h"

namespace {

void ExpectNear(const QRectF& ours, const QRectF& theirs, const char* what, size_t index) {
  SCOPED_TRACE(testing::Message() << what << " " << index);
  EXPECT_NEAR(theirs.left(), ours.left(), kReaderToleranceMm);
  EXPECT_NEAR(theirs.top(), ours.top(), kReaderToleranceMm);
  EXPECT_NEAR(theirs.right(), ours.right(), kReaderToleranceMm);
  EXPECT_NEAR(theirs.bottom(), ours.bottom(), kReaderToleranceMm);
}

// Waits for the process, ending it when it takes longer than the time.
bool Succeeds(QProcess& process, int timeoutMs) {
  if (!process.waitForFinished(timeoutMs)) {
    process.kill();
    // Waits again after the kill, so the QProcess is not destroyed while its program still runs.
    process.waitForFinished();
    return false;
  }
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

}  // namespace

bool RunsToSuccess(const QString& program, const QStringList& arguments, int timeoutMs) {
  return RunEachToSuccess(program, {arguments}, timeoutMs).front();
}

std::vector<bool> RunEachToSuccess(const QString& program, const std::vector<QStringList>& runs,
                                   int timeoutMs) {
  constexpr size_t kAtOnce = 4;
  std::vector<bool> succeeded;
  for (size_t first = 0; first < runs.size(); first += kAtOnce) {
    std::vector<std::unique_ptr<QProcess>> batch;
    for (size_t i = first; i < std::min(runs.size(), first + kAtOnce); ++i) {
      batch.push_back(std::make_unique<QProcess>());
      batch.back()->start(program, runs[i]);
    }
    // Waits in starting order, which keeps results aligned with runs. Each wait has the full time
    // to itself, so a batch of four at 60000 ms can take up to four minutes.
    for (const std::unique_ptr<QProcess>& process : batch)
      succeeded.push_back(Succeeds(*process, timeoutMs));
  }
  return succeeded;
}

void ExpectFramesAndTextsNear(const QImage& ours, const QImage& theirs, size_t frames,
                              QPointF shift) {
  // At 200 dpi a pixel is 0.127 mm, so the 0.3 mm tolerance is a little over two pixels.
  const double mmPerPixel = 25.4 / kReaderDpi;
  const std::vector<FramedInk> expected = FramedInkBoxes(ours, mmPerPixel);
  const std::vector<FramedInk> found = FramedInkBoxes(theirs, mmPerPixel);
  ASSERT_EQ(expected.size(), frames);
  ASSERT_EQ(found.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    ExpectNear(expected[i].frame, found[i].frame.translated(-shift), "frame", i);
    ASSERT_EQ(found[i].ink.isEmpty(), expected[i].ink.isEmpty()) << "text in frame " << i;
    if (!expected[i].ink.isEmpty())
      ExpectNear(expected[i].ink, found[i].ink.translated(-shift), "text", i);
  }
}
