// Component streams for the printer-settings tests: writing a component to
// bytes and reading bytes back into one, a builder for hand-made streams
// (to break them on purpose), and a look-up of a property's value by name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/classes/component.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/value_writer.h"

using Bytes = std::vector<uint8_t>;

Bytes WriteComponentBytes(TComponent* component);
// Reads the stream into component; Loaded runs at the end.
void ReadComponentBytes(const Bytes& bytes, TComponent* component);

// The bytes of a text, and of a short string (length byte, then the text).
Bytes TextBytes(const std::string& text);
Bytes ShortString(const std::string& text);

// Position of the value of the named property: just after its name. The
// name is searched as a short string from the start; -1 when absent.
int64_t ValueOffset(const Bytes& stream, const std::string& property);

// Writes "TPF0", the class and component names, then what the test adds,
// and the two closing vaNull bytes on Finish.
class StreamBuilder {
 public:
  StreamBuilder(const std::string& className, const std::string& name);

  // The property's name; the test then writes its value through Values()
  // or Raw().
  StreamBuilder& Property(const std::string& name);
  StreamBuilder& Raw(const Bytes& bytes);
  ValueWriter& Values() { return values_; }

  // "DesignValue" with its six values.
  StreamBuilder& DesignValue(const std::string& printer, int64_t orientation,
                             const std::string& text, int64_t paper, int64_t source,
                             int64_t reserved);

  Bytes Finish();

 private:
  TMemoryStream stream_;
  ValueWriter values_{stream_};
};
