/*
 * Maps between quoted string units, marker names and value tags, and classifies the names and
 * words the text form reserves. The marker table is searched in both directions, so one row serves
 * writing and parsing alike. Both word tests fold ASCII case first and match whole words.
 */
#include "platform/classes/text_syntax.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/classes/component.h"

namespace {

constexpr std::array<std::pair<TValueType, const char*>, 13> kMarkers = {{
    {vaInt8, "int8"},
    {vaInt16, "int16"},
    {vaInt32, "int32"},
    {vaInt64, "int64"},
    {vaLString, "lstring"},
    {vaUTF8String, "utf8"},
    {vaWString, "wstring"},
    {vaIdent, "ident"},
    {vaExtended, "extended"},
    {vaDouble, "double"},
    {vaSingle, "single"},
    {vaCurrency, "currency"},
    {vaDate, "date"},
}};

size_t Utf8Length(uint32_t code) {
  return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

}  // namespace

// The order of the tests decides mixed strings: a code above 255 wins over a literal beyond ASCII,
// so an accented letter joined with #300 gives vaWString, while the letter alone gives
// vaUTF8String.
TValueType InferredStringTag(const StringUnits& units) {
  if (std::any_of(units.begin(), units.end(),
                  [](const StringUnit& u) { return u.isCode && u.value > 255; }))
    return vaWString;
  if (std::any_of(units.begin(), units.end(),
                  [](const StringUnit& u) { return !u.isCode && u.value > 127; }))
    return vaUTF8String;
  size_t bytes = 0;
  for (const StringUnit& unit : units) bytes += unit.isCode ? 1 : Utf8Length(unit.value);
  return bytes <= 255 ? vaString : vaLString;
}

// Empty for a tag that has no row, such as vaString.
std::string MarkerName(TValueType tag) {
  for (const auto& [markerTag, name] : kMarkers)
    if (markerTag == tag) return name;
  return {};
}

std::optional<TValueType> MarkerTag(const std::string& name) {
  for (const auto& [tag, markerName] : kMarkers)
    if (name == markerName) return tag;
  return std::nullopt;
}

bool IsValidPath(const std::string& path) {
  size_t start = 0;
  while (true) {
    const size_t dot = path.find('.', start);
    // On the last piece dot is npos, and substr clamps the huge count to the rest of the path.
    if (!IsValidIdent(path.substr(start, dot - start))) return false;
    if (dot == std::string::npos) return true;
    start = dot + 1;
  }
}

bool IsStructureWord(const std::string& word) {
  const std::string upper = UpperCaseAscii(word);
  return upper == "OBJECT" || upper == "INHERITED" || upper == "INLINE" || upper == "END" ||
         upper == "ITEM";
}

bool IsValueWord(const std::string& word) {
  const std::string upper = UpperCaseAscii(word);
  return upper == "TRUE" || upper == "FALSE" || upper == "NIL" || upper == "NULL";
}
