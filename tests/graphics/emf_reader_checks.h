// Shared by the tests that read exported metafiles with other programs:
// running a program to its end, and comparing where two renderings of a
// page put its frames and texts.
#pragma once

#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <vector>

constexpr int kReaderDpi = 200;
constexpr double kReaderToleranceMm = 0.3;

// True when the program ran and exited with status 0 within the time.
bool RunsToSuccess(const QString& program, const QStringList& arguments, int timeoutMs);
// The same for each list of arguments, the runs a few at a time.
std::vector<bool> RunEachToSuccess(const QString& program, const std::vector<QStringList>& runs,
                                   int timeoutMs);

// Ours has Frames frames, and each frame of Theirs and the text in it lies
// within the tolerance of Ours; Shift (millimetres) is taken off Theirs
// first. Both rendered at kReaderDpi.
void ExpectFramesAndTextsNear(const QImage& ours, const QImage& theirs, size_t frames,
                              QPointF shift = QPointF());
