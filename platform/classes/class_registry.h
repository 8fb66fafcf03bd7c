// The registry of classes known to the component streams.
//
// Each entry, keyed by class name, holds the class's own published
// properties, methods and fields, the name of its parent class (whose entries
// it inherits, parent first) and, for components, a factory taking the owner.
// Entries are made by PublishedProperties<T> (published_properties.h) during
// static initialisation; parents are looked up by name when needed, so the
// order of registration does not matter. TPersistent and TComponent (with its
// published Tag) are always registered.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/classes/published_property.h"

class TComponent;
class TObject;

struct TClassInfo {
  std::string name;
  std::string parentName;
  std::vector<TPropertyInfo> properties;
  std::vector<TPublishedMethod> methods;
  std::vector<TPublishedField> fields;
  std::function<TComponent*(TComponent* owner)> create;

  const TClassInfo* Parent() const;
  // Lookups through this class and its ancestors, names without letter case.
  const TPropertyInfo* FindProperty(const std::string& name) const;
  const TPublishedMethod* FindMethod(const std::string& name) const;
  const TPublishedField* FindField(const std::string& name) const;
  // Every property, those of the farthest ancestor first.
  std::vector<const TPropertyInfo*> AllProperties() const;
  // True when this class is the named one or derives from it.
  bool InheritsFrom(const std::string& className) const;
};

// Creates or returns the entry of a class (used by PublishedProperties<T>).
TClassInfo& RegisterClassInfo(const std::string& name, const std::string& parentName);
// Registers a component class that publishes nothing of its own.
void RegisterClass(const std::string& name, const std::string& parentName,
                   std::function<TComponent*(TComponent* owner)> create);
// The entry of a class name (letter case ignored): GetClass returns nullptr
// for an unknown one, FindClass raises EClassNotFound.
const TClassInfo* GetClass(const std::string& name);
const TClassInfo& FindClass(const std::string& name);
// The entry of an object's class (by ClassName()); raises EClassNotFound.
const TClassInfo& ClassInfoOf(const TObject& object);
// A new component of a registered class; raises EClassNotFound when the class
// is unknown or cannot be created by name.
TComponent* CreateComponent(const std::string& className, TComponent* owner);
