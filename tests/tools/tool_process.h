// Runs a program of tools/ as a child process with chosen standard streams
// and collects how it ended.
#pragma once

#include <string>
#include <vector>

enum class ToolOutput {
  kCaptured,    // a file the run gives back
  kFullDevice,  // /dev/full: every write fails with ENOSPC
  kClosed,      // no descriptor 1 at all
};

struct ToolStreams {
  std::string input = "/dev/null";  // read as standard input; empty: closed
  ToolOutput output = ToolOutput::kCaptured;
};

struct ToolRun {
  int exitCode = -1;   // -1 when the program did not exit (a signal ended it)
  int signal = 0;      // the signal that ended it, or 0
  std::string output;  // what it wrote to a captured standard output
  std::string errors;  // what it wrote to standard error
};

// The path of a built tool, e.g. ToolPath("component_stream").
std::string ToolPath(const std::string& name);

// Runs program with arguments. Outside sanitizer builds the child's address
// space is capped at 2 GB, so a program that allocates what an input claims
// fails instead of exhausting the machine.
ToolRun RunTool(const std::string& program, const std::vector<std::string>& arguments,
                const ToolStreams& streams = {});
