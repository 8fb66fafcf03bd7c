// The CUPS back end against a real scheduler: a cupsd of our own in a
// temporary folder, listening on a socket there, with one queue made from a
// small PPD (A4 and Letter with margins, two input slots, 600 dpi). Skipped
// when cupsd is not installed or does not start.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/printing/printer.h"
#include "platform/printing/winspool.h"
#include "tests/support/test_paths.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs a program with arguments (no shell) and returns its exit status.
int Run(const std::vector<std::string>& args) {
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
  TemporaryCupsd() {
    char pattern[] = "/tmp/zelkova-cupsd.XXXXXX";
    if (!mkdtemp(pattern)) return;
    root_ = pattern;
    for (const char* dir : {"etc", "spool", "cache", "state", "tmp", "log"})
      fs::create_directories(root_ / dir);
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
    for (int i = 0; pid_ && i < 100 && !fs::exists(socket_); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ~TemporaryCupsd() {
    if (pid_) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    std::error_code ignored;
    if (!root_.empty()) fs::remove_all(root_, ignored);
  }

  bool Running() const { return pid_ && fs::exists(socket_); }
  const std::string& Socket() const { return socket_; }

  bool AddQueue(const std::string& name, const std::string& ppd) const {
    return Run({"/usr/sbin/lpadmin", "-h", socket_, "-p", name, "-E", "-v", "file:/dev/null", "-P",
                ppd}) == 0 &&
           Run({"/usr/sbin/lpadmin", "-h", socket_, "-d", name}) == 0;
  }

 private:
  fs::path root_;
  std::string socket_;
  pid_t pid_ = 0;
};

struct Metrics {
  int dpiX, width, height, offsetX, offsetY, horzRes, vertRes;
  bool operator==(const Metrics&) const = default;
};

Metrics Read() {
  HDC dc = Printer()->Handle();
  return {GetDeviceCaps(dc, LOGPIXELSX),      GetDeviceCaps(dc, PHYSICALWIDTH),
          GetDeviceCaps(dc, PHYSICALHEIGHT),  GetDeviceCaps(dc, PHYSICALOFFSETX),
          GetDeviceCaps(dc, PHYSICALOFFSETY), GetDeviceCaps(dc, HORZRES),
          GetDeviceCaps(dc, VERTRES)};
}

// Merges a paper code into the printer object's block, in place.
void SelectPaper(HGLOBAL block, int16_t paper) {
  auto* mode = static_cast<DEVMODEA*>(GlobalLock(block));
  ASSERT_NE(mode, nullptr);
  mode->dmFields = DM_PAPERSIZE;
  mode->dmPaperSize = paper;
  EXPECT_EQ(DocumentPropertiesA(nullptr, nullptr, mode->dmDeviceName, mode, mode,
                                DM_IN_BUFFER | DM_OUT_BUFFER),
            IDOK);
  GlobalUnlock(block);
}

// The PWG media name the CUPS driver keeps in the private bytes.
std::string PrivateMediaName(HGLOBAL block) {
  const auto* bytes = static_cast<const char*>(GlobalLock(block));
  std::string name(bytes + sizeof(DEVMODEA));
  GlobalUnlock(block);
  return name;
}

}  // namespace

TEST(CupsQueue, QueueMediaTraysAndResolutionReachTheDriver) {
  if (!fs::exists("/usr/sbin/cupsd") || !fs::exists("/usr/sbin/lpadmin"))
    GTEST_SKIP() << "cupsd is not installed";
  TemporaryCupsd cupsd;
  if (!cupsd.Running()) GTEST_SKIP() << "cupsd did not start";
  ASSERT_TRUE(cupsd.AddQueue("zelkova-test", SourcePath("tests/printing/data/zelkova-test.ppd")));

  unsetenv("ZELKOVA_PRINTERS");
  setenv("CUPS_SERVER", cupsd.Socket().c_str(), 1);
  ReloadSpooler();

  EXPECT_EQ(Printer()->Printers(), std::vector<std::string>{"zelkova-test"});
  EXPECT_EQ(Printer()->PrinterIndex(), 0);
  char driver[512] = {}, device[512] = {}, port[512] = {};
  HGLOBAL block = nullptr;
  Printer()->GetPrinter(device, driver, port, block);
  EXPECT_STREQ(driver, "cups");

  std::vector<uint16_t> papers(
      DeviceCapabilitiesA("zelkova-test", nullptr, DC_PAPERS, nullptr, nullptr));
  DeviceCapabilitiesA("zelkova-test", nullptr, DC_PAPERS, reinterpret_cast<char*>(papers.data()),
                      nullptr);
  EXPECT_EQ(papers, (std::vector<uint16_t>{DMPAPER_A4, DMPAPER_LETTER}));
  std::vector<uint16_t> bins(
      DeviceCapabilitiesA("zelkova-test", nullptr, DC_BINS, nullptr, nullptr));
  DeviceCapabilitiesA("zelkova-test", nullptr, DC_BINS, reinterpret_cast<char*>(bins.data()),
                      nullptr);
  EXPECT_EQ(bins, (std::vector<uint16_t>{DMBIN_AUTO, DMBIN_MANUAL}));

  // A4 as the PPD gives it (595 x 842 pt) at 600 dpi, 12 pt margins all round.
  SelectPaper(block, DMPAPER_A4);
  EXPECT_EQ(Read(), (Metrics{600, 4958, 7017, 100, 100, 4758, 6817}));
  EXPECT_EQ(PrivateMediaName(block), "iso_a4_210x297mm");
  // Letter: 18 pt left, 36 pt bottom, 18 pt right, 36 pt top.
  SelectPaper(block, DMPAPER_LETTER);
  EXPECT_EQ(Read(), (Metrics{600, 5100, 6600, 150, 300, 4800, 6000}));
  EXPECT_EQ(PrivateMediaName(block), "na_letter_8.5x11in");

  unsetenv("CUPS_SERVER");
  ReloadSpooler();
}
