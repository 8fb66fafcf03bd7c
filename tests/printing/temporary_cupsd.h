// A CUPS scheduler of the tests' own: a cupsd in a temporary folder,
// listening on a socket there, removed with the object. Running() is false
// when cupsd is missing or does not start; tests then skip. Helper programs
// run without a shell.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// Runs a program with arguments (no shell) and returns its exit status.
inline int RunProgram(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class TemporaryCupsd {
 public:
  using path = std::filesystem::path;

  TemporaryCupsd() {
    char pattern[] = "/tmp/zelkova-cupsd.XXXXXX";
    if (!mkdtemp(pattern)) return;
    root_ = pattern;
    for (const char* dir : {"etc", "spool", "cache", "state", "tmp", "log"})
      std::filesystem::create_directories(root_ / dir);
    socket_ = (root_ / "cups.sock").string();
    std::ofstream(root_ / "etc/cupsd.conf") << "Listen " << socket_ << "\n"
                                            << "LogLevel warn\nWebInterface No\nBrowsing No\n"
                                               "<Location />\nOrder allow,deny\nAllow all\n"
                                               "</Location>\n";
    std::ofstream(root_ / "etc/cups-files.conf")
        << "ServerRoot " << (root_ / "etc").string() << "\nRequestRoot "
        << (root_ / "spool").string() << "\nCacheDir " << (root_ / "cache").string()
        << "\nStateDir " << (root_ / "state").string() << "\nTempDir " << (root_ / "tmp").string()
        << "\nErrorLog " << (root_ / "log/error_log").string() << "\nAccessLog "
        << (root_ / "log/access_log").string() << "\nPageLog " << (root_ / "log/page_log").string()
        << "\nFileDevice Yes\nSandboxing Relaxed\n";
    const std::string conf = (root_ / "etc/cupsd.conf").string();
    const std::string files = (root_ / "etc/cups-files.conf").string();
    std::vector<std::string> args = {"/usr/sbin/cupsd", "-f", "-c", conf, "-s", files};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) pid_ = 0;
    // Wait (boundedly) for the socket to appear.
    for (int i = 0; pid_ && i < 100 && !std::filesystem::exists(socket_); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ~TemporaryCupsd() {
    Stop();
    std::error_code ignored;
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
  }

  // Ends the scheduler (the folder stays until the object goes).
  void Stop() {
    if (!pid_) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

  bool Running() const { return pid_ && std::filesystem::exists(socket_); }
  const std::string& Socket() const { return socket_; }
  // The scheduler's own folder, for files a queue's device writes.
  const path& Root() const { return root_; }

  // Adds a queue that is the default, printing to Device.
  bool AddQueue(const std::string& name, const std::string& ppd,
                const std::string& device = "file:/dev/null") const {
    return RunProgram({"/usr/sbin/lpadmin", "-h", socket_, "-p", name, "-E", "-v", device, "-P",
                       ppd}) == 0 &&
           RunProgram({"/usr/sbin/lpadmin", "-h", socket_, "-d", name}) == 0;
  }

  // Makes the queue refuse new jobs.
  bool RejectJobs(const std::string& name) const {
    return RunProgram({"/usr/sbin/cupsreject", "-h", socket_, name}) == 0;
  }

 private:
  path root_;
  std::string socket_;
  pid_t pid_ = 0;
};
