// Byte helpers for the stream tests: hexadecimal text to bytes and back, and
// writing a component or a value procedure to bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/classes/component.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/value_writer.h"

using Bytes = std::vector<uint8_t>;

// "03 99 0B" -> {0x03, 0x99, 0x0B}; quoted text "'abc'" stands for its bytes.
Bytes Hex(const std::string& text);
std::string ToHex(const Bytes& bytes);

Bytes ComponentBytes(TComponent* component);
Bytes ValueBytes(const std::function<void(ValueWriter&)>& write);
std::string BinaryToText(const Bytes& bytes);
Bytes TextToBinary(const std::string& text);
