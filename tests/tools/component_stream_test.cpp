/*
 * Runs the built component_stream program on files in a temporary folder and checks its exit code,
 * standard output and error text. The fixture makes the valid input with the library's own
 * text-to-binary converter, so the success case is a round trip back to the same text. The failure
 * cases share one table and one check, and differ in arguments, standard streams and expected
 * reason.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/classes/memory_stream.h"
#include "platform/classes/object_text.h"
#include "tests/tools/tool_folder.h"
#include "tests/tools/tool_process.h"

namespace {

const char kText[] = "object A: TComponent\n  Tag = 7\nend\n";

std::string BinaryOf(const std::string& text) {
  TStringStream input(text);
  TStringStream output;
  ObjectTextToBinary(input, output);
  return output.DataString();
}

// A folder with the inputs of the cases, removed with the fixture.
class ComponentStreamTool : public ToolFolder {
 protected:
  void SetUp() override {
    ToolFolder::SetUp();
    Write("valid.bin", BinaryOf(kText));
    Write("malformed.bin", "TPF0\x0A\x01");
    Write("malformed.txt", "object A: TComponent\n  Tag = \nend\n");
    // 64 GB of which nothing is stored: only its claimed size is huge.
    Write("huge.bin", "");
    // The cast comes before the shift because 64 << 30 does not fit an int.
    std::filesystem::resize_file(Path("huge.bin"), std::uintmax_t(64) << 30);
  }
};

// Every failure: exit code 1 and one line on standard error that names it.
void ExpectOneLineFailure(const ToolRun& run, const std::string& reason) {
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.errors.rfind("component_stream: ", 0), 0u) << run.errors;
  EXPECT_NE(run.errors.find(reason), std::string::npos) << run.errors;
  // The first newline must be the last character. Empty text would pass here, as npos equals
  // size() - 1 wrapped around, but the prefix check above rejects it.
  EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
}

TEST_F(ComponentStreamTool, ConvertsAFileToStandardOutput) {
  const ToolRun run = RunTool(ToolPath("component_stream"), {"to-text", Path("valid.bin")});
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.output, kText);
  EXPECT_EQ(run.errors, "");
}

TEST_F(ComponentStreamTool, EveryFaultExitsOneWithAOneLineMessage) {
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    ToolStreams streams;
    const char* reason;
  };
  // Empty braces for the streams mean the defaults: /dev/null as input and a captured output.
  const std::vector<Case> cases = {
      {"a directory", {"to-text", folder_}, {}, "Is a directory"},
      {"a missing file", {"to-text", Path("missing.bin")}, {}, "No such file or directory"},
      {"a sparse 64 GB file", {"to-text", Path("huge.bin")}, {}, "more than 67108864 bytes"},
      {"malformed binary", {"to-text", Path("malformed.bin")}, {}, "offset"},
      {"malformed text", {"to-binary", Path("malformed.txt")}, {}, "Line 3"},
      {"a full device",
       {"to-text", Path("valid.bin")},
       {.output = ToolOutput::kFullDevice},
       "No space left on device"},
      {"a full output file", {"to-text", Path("valid.bin"), "/dev/full"}, {}, "No space left"},
      {"a closed standard output",
       {"to-text", Path("valid.bin")},
       {.output = ToolOutput::kClosed},
       "standard output"},
      {"a closed standard input", {"to-text"}, {.input = ""}, "standard input"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectOneLineFailure(RunTool(ToolPath("component_stream"), c.arguments, c.streams), c.reason);
  }
}

}  // namespace
