/*
 * Turns components into bytes and back through a memory stream, and assembles component streams by
 * hand. The builder has two ways into one stream, typed values through values_ and raw bytes
 * through stream_, so the order of calls is the order of the bytes. Its constructor writes the
 * header and Finish writes the end marks, so Finish comes last.
 */
#include "tests/setprinter/component_stream.h"

#include <algorithm>

Bytes WriteComponentBytes(TComponent* component) {
  TMemoryStream stream;
  stream.WriteComponent(component);
  return stream.Bytes();
}

void ReadComponentBytes(const Bytes& bytes, TComponent* component) {
  TMemoryStream stream(bytes);
  stream.ReadComponent(component);
}

Bytes TextBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The length has to fit in one byte, so the text may have at most 255 characters. "Left" becomes
// five bytes: 4, then the letters.
Bytes ShortString(const std::string& text) {
  Bytes bytes(text.size() + 1);
  bytes[0] = uint8_t(text.size());
  std::copy(text.begin(), text.end(), bytes.begin() + 1);
  return bytes;
}

// Including the length byte keeps "Size" from matching inside "PageSize". A match for "Left" at
// offset 10 returns 10 + 5 = 15.
int64_t ValueOffset(const Bytes& stream, const std::string& property) {
  const Bytes name = ShortString(property);
  const auto found = std::search(stream.begin(), stream.end(), name.begin(), name.end());
  if (found == stream.end()) return -1;
  return int64_t(found - stream.begin()) + int64_t(name.size());
}

StreamBuilder::StreamBuilder(const std::string& className, const std::string& name) {
  values_.WriteSignature();
  values_.WriteStr(className);
  values_.WriteStr(name);
}

StreamBuilder& StreamBuilder::Property(const std::string& name) {
  values_.WriteStr(name);
  return *this;
}

StreamBuilder& StreamBuilder::Raw(const Bytes& bytes) {
  stream_.WriteBuffer(bytes.data(), int64_t(bytes.size()));
  return *this;
}

StreamBuilder& StreamBuilder::DesignValue(const std::string& printer, int64_t orientation,
                                          const std::string& text, int64_t paper, int64_t source,
                                          int64_t reserved) {
  Property("DesignValue");
  // vaList opens a list without a count; the vaNull after the six values ends it.
  values_.WriteValue(vaList);
  values_.WriteString(printer);
  values_.WriteInteger(orientation);
  values_.WriteString(text);
  values_.WriteInteger(paper);
  values_.WriteInteger(source);
  values_.WriteInteger(reserved);
  values_.WriteValue(vaNull);
  return *this;
}

Bytes StreamBuilder::Finish() {
  // The first vaNull ends the property list, the second the list of child components.
  values_.WriteValue(vaNull);
  values_.WriteValue(vaNull);
  return stream_.Bytes();
}
