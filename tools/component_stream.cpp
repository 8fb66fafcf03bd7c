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

int Usage() {
  std::cerr << "usage: component_stream to-text|to-binary [input [output]]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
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
