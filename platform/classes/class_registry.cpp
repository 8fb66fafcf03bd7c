/*
 * Keeps one table from upper-cased class name to class entry and answers lookups by walking from
 * an entry to its parent by name. Registration fills the table, and GetClass is the plain lookup
 * to which FindClass, ClassInfoOf and CreateComponent add their errors. The Find methods stop at
 * the first match, while AllProperties gathers the whole chain and orders it from the root down.
 */
#include "platform/classes/class_registry.h"

#include <map>
#include <memory>

#include "platform/classes/component.h"
#include "platform/classes/exceptions.h"
#include "platform/classes/published_properties.h"

namespace {

using Registry = std::map<std::string, std::unique_ptr<TClassInfo>>;

// A static inside the function is built on first use, so static initialisers in other files can
// register classes before those of this file have run.
Registry& Classes() {
  static Registry registry;
  return registry;
}

// Ancestor chains are followed by name; a chain that loops (a class named as
// its own ancestor) is cut where it returns.
constexpr int kMaxClassDepth = 64;

[[maybe_unused]] const auto kPersistent = PublishedProperties<TPersistent>("TPersistent", "");
[[maybe_unused]] const auto kComponent =
    PublishedProperties<TComponent>("TComponent", "TPersistent")
        .Integer("Tag", &TComponent::Tag, &TComponent::Tag, 0);

// The nearest class wins: an entry in a descendant hides one of the same name further up.
template <class Entry>
const Entry* FindIn(const TClassInfo* info, const std::string& name,
                    std::vector<Entry> TClassInfo::*list) {
  for (int depth = 0; info && depth < kMaxClassDepth; ++depth, info = info->Parent())
    for (const Entry& entry : info->*list)
      if (SameTextAscii(entry.name, name)) return &entry;
  return nullptr;
}

}  // namespace

// A parent name that is not registered ends the chain just as an empty one does. Only a class that
// names itself is caught here; a longer loop, A to B to A, is ended by the depth count in the
// callers.
const TClassInfo* TClassInfo::Parent() const {
  if (parentName.empty()) return nullptr;
  const TClassInfo* parent = GetClass(parentName);
  return parent == this ? nullptr : parent;
}

const TPropertyInfo* TClassInfo::FindProperty(const std::string& name) const {
  return FindIn(this, name, &TClassInfo::properties);
}

const TPublishedMethod* TClassInfo::FindMethod(const std::string& name) const {
  return FindIn(this, name, &TClassInfo::methods);
}

const TPublishedField* TClassInfo::FindField(const std::string& name) const {
  return FindIn(this, name, &TClassInfo::fields);
}

// For a base with Tag and Left and a descendant that publishes Tag again, the result is the
// descendant's Tag, then Left. The pointers lead into the classes' own vectors, so adding a
// property to one of those classes can invalidate them.
std::vector<const TPropertyInfo*> TClassInfo::AllProperties() const {
  std::vector<const TClassInfo*> chain;
  for (const TClassInfo* info = this; info && chain.size() < kMaxClassDepth; info = info->Parent())
    chain.push_back(info);
  std::vector<const TPropertyInfo*> all;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    for (const TPropertyInfo& property : (*it)->properties) {
      // A class that publishes an ancestor's property again replaces it in place.
      bool replaced = false;
      for (const TPropertyInfo*& existing : all)
        if (SameTextAscii(existing->name, property.name)) existing = &property, replaced = true;
      if (!replaced) all.push_back(&property);
    }
  }
  return all;
}

bool TClassInfo::InheritsFrom(const std::string& className) const {
  int depth = 0;
  for (const TClassInfo* info = this; info && depth < kMaxClassDepth;
       info = info->Parent(), ++depth)
    if (SameTextAscii(info->name, className)) return true;
  return false;
}

// Registering a name again keeps the entry and its lists but overwrites the spelling and the
// parent.
TClassInfo& RegisterClassInfo(const std::string& name, const std::string& parentName) {
  std::unique_ptr<TClassInfo>& slot = Classes()[UpperCaseAscii(name)];
  if (!slot) slot = std::make_unique<TClassInfo>();
  slot->name = name;
  slot->parentName = parentName;
  return *slot;
}

void RegisterClass(const std::string& name, const std::string& parentName,
                   std::function<TComponent*(TComponent* owner)> create) {
  RegisterClassInfo(name, parentName).create = std::move(create);
}

const TClassInfo* GetClass(const std::string& name) {
  auto it = Classes().find(UpperCaseAscii(name));
  return it == Classes().end() ? nullptr : it->second.get();
}

const TClassInfo& FindClass(const std::string& name) {
  const TClassInfo* info = GetClass(name);
  if (!info) throw EClassNotFound("Class " + name + " not found");
  return *info;
}

const TClassInfo& ClassInfoOf(const TObject& object) { return FindClass(object.ClassName()); }

TComponent* CreateComponent(const std::string& className, TComponent* owner) {
  const TClassInfo& info = FindClass(className);
  if (!info.create) throw EClassNotFound("Class " + className + " cannot be created by name");
  return info.create(owner);
}
