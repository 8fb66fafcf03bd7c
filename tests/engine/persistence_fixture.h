// Helpers of the persistence tests: component streams written to and read
// from byte vectors, stored inputs, a search for a property inside them, and
// the printer object's device-mode block as bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/classes/component.h"
#include "tests/engine/engine_fixture.h"

using Bytes = std::vector<uint8_t>;

// The component stream of root ("TPF0" ...).
Bytes WriteStream(TComponent* root);
// Reads a component stream into root (a new component of the stored class
// for nullptr) and returns it.
TComponent* ReadStream(const Bytes& stream, TComponent* root);

// The bytes of tests/engine/data/<name>.
Bytes DataFile(const std::string& name);

// The bytes of text (no tag, no length).
Bytes Text(const std::string& text);
// Concatenation of byte pieces.
Bytes Join(std::initializer_list<Bytes> pieces);

// Offset of the first occurrence of pattern in bytes, or npos.
size_t Find(const Bytes& bytes, const Bytes& pattern);
// The bytes that follow the short-string property name in a stream, up to
// the end of the stream; empty when the name does not occur.
Bytes AfterProperty(const Bytes& stream, const std::string& name);

// A copy of the printer object's current device-mode block.
Bytes PrinterBlock();
