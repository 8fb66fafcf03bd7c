// The bounded check for a CUPS scheduler.
//
// The server comes from the CUPS client configuration as it stands now
// (CUPS_SERVER and the client files are read anew on every call). A scheduler
// counts as present only when it answers an IPP request; connecting and the
// answer each get a short wait, so a closed port fails at once and a socket
// that never answers fails after that wait, never hanging.
#pragma once

#include <cups/cups.h>

#include <memory>

struct HttpCloser {
  void operator()(http_t* http) const { httpClose(http); }
};
using HttpConnection = std::unique_ptr<http_t, HttpCloser>;

// How long connecting, and then each answer, may take.
inline constexpr int kSchedulerWaitMs = 1500;

// How long each answer to a job submission may take (the PDF travels first).
inline constexpr int kJobAnswerWaitMs = 20000;

// A connection to a scheduler that answered; null when none did. Later
// requests on it wait AnswerWaitMs for each answer.
HttpConnection ConnectScheduler(int answerWaitMs = kSchedulerWaitMs);
