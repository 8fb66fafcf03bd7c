// The sidecar of a job printed on a virtual printer: a small JSON object
// beside the PDF with the settings the job was printed with, so that a test
// or a user can check them without reading the PDF:
//   {"printer", "title", "pages", "paper", "paperName", "orientation",
//    "copies", "bin", "binName", "color", "duplex", "collate"}
// paper, bin and orientation are what the driver used (its defaults for
// fields it does not honour); binName is empty for a printer without bins.
#pragma once

#include <QByteArray>

#include "platform/printing/spooler.h"

QByteArray JobSidecar(const FinishedJob& job);
