// The first preview of a process: from the start of a fresh process to the
// first paint of a one-page test document in its preview window, through the
// engine (TqvPrev and its window) and through Qt's QPrintPreviewDialog. The
// program runs itself as the child of each measurement ("--child engine" or
// "--child qt" with the parent's clock at the start); the child prints its
// time and exits. The parent alternates the two in pairs; "ratio" is the
// engine's time over Qt's.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QGraphicsView>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <string>

#include "bench/support/test_page.h"
#include "components/QVPREVFRM.h"
#include "components/qvPrev.h"
#include "platform/forms/image.h"
#include "platform/graphics/font_aliases.h"

extern char** environ;

namespace {

int64_t MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// An application that reports the end of the first paint event that Done
// accepts, and then leaves its event loop.
class FirstPaintApplication : public QApplication {
 public:
  using QApplication::QApplication;

  std::function<bool(QObject*)> Done;
  int64_t paintedNs = 0;

  // Runs the event loop until the paint, for ten seconds at most.
  void WaitForPaint() {
    if (paintedNs) return;
    QTimer::singleShot(10000, this, &QCoreApplication::quit);
    exec();
  }

  bool notify(QObject* receiver, QEvent* event) override {
    const bool result = QApplication::notify(receiver, event);
    if (event->type() == QEvent::Paint && !paintedNs && Done && Done(receiver)) {
      paintedNs = MonotonicNs();
      quit();
    }
    return result;
  }
};

// The test page on a painter whose unit is 0.1 mm.
void PaintTestPage(QPrinter* printer) {
  QPainter painter(printer);
  painter.setWindow(0, 0, test_page::kPageWidth, test_page::kPageHeight);
  test_page::Draw(painter, 1);
}

// Prints the time from the spawn to the first paint and ends the process
// without tearing anything down: the measurement is over.
[[noreturn]] void Report(int64_t startNs, int64_t paintedNs) {
  if (!paintedNs) _exit(1);
  std::printf("%lld\n", static_cast<long long>(paintedNs - startNs));
  std::fflush(stdout);
  _exit(0);
}

// The engine as a program uses it: font aliases, the application, a recorded
// document and its modeless preview window.
[[noreturn]] void EngineFirstPaint(int argc, char** argv, int64_t startNs) {
  LoadFontAliases();
  FirstPaintApplication app(argc, argv);
  TComponent owner(nullptr);
  auto* prev = new TqvPrev(&owner);
  prev->SetName("qvPrev1");
  prev->BeginDoc();
  test_page::Record(*prev, 1);
  prev->EndDoc();
  // The window paints its page already while it is being shown.
  app.Done = [prev](QObject* receiver) {
    auto* window = static_cast<TqvPrevForm*>(prev->FindComponent("qvPrevForm"));
    return window && receiver == window->Image1->Widget() && window->Image1->Picture()->Graphic();
  };
  prev->PreviewModeless();
  app.WaitForPaint();
  Report(startNs, app.paintedNs);
}

// Qt's print preview dialog for the default printer, painting the same page.
[[noreturn]] void QtFirstPaint(int argc, char** argv, int64_t startNs) {
  FirstPaintApplication app(argc, argv);
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog dialog(&printer);
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &PaintTestPage);
  auto* view = dialog.findChild<QGraphicsView*>();
  if (!view) throw std::runtime_error("no preview view");
  app.Done = [view](QObject* receiver) { return receiver == view->viewport(); };
  dialog.show();
  app.WaitForPaint();
  Report(startNs, app.paintedNs);
}

// Runs this program as a child in Mode, its messages discarded; its time from
// the spawn to the first paint in nanoseconds, or -1 when it failed.
double RunChild(const char* mode) {
  int output[2];
  if (pipe(output) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char self[] = "/proc/self/exe";
  char child[] = "--child";
  std::string modeArg = mode;
  std::string startArg = std::to_string(MonotonicNs());
  char* args[] = {self, child, modeArg.data(), startArg.data(), nullptr};
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, self, &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(output[1]);
  std::string text;
  char buffer[64];
  for (ssize_t n; !failed && (n = read(output[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, size_t(n));
  close(output[0]);
  int status = 0;
  if (failed || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      text.empty())
    return -1;
  return std::stod(text);
}

// Pairs of fresh processes, the engine first in one pair and Qt first in the
// next.
void BM_ColdPreviewVsQtDialog(benchmark::State& state) {
  double engineNs = 0, qtNs = 0;
  bool engineFirst = true;
  for (auto _ : state) {
    const double first = RunChild(engineFirst ? "engine" : "qt");
    const double second = RunChild(engineFirst ? "qt" : "engine");
    if (first < 0 || second < 0) {
      state.SkipWithError("a child process failed");
      return;
    }
    engineNs += engineFirst ? first : second;
    qtNs += engineFirst ? second : first;
    engineFirst = !engineFirst;
  }
  const double runs = double(state.iterations());
  state.counters["engine_ms"] = engineNs / 1e6 / runs;
  state.counters["qt_ms"] = qtNs / 1e6 / runs;
  state.counters["ratio"] = engineNs / qtNs;
}
BENCHMARK(BM_ColdPreviewVsQtDialog)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--child") == 0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int64_t startNs = std::strtoll(argv[3], nullptr, 10);
    if (std::strcmp(argv[2], "engine") == 0) EngineFirstPaint(1, argv, startNs);
    QtFirstPaint(1, argv, startNs);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
