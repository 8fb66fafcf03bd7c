#include "platform/printing/cups/cups_scheduler.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/printing/printer.h"

namespace {

// A TCP server on the loopback that takes every connection and never says a
// word; it counts the connections it took.
class SilentServer {
 public:
  SilentServer() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(fd_, 8);
    socklen_t length = sizeof address;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
      while (!stop_) {
        pollfd waiting{fd_, POLLIN, 0};
        if (poll(&waiting, 1, 20) <= 0) continue;
        const int client = accept(fd_, nullptr, nullptr);
        if (client >= 0) {
          clients_.push_back(client);
          ++connections_;
        }
      }
    });
  }
  ~SilentServer() {
    stop_ = true;
    thread_.join();
    for (int client : clients_) close(client);
    close(fd_);
  }
  std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
  int Connections() const { return connections_; }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_ = false;
  std::atomic<int> connections_ = 0;
  std::vector<int> clients_;
  std::thread thread_;
};

// A loopback port with nothing listening on it.
int ClosedPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

class NoScheduler : public testing::Test {
 protected:
  void Use(const std::string& server) {
    unsetenv("ZELKOVA_PRINTERS");
    setenv("CUPS_SERVER", server.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("CUPS_SERVER");
    ReloadSpooler();
  }
};

}  // namespace

TEST_F(NoScheduler, ClosedPortIsNoScheduler) {
  Use("127.0.0.1:" + std::to_string(ClosedPort()));
  EXPECT_EQ(ConnectScheduler(), nullptr);
}

TEST_F(NoScheduler, MissingSocketIsNoScheduler) {
  Use(testing::TempDir() + "no-cupsd.sock");
  EXPECT_EQ(ConnectScheduler(), nullptr);
}

// A scheduler that takes connections but never answers is asked once in the
// process: the built-in printer serves, and neither a new start of the
// spooler, a refresh of the list nor another check connects again. (How long
// the one check takes is measured in bench/cups_silent_scheduler.cpp.)
TEST_F(NoScheduler, SilentServerIsAskedOnceAndTheBuiltinPrinterServes) {
  SilentServer silent;
  Use(silent.Address());
  EXPECT_EQ(ConnectScheduler(), nullptr);
  EXPECT_EQ(silent.Connections(), 1);
  ReloadSpooler();
  EXPECT_EQ(Printer()->Printers(), std::vector<std::string>{"Zelkova PDF"});
  Printer()->Refresh();
  EXPECT_EQ(Printer()->Printers(), std::vector<std::string>{"Zelkova PDF"});
  EXPECT_EQ(ConnectScheduler(), nullptr);
  EXPECT_EQ(silent.Connections(), 1);
}
