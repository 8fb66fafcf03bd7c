// Which spooler back end serves the process.
//
// The choice is made on first use and kept until DropSpooler:
//   1. ZELKOVA_PRINTERS=<file>: the virtual printers the file describes;
//   2. otherwise CUPS, when a scheduler answers within a short wait and has
//      at least one queue (a silent one is not asked again: cups_scheduler.h);
//   3. otherwise the built-in PDF printer.
// A broken printer file raises EPrinter at the first use and again at every
// use after it, until the environment is fixed and the spooler dropped.
#pragma once

#include "platform/printing/spooler.h"

Spooler& CurrentSpooler();
void DropSpooler();
// Has the current back end read its printer list again (one not chosen yet
// is chosen now).
void RefreshSpooler();
