// Fuzz target: arbitrary bytes as a binary component stream. The reader must
// raise one of the class library's exceptions or succeed, and whatever the
// text converter accepts must convert back to exactly the bytes it consumed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/classes/exceptions.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/object_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  try {
    TMemoryStream stream(bytes);
    TOwned<TComponent> root(stream.ReadComponent(nullptr));
  } catch (const Exception&) {
  }
  TMemoryStream input(bytes);
  TStringStream text;
  try {
    ObjectBinaryToText(input, text);
  } catch (const Exception&) {
    return 0;
  }
  const std::vector<uint8_t> consumed(bytes.begin(), bytes.begin() + input.Position());
  text.SetPosition(0);
  TMemoryStream back;
  ObjectTextToBinary(text, back);  // must not raise on the converter's own text
  if (back.Bytes() != consumed) std::abort();
  return 0;
}
