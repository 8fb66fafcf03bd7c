// component_stream: converts component streams between their binary form
// ("TPF0") and their text form.
//
//   component_stream to-text [in [out]]
//   component_stream to-binary [in [out]]
//
// Without file names it reads standard input and writes standard output.
// A malformed input ends the program with exit code 1 and a message naming
// the byte offset (binary) or the line (text) of the fault; nothing is
// written to the output file then.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "platform/classes/exceptions.h"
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
    "written then. Wrong arguments exit with status 2.\n";

int Usage() {
  std::cerr << kUsage;
  return 2;
}

int Help() {
  std::cout << kUsage << kHelp;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--help") return Help();
  if (argc < 2 || argc > 4) return Usage();
  const std::string command = argv[1];
  if (command != "to-text" && command != "to-binary") return Usage();
  try {
    TMemoryStream input;
    if (argc >= 3) {
      input.LoadFromFile(argv[2]);
    } else {
      const std::string bytes{std::istreambuf_iterator<char>(std::cin), {}};
      input.WriteBuffer(bytes.data(), int64_t(bytes.size()));
      input.SetPosition(0);
    }
    TMemoryStream output;
    if (command == "to-text")
      ObjectBinaryToText(input, output);
    else
      ObjectTextToBinary(input, output);
    if (argc == 4) {
      output.SaveToFile(argv[3]);
    } else {
      std::cout.write(reinterpret_cast<const char*>(output.Memory()),
                      std::streamsize(output.Size()));
      std::cout.flush();
    }
  } catch (const Exception& e) {
    std::cerr << "component_stream: " << e.Message() << "\n";
    return 1;
  }
  return 0;
}
