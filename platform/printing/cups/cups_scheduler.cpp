#include "platform/printing/cups/cups_scheduler.h"

#include <sys/socket.h>

namespace {

// Gives up on a request once the connection's timeout has passed.
int GiveUp(http_t*, void*) { return 0; }

}  // namespace

HttpConnection ConnectScheduler(int answerWaitMs) {
  cupsSetServer(nullptr);
  HttpConnection http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                   kSchedulerWaitMs, nullptr));
  if (!http) return nullptr;
  httpSetTimeout(http.get(), kSchedulerWaitMs / 1000.0, GiveUp, nullptr);
  ipp_t* response = cupsDoRequest(http.get(), ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
  if (!response) return nullptr;
  ippDelete(response);
  httpSetTimeout(http.get(), answerWaitMs / 1000.0, GiveUp, nullptr);
  return http;
}
