/*
 * Names a tag byte by using it as an index, so the table must keep the order of TValueType.
 */
#include "platform/classes/value_type.h"

#include <array>
#include <cstdio>

std::string ValueTypeName(uint8_t tag) {
  static constexpr std::array<const char*, vaLastValueType + 1> kNames = {
      "vaNull",    "vaList",  "vaInt8",       "vaInt16",  "vaInt32",    "vaExtended",
      "vaString",  "vaIdent", "vaFalse",      "vaTrue",   "vaBinary",   "vaSet",
      "vaLString", "vaNil",   "vaCollection", "vaSingle", "vaCurrency", "vaDate",
      "vaWString", "vaInt64", "vaUTF8String", "vaDouble"};
  // Keeps a stray byte, such as 22 just past vaDouble, from indexing beyond the table.
  if (tag <= vaLastValueType) return kNames[tag];
  char text[16];
  std::snprintf(text, sizeof text, "tag 0x%02X", tag);
  return text;
}
