// Value tags of the binary component stream ("TPF0").
//
// Every value in a component stream starts with one of these tag bytes; the
// payload that follows depends on the tag (little-endian integers, a length
// and bytes for strings and binaries, names until an empty one for sets, values
// until vaNull for lists and collections). A component entry may be preceded
// by a flags byte 0xF0 | flags.
#pragma once

#include <cstdint>
#include <string>

enum TValueType : uint8_t {
  vaNull = 0,
  vaList = 1,
  vaInt8 = 2,
  vaInt16 = 3,
  vaInt32 = 4,
  vaExtended = 5,
  vaString = 6,
  vaIdent = 7,
  vaFalse = 8,
  vaTrue = 9,
  vaBinary = 10,
  vaSet = 11,
  vaLString = 12,
  vaNil = 13,
  vaCollection = 14,
  vaSingle = 15,
  vaCurrency = 16,
  vaDate = 17,
  vaWString = 18,
  vaInt64 = 19,
  vaUTF8String = 20,
  vaDouble = 21,
};

inline constexpr TValueType vaLastValueType = vaDouble;

// Flags of a component entry, stored in the low bits of the flags byte.
enum TFilerFlag : uint8_t { ffInherited = 1, ffChildPos = 2, ffInline = 4 };
inline constexpr uint8_t kFilerFlagsMarker = 0xF0;
inline constexpr uint8_t kKnownFilerFlags = ffInherited | ffChildPos | ffInline;

// The four bytes that open every component stream.
inline constexpr char kFilerSignature[4] = {'T', 'P', 'F', '0'};

// A short name of the tag for messages ("vaInt16"), or "tag 0xNN" for a
// byte that is not a tag.
std::string ValueTypeName(uint8_t tag);
