// The bounded check for a CUPS scheduler.
//
// The server comes from the CUPS client configuration as it stands now
// (CUPS_SERVER and the client files are read anew on every call). A scheduler
// counts as present only when it answers an IPP request. The check has one
// short budget for connecting and the answer together; a closed port or a
// missing socket fails at once. A server that uses up the budget (it accepts
// connections but never answers, or never completes them) is remembered for
// the rest of the process and not asked again, so its cost is paid once.
#pragma once

#include <cups/cups.h>

#include <memory>

struct HttpCloser {
  void operator()(http_t* http) const { httpClose(http); }
};
using HttpConnection = std::unique_ptr<http_t, HttpCloser>;

// How long connecting and the first answer may take together.
inline constexpr int kSchedulerProbeMs = 800;

// How long each later answer on a connection that passed the check may take.
inline constexpr int kSchedulerWaitMs = 1500;

// How long each answer to a job submission may take (the PDF travels first).
inline constexpr int kJobAnswerWaitMs = 20000;

// A connection to a scheduler that answered; null when none did. Later
// requests on it wait AnswerWaitMs for each answer; Silent, when given,
// becomes true once one of them has waited in vain (the scheduler stopped
// answering, and a request that failed then did so for that reason).
HttpConnection ConnectScheduler(int answerWaitMs = kSchedulerWaitMs, bool* silent = nullptr);
