#include "platform/printing/cups/cups_scheduler.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/printing/printer.h"

namespace {

// A TCP socket on the loopback that listens but never accepts or answers:
// connections complete in the kernel's backlog and then hear nothing.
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
  }
  ~SilentServer() { close(fd_); }
  int Port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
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

TEST_F(NoScheduler, SilentServerIsGivenUpOnAndTheBuiltinPrinterServes) {
  SilentServer silent;
  Use("127.0.0.1:" + std::to_string(silent.Port()));
  EXPECT_EQ(ConnectScheduler(), nullptr);
  ReloadSpooler();
  EXPECT_EQ(Printer()->Printers(), std::vector<std::string>{"Zelkova PDF"});
}
