// A CUPS queue's state in the words the printer dialogs show: the
// scheduler's printer-state (ready, printing, stopped), whether it refuses
// jobs or reports itself offline, whether it lacks a driver description (so
// that it prints with the standard papers), and the scheduler's own
// printer-state-message, as cupsGetDests2 reports them.
#pragma once

#include <cups/cups.h>

#include <string>

std::string CupsPrinterStatus(const cups_dest_t& dest, bool describedByDriver);
