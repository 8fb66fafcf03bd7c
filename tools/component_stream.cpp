// component_stream: converts component streams between their binary form
// ("TPF0") and their text form.
//
//   component_stream to-text [in [out]]
//   component_stream to-binary [in [out]]
//
// Without file names it reads standard input and writes standard output.
// Every failure ends the program with exit code 1 and a one-line message: a
// malformed input names the byte offset (binary) or the line (text) of the
// fault, and nothing is written to the output file then; an input that cannot
// be read or is larger than 64 MB, and an output that cannot be written or
// closed, name the file and the system's reason.
#include <unistd.h>

#include <iostream>
#include <memory>
#include <new>
#include <string>

#include "platform/classes/exceptions.h"
#include "platform/classes/file_stream.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/object_text.h"

namespace {

constexpr char kUsage[] = "usage: component_stream to-text|to-binary [input [output]]\n";

constexpr char kHelp[] =
    "\n"
    "Converts a component stream between its binary form (\"TPF0\") and its\n"
    "text form.\n"
    "\n"
    "  to-text    binary input, text output\n"
    "  to-binary  text input, binary output\n"
    "\n"
    "Without an input file the input is read from standard input; without an\n"
    "output file the result goes to standard output. A malformed input exits\n"
    "with status 1 and a message naming its byte offset or line; nothing is\n"
    "written then. An input that cannot be read or is larger than 64 MB, and\n"
    "an output that cannot be written or closed, also exit with status 1.\n"
    "Wrong arguments exit with status 2.\n";

// Far above any form resource; the input is held in memory whole.
constexpr int64_t kMaxInputBytes = 64 << 20;

int Usage() {
  std::cerr << kUsage;
  return 2;
}

int Help() {
  std::cout << kUsage << kHelp;
  return 0;
}

int Fail(std::string message) {
  // A message may quote the input: keep it on one line and free of terminal controls.
  for (char& c : message)
    if ((unsigned char)c < 0x20 || c == 0x7F) c = '?';
  std::cerr << "component_stream: " << message << "\n";
  return 1;
}

void ReadInput(const char* path, TMemoryStream& input) {
  if (path) {
    input.LoadFromFile(path, kMaxInputBytes);
    return;
  }
  TFileStream standardInput(STDIN_FILENO, "standard input");
  input.LoadFromStream(standardInput, kMaxInputBytes);
}

void WriteOutput(const char* path, const TMemoryStream& output) {
  if (path) {
    output.SaveToFile(path);
    return;
  }
  TFileStream standardOutput(STDOUT_FILENO, "standard output");
  output.SaveToStream(standardOutput);
  standardOutput.Close();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--help") return Help();
  if (argc < 2 || argc > 4) return Usage();
  const std::string command = argv[1];
  if (command != "to-text" && command != "to-binary") return Usage();
  try {
    TMemoryStream input;
    ReadInput(argc >= 3 ? argv[2] : nullptr, input);
    TMemoryStream output;
    if (command == "to-text")
      ObjectBinaryToText(input, output);
    else
      ObjectTextToBinary(input, output);
    WriteOutput(argc == 4 ? argv[3] : nullptr, output);
  } catch (const std::bad_alloc&) {
    return Fail("Out of memory");
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  return 0;
}
