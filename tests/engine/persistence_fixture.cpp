/*
 * Converts component streams to byte vectors and back through an in-memory stream, so that tests
 * can compare and cut them. Inputs are assembled with Join and Text, and AfterProperty uses both
 * to build the key it looks up through Find. PrinterBlock instead reads the global printer object,
 * so its result depends on the current printer.
 */
#include "tests/engine/persistence_fixture.h"

#include <algorithm>

#include "platform/classes/memory_stream.h"
#include "platform/printing/global_memory.h"
#include "platform/printing/printer.h"

Bytes WriteStream(TComponent* root) {
  TMemoryStream stream;
  stream.WriteComponent(root);
  return stream.Bytes();
}

TComponent* ReadStream(const Bytes& stream, TComponent* root) {
  TMemoryStream input(stream);
  return input.ReadComponent(root);
}

Bytes DataFile(const std::string& name) {
  TMemoryStream stream;
  stream.LoadFromFile(SourcePath("tests/engine/data/" + name));
  return stream.Bytes();
}

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes Join(std::initializer_list<Bytes> pieces) {
  Bytes joined;
  for (const Bytes& piece : pieces) joined.insert(joined.end(), piece.begin(), piece.end());
  return joined;
}

size_t Find(const Bytes& bytes, const Bytes& pattern) {
  const auto found = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
  return found == bytes.end() ? std::string::npos : size_t(found - bytes.begin());
}

Bytes AfterProperty(const Bytes& stream, const std::string& name) {
  // The length byte keeps a name from matching the tail of a longer one: "Tag" is sought as 03 54
  // 61 67. Nothing is parsed, so the first match counts, even inside a value.
  const Bytes key = Join({{uint8_t(name.size())}, Text(name)});
  const size_t at = Find(stream, key);
  if (at == std::string::npos) return {};
  return Bytes(stream.begin() + long(at + key.size()), stream.end());
}

Bytes PrinterBlock() {
  char device[512], driver[512], port[512];
  HGLOBAL handle = nullptr;
  Printer()->GetPrinter(device, driver, port, handle);
  const auto* block = static_cast<const uint8_t*>(GlobalLock(handle));
  // Copied before the unlock, while the pointer is valid; GlobalSize also takes in driver bytes
  // beyond DEVMODEA.
  Bytes bytes(block, block + GlobalSize(handle));
  GlobalUnlock(handle);
  return bytes;
}
