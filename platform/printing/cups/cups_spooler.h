// The CUPS back end: the scheduler's queues, each with the media (and their
// margins), media sources and resolution that CUPS reports for it. A queue
// CUPS reports no media for (no driver description: a raw queue, or an IPP
// Everywhere queue added while its printer was off) gets the standard papers
// without margins, so that it stays in the list and prints.
//
// The queues are read when the back end is made and again at Refresh, over
// one connection whose every request has a bounded wait. Each queue's device
// mode starts from the destination's own options (cups_dest_defaults.h), and
// its state is told in words (cups_printer_status.h). The private device-mode
// bytes hold the PWG media name and the media-source keyword of the chosen
// paper and bin.
//
// A job goes to the queue as a PDF over a new connection (bounded waits)
// through the destination API (create the job, send its document), named by
// its title (cut at a character to the 255 bytes of an IPP name) and
// carrying the options of cups_job_options.h fitted to the destination. A
// refusal raises EPrinter with the scheduler's message; a queue that is gone
// also makes the list be read again. A scheduler that stops answering during
// the job raises EPrinter "The CUPS scheduler does not answer" once one
// answer wait has passed in vain.
#pragma once

#include "platform/printing/cups/cups_scheduler.h"
#include "platform/printing/spooler.h"

class CupsSpooler : public Spooler {
 public:
  explicit CupsSpooler(http_t* scheduler);
  std::string Kind() const override { return "cups"; }
  void Submit(const FinishedJob& job) override;
  void Refresh() override;

 private:
  explicit CupsSpooler(struct CupsQueues&& queues);
};

// Sizes of the two keys in the private device-mode bytes.
inline constexpr size_t kCupsMediaKeyBytes = 64;
inline constexpr size_t kCupsSourceKeyBytes = 64;
