/*
 * Encodes values as a tag followed by a payload, written straight to the stream. The general
 * methods pick a tag and pass it to the variants that take one, where the layout is fixed. Nothing
 * is buffered or rolled back, so an error after the tag leaves that tag in the stream.
 */
#include "platform/classes/value_writer.h"

#include "platform/classes/component.h"
#include "platform/classes/exceptions.h"
#include "platform/classes/utf16.h"

TValueType SmallestIntegerTag(int64_t value) {
  if (value >= INT8_MIN && value <= INT8_MAX) return vaInt8;
  if (value >= INT16_MIN && value <= INT16_MAX) return vaInt16;
  if (value >= INT32_MIN && value <= INT32_MAX) return vaInt32;
  return vaInt64;
}

TValueType AnsiStringTag(const std::string& text) {
  if (!IsAscii(text)) return vaUTF8String;
  return text.size() <= 255 ? vaString : vaLString;
}

// Emits the low bytes first. A negative value arrives in two's complement, so -2 in two bytes
// becomes FE FF. The count may be at most 8, the size of the buffer.
void ValueWriter::WriteLittleEndian(uint64_t value, int bytes) {
  uint8_t out[8];
  for (int i = 0; i < bytes; ++i) out[i] = uint8_t(value >> (8 * i));
  stream_.WriteBuffer(out, bytes);
}

void ValueWriter::WriteSignature() { stream_.WriteBuffer(kFilerSignature, 4); }

void ValueWriter::WriteValue(TValueType tag) {
  const uint8_t byte = tag;
  stream_.WriteBuffer(&byte, 1);
}

// The tag must be wide enough for the value, because higher bytes are dropped: 300 fits vaInt16
// but not vaInt8.
void ValueWriter::WriteIntegerAs(TValueType tag, int64_t value) {
  WriteValue(tag);
  const int size = tag == vaInt8 ? 1 : tag == vaInt16 ? 2 : tag == vaInt32 ? 4 : 8;
  WriteLittleEndian(uint64_t(value), size);
}

void ValueWriter::WriteInteger(int64_t value) { WriteIntegerAs(SmallestIntegerTag(value), value); }

void ValueWriter::WriteBoolean(bool value) { WriteValue(value ? vaTrue : vaFalse); }

void ValueWriter::WriteStringAs(TValueType tag, const std::string& bytes) {
  WriteValue(tag);
  // vaString has a one-byte length, so WriteStr raises for more than 255 bytes; the other tags
  // take a four-byte length.
  if (tag == vaString) {
    WriteStr(bytes);
    return;
  }
  WriteLittleEndian(bytes.size(), 4);
  stream_.WriteBuffer(bytes.data(), int64_t(bytes.size()));
}

void ValueWriter::WriteString(const std::string& text) { WriteStringAs(AnsiStringTag(text), text); }

void ValueWriter::WriteUnicodeString(const std::string& text) {
  const std::u16string wide = Utf8ToUtf16(text);
  // "abc" has 3 bytes against 2 * 3, so it goes to WriteString. One accented letter of 2 bytes is
  // not below 2 * 1 and goes out wide, as does the empty string with 0 against 0.
  if (text.size() < 2 * wide.size())
    WriteString(text);
  else
    WriteWideString(wide);
}

void ValueWriter::WriteWideString(const std::u16string& text) {
  WriteValue(vaWString);
  WriteLittleEndian(text.size(), 4);
  for (char16_t unit : text) WriteLittleEndian(unit, 2);
}

// The reserved words become bare tags, so their letter case is lost: "TRUE" is read back by
// ReadIdent as "True".
void ValueWriter::WriteIdent(const std::string& ident) {
  const std::string upper = UpperCaseAscii(ident);
  if (upper == "FALSE") return WriteValue(vaFalse);
  if (upper == "TRUE") return WriteValue(vaTrue);
  if (upper == "NIL") return WriteValue(vaNil);
  if (upper == "NULL") return WriteValue(vaNull);
  WriteValue(vaIdent);
  WriteStr(ident);
}

void ValueWriter::WriteExtended(const Extended80& bytes) {
  WriteValue(vaExtended);
  stream_.WriteBuffer(bytes.data(), int64_t(bytes.size()));
}

void ValueWriter::WriteFloat(double value) { WriteExtended(DoubleToExtended(value)); }

void ValueWriter::WriteBinary(const std::vector<uint8_t>& bytes) {
  WriteValue(vaBinary);
  WriteLittleEndian(bytes.size(), 4);
  stream_.WriteBuffer(bytes.data(), int64_t(bytes.size()));
}

void ValueWriter::WriteSet(const std::vector<std::string>& names) {
  WriteValue(vaSet);
  for (const std::string& name : names) WriteStr(name);
  // The empty name ends the set, so an empty member in the list would cut it short for the reader.
  WriteStr("");
}

void ValueWriter::WriteStr(const std::string& text) {
  // Checked before the length is narrowed to one byte, where 256 would turn into 0.
  if (text.size() > 255)
    throw EWriteError("Name \"" + text.substr(0, 32) + "...\" is longer than 255 bytes");
  const uint8_t length = uint8_t(text.size());
  stream_.WriteBuffer(&length, 1);
  stream_.WriteBuffer(text.data(), int64_t(text.size()));
}
