/*
 * Forks and executes a tool with its standard streams redirected, waits for it to end, and returns
 * its exit code or signal with the text it wrote. Output goes through temporary files rather than
 * pipes, so the parent can wait first and read afterwards without a full pipe blocking the child.
 */
#include "tests/tools/tool_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#if defined(__SANITIZE_ADDRESS__)
#define ZELKOVA_TOOLS_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZELKOVA_TOOLS_UNDER_ASAN 1
#endif
#endif

namespace {

constexpr rlim_t kAddressSpaceLimit = rlim_t(2) << 30;

std::string TemporaryFile() {
  char path[] = "/tmp/zelkova-tool-XXXXXX";
  const int fd = ::mkstemp(path);
  if (fd >= 0) ::close(fd);
  return path;
}

std::string ContentsAndRemove(const std::string& path) {
  std::ostringstream contents;
  contents << std::ifstream(path, std::ios::binary).rdbuf();
  std::remove(path.c_str());
  return contents.str();
}

// Between fork and exec only async-signal-safe calls are made.
void PlaceDescriptor(const char* path, int flags, int target) {
  const int fd = ::open(path, flags);
  if (fd < 0) ::_exit(127);
  // If the target was free, open may already have returned it; closing it then would undo the
  // redirection.
  if (fd != target) {
    ::dup2(fd, target);
    ::close(fd);
  }
}

}  // namespace

std::string ToolPath(const std::string& name) {
  return std::string(ZELKOVA_TOOLS_DIR) + "/" + name;
}

ToolRun RunTool(const std::string& program, const std::vector<std::string>& arguments,
                const ToolStreams& streams) {
  const std::string outputPath = TemporaryFile();
  const std::string errorPath = TemporaryFile();
  const char* output = streams.output == ToolOutput::kFullDevice ? "/dev/full" : outputPath.c_str();
  // Built before the fork, since filling a vector allocates memory. The pointers borrow from
  // program and arguments, which outlive the call.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  const pid_t child = ::fork();
  if (child == 0) {
#ifndef ZELKOVA_TOOLS_UNDER_ASAN
    const rlimit limit{kAddressSpaceLimit, kAddressSpaceLimit};
    ::setrlimit(RLIMIT_AS, &limit);
#endif
    PlaceDescriptor(errorPath.c_str(), O_WRONLY | O_TRUNC, STDERR_FILENO);
    // With descriptor 0 closed, the open for standard output gets 0, copies it to 1 and closes 0
    // again, so standard input stays closed.
    if (streams.input.empty())
      ::close(STDIN_FILENO);
    else
      PlaceDescriptor(streams.input.c_str(), O_RDONLY, STDIN_FILENO);
    if (streams.output == ToolOutput::kClosed)
      ::close(STDOUT_FILENO);
    else
      PlaceDescriptor(output, O_WRONLY | O_TRUNC, STDOUT_FILENO);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ToolRun run;
  int status = 0;
  // After a failed fork the run keeps exit code -1 and signal 0.
  if (child > 0 && ::waitpid(child, &status, 0) == child) {
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  }
  run.output = ContentsAndRemove(outputPath);
  run.errors = ContentsAndRemove(errorPath);
  return run;
}
