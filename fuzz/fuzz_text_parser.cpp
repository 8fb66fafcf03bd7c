// Fuzz target: arbitrary bytes as the text form of a component stream. The
// parser must raise EParserError or succeed; a stream it produced must come
// back unchanged through text and binary again, and the reader must handle it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/classes/exceptions.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/object_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TStringStream input(std::string(reinterpret_cast<const char*>(data), size));
  TMemoryStream binary;
  try {
    ObjectTextToBinary(input, binary);
  } catch (const EParserError&) {
    return 0;
  }
  binary.SetPosition(0);
  TStringStream text;
  ObjectBinaryToText(binary, text);
  text.SetPosition(0);
  TMemoryStream again;
  ObjectTextToBinary(text, again);
  if (again.Bytes() != binary.Bytes()) std::abort();
  try {
    binary.SetPosition(0);
    TOwned<TComponent> root(binary.ReadComponent(nullptr));
  } catch (const Exception&) {
  }
  return 0;
}
