// What a CUPS scheduler that takes connections but never answers costs at
// start-up (the spooler chosen and the printers listed), against a closed
// port (no scheduler at all), and again once the process knows it is silent.
// The silent case should cost at most a second more than the closed port,
// and the repeat nothing more.
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/printing/printer.h"

namespace {

// A loopback port that listens and never answers: connections complete in
// the kernel's backlog and then hear nothing. Port 0 binds and closes at once,
// leaving a closed port.
class LoopbackPort {
 public:
  explicit LoopbackPort(bool listening) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    if (listening) listen(fd_, 16);
    socklen_t length = sizeof address;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    if (!listening) close(fd_);
    if (!listening) fd_ = -1;
  }
  ~LoopbackPort() {
    if (fd_ >= 0) close(fd_);
  }
  std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  int fd_ = -1;
  int port_ = 0;
};

void Start() {
  ReloadSpooler();
  benchmark::DoNotOptimize(Printer()->Printers());
}

void BM_StartWithNoScheduler(benchmark::State& state) {
  unsetenv("ZELKOVA_PRINTERS");
  const LoopbackPort closed(false);
  setenv("CUPS_SERVER", closed.Address().c_str(), 1);
  for (auto _ : state) Start();
  unsetenv("CUPS_SERVER");
  ReloadSpooler();
}
BENCHMARK(BM_StartWithNoScheduler)->Unit(benchmark::kMillisecond);

// Each start meets a silent server the process has not seen yet.
void BM_StartWithSilentScheduler(benchmark::State& state) {
  unsetenv("ZELKOVA_PRINTERS");
  for (auto _ : state) {
    state.PauseTiming();
    auto silent = std::make_unique<LoopbackPort>(true);
    setenv("CUPS_SERVER", silent->Address().c_str(), 1);
    state.ResumeTiming();
    Start();
  }
  unsetenv("CUPS_SERVER");
  ReloadSpooler();
}
BENCHMARK(BM_StartWithSilentScheduler)->Unit(benchmark::kMillisecond)->Iterations(3);

// Starts after the first one, with the same silent server.
void BM_StartAgainWithSilentScheduler(benchmark::State& state) {
  unsetenv("ZELKOVA_PRINTERS");
  const LoopbackPort silent(true);
  setenv("CUPS_SERVER", silent.Address().c_str(), 1);
  Start();
  for (auto _ : state) Start();
  unsetenv("CUPS_SERVER");
  ReloadSpooler();
}
BENCHMARK(BM_StartAgainWithSilentScheduler)->Unit(benchmark::kMillisecond);

}  // namespace
