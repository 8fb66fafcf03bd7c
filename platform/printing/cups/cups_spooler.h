// The CUPS back end: the scheduler's queues, each with the media (and their
// margins), media sources and resolution that CUPS reports for it.
//
// The queues are read once, when the back end is made, over one connection
// whose every request has a bounded wait. The private device-mode bytes hold
// the PWG media name and the media-source keyword of the chosen paper and
// bin.
//
// A job goes to the queue as a PDF over a new connection (bounded waits),
// named by its title and carrying the options of cups_job_options.h; a queue
// "name/instance" adds the instance's own options first. A refusal raises
// EPrinter with the scheduler's message.
#pragma once

#include "platform/printing/cups/cups_scheduler.h"
#include "platform/printing/spooler.h"

class CupsSpooler : public Spooler {
 public:
  explicit CupsSpooler(http_t* scheduler);
  std::string Kind() const override { return "cups"; }
  void Submit(const FinishedJob& job) const override;

 private:
  explicit CupsSpooler(struct CupsQueues&& queues);
};

// Sizes of the two keys in the private device-mode bytes.
inline constexpr size_t kCupsMediaKeyBytes = 64;
inline constexpr size_t kCupsSourceKeyBytes = 64;
