// One published property of a class, as the reader and writer see it.
//
// A property has a name, a kind and type-erased accessors on the instance
// (built by PublishedProperties<T>, published_properties.h). Ordinal kinds
// (integer, boolean, enumeration, set) travel as int64_t: an enumeration as
// its ordinal, a set as a bit mask with bit i for member i. The writer stores a
// property only when Stored says so and the value differs from the default:
//  - integer, boolean, enumeration, set: the declared default; without one
//    (noDefault) the property is always written;
//  - string: written when not empty; float: written when not zero;
//  - component reference: written when assigned; event: when bound by name to
//    a method of the root; class and collection: always (a class writes its
//    own properties under dotted names, "Font.Name").
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

class TObject;
class TPersistent;
class TComponent;

enum class TPropertyKind {
  Integer,
  Boolean,
  Enumeration,
  Set,
  String,
  Float,
  Class,
  Component,
  Event,
  Collection
};

// No declared default: an ordinal property is always written.
inline constexpr std::nullopt_t noDefault = std::nullopt;

// A named integer constant (clBtnFace, crHourGlass): an integer property with
// such a table stores the name instead of the number when one matches.
struct TIdentMapEntry {
  int32_t value;
  std::string name;
};

// A published method of a class, bindable to events of the type it matches.
struct TPublishedMethod {
  std::string name;
  std::type_index eventType;
  // Assigns to *event (a TEvent of eventType) the method bound to root.
  std::function<void(TObject* root, void* event)> bind;
};

// A published field: set to the component of that name when it is read.
struct TPublishedField {
  std::string name;
  // Stores component into the field of root; false when its class does not fit.
  std::function<bool(TObject& root, TComponent* component)> assign;
};

struct TPropertyInfo {
  std::string name;
  TPropertyKind kind = TPropertyKind::Integer;

  std::optional<int64_t> ordinalDefault;
  std::vector<std::string> valueNames;  // enumeration values, set members
  std::vector<TIdentMapEntry> idents;   // integer constants
  std::function<bool(const TObject&)> stored;

  std::function<int64_t(const TObject&)> getOrdinal;
  std::function<void(TObject&, int64_t)> setOrdinal;
  std::function<std::string(const TObject&)> getString;
  std::function<void(TObject&, const std::string&)> setString;
  std::function<double(const TObject&)> getFloat;
  std::function<void(TObject&, double)> setFloat;
  // Class and collection: the nested object, read and written in place.
  std::function<TPersistent*(const TObject&)> getObject;
  std::function<TComponent*(const TObject&)> getComponent;
  // False when the component is not of the property's class.
  std::function<bool(TObject&, TComponent*)> setComponent;
  // Event: the bound object and method name (empty when unassigned or unnamed).
  std::function<std::pair<const TObject*, std::string>(const TObject&)> getEvent;
  std::type_index eventType = typeid(void);
  // Binds the method on root, or clears the event for a null method.
  std::function<void(TObject&, const TPublishedMethod*, TObject* root)> setEvent;
};
