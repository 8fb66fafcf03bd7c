#include "platform/printing/cups/cups_scheduler.h"

#include <sys/socket.h>

#include <chrono>
#include <mutex>
#include <set>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Gives up on a request once the connection's timeout has passed, and notes
// that in the flag Silent points to (when it does).
int GiveUp(http_t*, void* silent) {
  if (silent) *static_cast<bool*>(silent) = true;
  return 0;
}

// The servers found silent in this process.
class SilentServers {
 public:
  bool Contains(const std::string& server) {
    std::lock_guard guard(mutex_);
    return servers_.count(server) != 0;
  }
  void Add(const std::string& server) {
    std::lock_guard guard(mutex_);
    servers_.insert(server);
  }

 private:
  std::mutex mutex_;
  std::set<std::string> servers_;
};

SilentServers& Silent() {
  static SilentServers silent;
  return silent;
}

int MillisecondsSince(Clock::time_point start) {
  return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// Posts CUPS-Get-Default and waits at most WaitMs for the answer. The request
// is written by hand: cupsSendRequest first waits up to a second for a
// "100 Continue" that a silent server never sends.
bool AnswersIpp(http_t* http, int waitMs) {
  httpSetTimeout(http, waitMs / 1000.0, GiveUp, nullptr);
  ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_DEFAULT);
  httpClearFields(http);
  httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
  httpSetLength(http, ippLength(request));
  bool sent = httpPost(http, "/") == 0;
  ipp_state_t state = IPP_STATE_IDLE;
  while (sent && (state = ippWrite(http, request)) != IPP_STATE_DATA)
    if (state == IPP_STATE_ERROR) sent = false;
  ippDelete(request);
  if (!sent || !httpWait(http, waitMs)) return false;

  http_status_t status;
  while ((status = httpUpdate(http)) == HTTP_STATUS_CONTINUE) {
  }
  if (status != HTTP_STATUS_OK) {
    httpFlush(http);
    return false;
  }
  ipp_t* response = ippNew();
  const bool answered = ippRead(http, response) == IPP_STATE_DATA;
  ippDelete(response);
  return answered;
}

}  // namespace

HttpConnection ConnectScheduler(int answerWaitMs, bool* silent) {
  cupsSetServer(nullptr);
  const std::string server = std::string(cupsServer()) + ":" + std::to_string(ippPort());
  if (Silent().Contains(server)) return nullptr;

  const Clock::time_point start = Clock::now();
  HttpConnection http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                   kSchedulerProbeMs, nullptr));
  const int left = kSchedulerProbeMs - MillisecondsSince(start);
  if (!http || !AnswersIpp(http.get(), left > 0 ? left : 1)) {
    if (MillisecondsSince(start) >= kSchedulerProbeMs) Silent().Add(server);
    return nullptr;
  }
  httpSetTimeout(http.get(), answerWaitMs / 1000.0, GiveUp, silent);
  return http;
}
