/*
 * Turns readable hexadecimal into bytes and back, and wraps the stream classes so that a test can
 * convert or write in one expression. Each helper builds its own memory stream, so calls share no
 * state.
 */
#include "tests/classes/stream_bytes.h"

#include <cstdio>

#include "platform/classes/object_text.h"

// Quotes must be closed and hexadecimal digits must come in pairs. Thus "02 'TX'" gives 02 54 58.
Bytes Hex(const std::string& text) {
  Bytes bytes;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '\'') {
      const size_t end = text.find('\'', i + 1);
      bytes.insert(bytes.end(), text.begin() + long(i) + 1, text.begin() + long(end));
      i = end + 1;
    } else if (text[i] == ' ') {
      ++i;
    } else {
      bytes.push_back(uint8_t(std::stoi(text.substr(i, 2), nullptr, 16)));
      i += 2;
    }
  }
  return bytes;
}

std::string ToHex(const Bytes& bytes) {
  std::string text;
  // Room for two digits, a space and the terminating zero.
  char part[4];
  for (uint8_t byte : bytes) {
    std::snprintf(part, sizeof part, "%02X ", byte);
    text += part;
  }
  // Drops the space after the last byte, so that results equal literals such as "02 33".
  if (!text.empty()) text.pop_back();
  return text;
}

Bytes ComponentBytes(TComponent* component) {
  TMemoryStream stream;
  stream.WriteComponent(component);
  return stream.Bytes();
}

Bytes ValueBytes(const std::function<void(ValueWriter&)>& write) {
  TMemoryStream stream;
  ValueWriter writer(stream);
  write(writer);
  return stream.Bytes();
}

std::string BinaryToText(const Bytes& bytes) {
  TMemoryStream input(bytes);
  TStringStream output;
  ObjectBinaryToText(input, output);
  return output.DataString();
}

Bytes TextToBinary(const std::string& text) {
  TStringStream input(text);
  TMemoryStream output;
  ObjectTextToBinary(input, output);
  return output.Bytes();
}
