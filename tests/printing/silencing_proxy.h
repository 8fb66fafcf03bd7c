// A scheduler that stops answering in the middle of a job: a proxy on a
// socket of its own that passes everything between its clients and the test
// scheduler until a client sends the start of a PDF document; from then on
// it neither passes nor answers anything, on any connection, old or new,
// while it keeps them open (as a scheduler that hangs does).
#pragma once

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

class SilencingProxy {
 public:
  explicit SilencingProxy(const std::string& scheduler) : scheduler_(scheduler) {
    path_ = folder_.filePath("proxy.sock").toStdString();
    listener_ = Socket();
    const sockaddr_un address = Address(path_);
    bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    listen(listener_, 16);
    thread_ = std::thread([this] { Run(); });
  }
  ~SilencingProxy() {
    stop_ = true;
    thread_.join();
    for (int fd : open_) close(fd);
    close(listener_);
  }
  SilencingProxy(const SilencingProxy&) = delete;
  SilencingProxy& operator=(const SilencingProxy&) = delete;

  const std::string& Path() const { return path_; }
  bool Silent() const { return silent_; }
  // How long ago the proxy went silent (zero while it passes everything).
  std::chrono::steady_clock::duration SilentFor() const {
    if (!silent_) return {};
    return std::chrono::steady_clock::now() - std::chrono::steady_clock::time_point(silentSince_);
  }

 private:
  static int Socket() { return socket(AF_UNIX, SOCK_STREAM, 0); }
  static sockaddr_un Address(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    return address;
  }

  // Passes what is waiting on From to To; false when From has closed.
  bool Pass(int from, int to, bool fromClient) {
    char buffer[65536];
    const ssize_t got = read(from, buffer, sizeof buffer);
    if (got <= 0) return false;
    std::string data(buffer, size_t(got));
    if (fromClient) {
      const size_t pdf = data.find("%PDF-");
      if (pdf != std::string::npos) {
        data.resize(pdf);
        silentSince_ = std::chrono::steady_clock::now().time_since_epoch();
        silent_ = true;
      }
    }
    for (size_t sent = 0; sent < data.size();) {
      const ssize_t wrote = write(to, data.data() + sent, data.size() - sent);
      if (wrote <= 0) return false;
      sent += size_t(wrote);
    }
    return true;
  }

  void Run() {
    struct Pair {
      int client, server;
    };
    std::vector<Pair> pairs;
    while (!stop_) {
      if (silent_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        continue;
      }
      std::vector<pollfd> waiting = {{listener_, POLLIN, 0}};
      for (const Pair& pair : pairs) {
        waiting.push_back({pair.client, POLLIN, 0});
        waiting.push_back({pair.server, POLLIN, 0});
      }
      if (poll(waiting.data(), waiting.size(), 20) <= 0) continue;
      if (waiting[0].revents & POLLIN) {
        const int client = accept(listener_, nullptr, nullptr);
        const int server = Socket();
        const sockaddr_un address = Address(scheduler_);
        connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        pairs.push_back({client, server});
        open_.insert(open_.end(), {client, server});
        continue;
      }
      for (size_t i = 0; i < pairs.size() && !silent_; ++i) {
        const short fromClient = waiting[1 + 2 * i].revents,
                    fromServer = waiting[2 + 2 * i].revents;
        if ((fromClient && !Pass(pairs[i].client, pairs[i].server, true)) ||
            (fromServer && !silent_ && !Pass(pairs[i].server, pairs[i].client, false))) {
          shutdown(pairs[i].client, SHUT_RDWR);
          shutdown(pairs[i].server, SHUT_RDWR);
          pairs.erase(pairs.begin() + long(i));
          break;
        }
      }
    }
  }

  std::string scheduler_;
  QTemporaryDir folder_;
  std::string path_;
  int listener_ = -1;
  std::atomic<bool> stop_ = false;
  std::atomic<bool> silent_ = false;
  std::atomic<std::chrono::steady_clock::duration> silentSince_{};
  std::vector<int> open_;
  std::thread thread_;
};
