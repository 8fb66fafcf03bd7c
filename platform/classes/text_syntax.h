// Rules shared by the two converters of the component-stream text form
// (object_text.h): how a quoted string maps to a string tag, the value
// markers, and which names the text form can carry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/classes/value_type.h"

// One piece of a quoted string: a literal character (its code point) or a
// #n character code.
struct StringUnit {
  uint32_t value;
  bool isCode;
};
using StringUnits = std::vector<StringUnit>;

// The tag a string of these units gets without a marker.
TValueType InferredStringTag(const StringUnits& units);

// Marker names ("int16") and the tags they stand for.
std::string MarkerName(TValueType tag);
std::optional<TValueType> MarkerTag(const std::string& name);

// Identifiers, dotted paths ("Font.Name"), and the words that the text form
// reserves: "object", "inherited", "inline", "end", "item" (structure) and
// "True", "False", "nil", "Null" (values), in any letter case. A structure
// word cannot be a property name or an identifier value; class and component
// names, which only ever follow "object", "inherited" or "inline", may be any
// identifier.
bool IsValidPath(const std::string& path);
bool IsStructureWord(const std::string& word);
bool IsValueWord(const std::string& word);

// The depth to which lists, collections and objects may nest.
inline constexpr int kMaxTextDepth = 64;
