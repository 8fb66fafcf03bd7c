// The CUPS scheduler and IPP Everywhere printer that scripts/cups-test-env.sh
// runs for the tests (ctest runs inside it from scripts/test.sh), and what a
// test does with them: queues of its own (lpadmin, no shell), a client
// environment of its own (CUPS_SERVER, and a HOME whose lpoptions file it
// writes), and the jobs the printer received, each a PDF with the IPP job
// attributes the printer saw. Where the environment is missing the tests skip
// with the reason the script gave.
#pragma once

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/printing/printer.h"

extern char** environ;

// Why the CUPS tests cannot run here; empty when they can.
inline std::string TestSchedulerMissing() {
  if (const char* reason = std::getenv("ZELKOVA_TEST_CUPS_SKIP"); reason && *reason) return reason;
  if (!std::getenv("ZELKOVA_TEST_CUPSD") || !std::getenv("ZELKOVA_TEST_PRINTER_URI"))
    return "no private CUPS scheduler: run the tests through scripts/cups-test-env.sh";
  return "";
}

// The queue the script added for the printer; tests only read it.
inline constexpr const char* kTestQueue = "Zelkova-IPP";

inline std::string TestSchedulerSocket() {
  return std::string(std::getenv("ZELKOVA_TEST_CUPSD")) + "/cups.sock";
}
inline std::string TestPrinterUri() { return std::getenv("ZELKOVA_TEST_PRINTER_URI"); }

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

// A name no other test process uses: Stem, the process id and a count.
inline std::string UniqueName(const std::string& stem) {
  static int count = 0;
  return stem + "-" + std::to_string(getpid()) + "-" + std::to_string(++count);
}

// A queue of the test's own, deleted with the object.
class TestQueue {
 public:
  enum Driver { kEverywhere, kNone };

  // A queue printing to Uri (the test printer by default); with kEverywhere
  // the scheduler builds its PPD from the printer, and the constructor waits
  // until it has (when the printer answers).
  explicit TestQueue(const std::string& stem, Driver driver = kEverywhere,
                     const std::string& uri = TestPrinterUri())
      : name_(UniqueName(stem)) {
    std::vector<std::string> args = {
        "/usr/sbin/lpadmin", "-h", TestSchedulerSocket(), "-p", name_, "-E", "-v", uri};
    if (driver == kEverywhere) args.insert(args.end(), {"-m", "everywhere"});
    added_ = RunProgram(args) == 0;
    const std::string ppd =
        std::string(std::getenv("ZELKOVA_TEST_CUPSD")) + "/etc/ppd/" + name_ + ".ppd";
    for (int i = 0; added_ && driver == kEverywhere && uri == TestPrinterUri() && i < 200 &&
                    !std::filesystem::exists(ppd);
         ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ~TestQueue() { Delete(); }
  TestQueue(const TestQueue&) = delete;
  TestQueue& operator=(const TestQueue&) = delete;

  bool Added() const { return added_; }
  const std::string& Name() const { return name_; }

  bool Delete() {
    if (!added_) return true;
    added_ = false;
    return RunProgram({"/usr/sbin/lpadmin", "-h", TestSchedulerSocket(), "-x", name_}) == 0;
  }
  bool RejectJobs() const {
    return RunProgram({"/usr/sbin/cupsreject", "-h", TestSchedulerSocket(), name_}) == 0;
  }

 private:
  std::string name_;
  bool added_ = false;
};

// The client side of one test: the spooler asks the test scheduler, with a
// HOME whose lpoptions file the test writes (and which is empty again after
// the test). libcups reads HOME once per process, so the folder is one per
// process; ctest runs every test in a process of its own.
class TestCupsClient {
 public:
  TestCupsClient() {
    for (const char* name : {"HOME", "CUPS_SERVER", "ZELKOVA_PRINTERS", "LPDEST", "PRINTER"})
      Remember(name);
    unsetenv("ZELKOVA_PRINTERS");
    unsetenv("LPDEST");
    unsetenv("PRINTER");
    setenv("HOME", Home().path().toUtf8().constData(), 1);
    setenv("CUPS_SERVER", TestSchedulerSocket().c_str(), 1);
    ReloadSpooler();
  }
  ~TestCupsClient() {
    QFile::remove(Lpoptions());
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    ReloadSpooler();
  }
  TestCupsClient(const TestCupsClient&) = delete;
  TestCupsClient& operator=(const TestCupsClient&) = delete;

  // Writes the user's lpoptions file ("Default NAME", "Dest NAME/INSTANCE
  // option=value ...") and reads the printers anew.
  void WriteLpoptions(const std::string& text) {
    QDir(Home().path()).mkpath(".cups");
    std::ofstream(Lpoptions().toStdString()) << text;
    ReloadSpooler();
  }

 private:
  static QTemporaryDir& Home() {
    static QTemporaryDir home;
    return home;
  }
  static QString Lpoptions() { return Home().filePath(".cups/lpoptions"); }

  void Remember(const char* name) {
    const char* value = std::getenv(name);
    saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
  }

  std::map<std::string, std::optional<std::string>> saved_;
};

// A job as the printer received it: its document and its IPP attributes
// (IPP_COPIES=2 read as Attribute("COPIES") == "2").
struct ReceivedJob {
  std::string pdf;
  std::map<std::string, std::string> attributes;

  // The attribute's value; "(none)" when the printer did not get it.
  std::string Attribute(const std::string& name) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? "(none)" : found->second;
  }
};

// The job named Title that the printer received; waits for it up to 30 s.
inline std::optional<ReceivedJob> WaitForReceivedJob(const std::string& title) {
  const QDir jobs(QString::fromUtf8(std::getenv("ZELKOVA_TEST_PRINTER_JOBS")));
  for (int i = 0; i < 300; ++i) {
    for (const QString& file : jobs.entryList({"*.attrs"}, QDir::Files)) {
      std::ifstream in(jobs.filePath(file).toStdString());
      ReceivedJob job;
      for (std::string line; std::getline(in, line);) {
        const size_t equals = line.find('=');
        if (line.rfind("IPP_", 0) == 0 && equals != std::string::npos)
          job.attributes[line.substr(4, equals - 4)] = line.substr(equals + 1);
      }
      if (job.Attribute("JOB_NAME") != title) continue;
      job.pdf = jobs.filePath(file.chopped(int(sizeof ".attrs") - 1)).toStdString();
      return job;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return std::nullopt;
}
