// The CUPS back end: the scheduler's queues, each with the media (and their
// margins), media sources and resolution that CUPS reports for it.
//
// The queues are read once, when the back end is made, over one connection
// whose every request has a bounded wait. The private device-mode bytes hold
// the PWG media name and the media-source keyword of the chosen paper and
// bin, which a job hands to CUPS as its options.
#pragma once

#include "platform/printing/cups/cups_scheduler.h"
#include "platform/printing/spooler.h"

class CupsSpooler : public Spooler {
 public:
  explicit CupsSpooler(http_t* scheduler);
  std::string Kind() const override { return "cups"; }

 private:
  explicit CupsSpooler(struct CupsQueues&& queues);
};

// Sizes of the two keys in the private device-mode bytes.
inline constexpr size_t kCupsMediaKeyBytes = 64;
inline constexpr size_t kCupsSourceKeyBytes = 64;
