/*
 * Reads a binary component stream by recursive descent. ReadRoot takes an entry header, uses or
 * creates the root and calls ReadData, which reads properties and then child entries; each child
 * passes through ReadChild back into ReadData. Most values reach their setters at once, while
 * component references wait in fixups_ until the tree is complete; ResolveFixups then assigns
 * them, and Loaded runs last. The fields root_, parents_, loaded_ and fixups_ describe one read
 * and must be empty again when ReadRoot ends, whether it succeeds or throws.
 */
#include "platform/classes/reader.h"

#include <algorithm>

#include "platform/classes/class_registry.h"
#include "platform/classes/exceptions.h"
#include "platform/classes/memory_stream.h"

namespace {

bool SameText(const std::string& a, const std::string& b) {
  return UpperCaseAscii(a) == UpperCaseAscii(b);
}

int IndexOfName(const std::vector<std::string>& names, const std::string& name) {
  for (size_t i = 0; i < names.size(); ++i)
    if (SameText(names[i], name)) return int(i);
  return -1;
}

// Keeps empty parts: "Font.Name" gives Font and Name, "A..B" gives A, an empty string and B. Even
// an empty path gives one part, so callers may use parts[0] and parts.back() unchecked.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t dot; (dot = path.find('.', start)) != std::string::npos; start = dot + 1)
    parts.push_back(path.substr(start, dot - start));
  parts.push_back(path.substr(start));
  return parts;
}

bool IsValidPath(const std::string& path) {
  const std::vector<std::string> parts = SplitPath(path);
  return std::all_of(parts.begin(), parts.end(), IsValidIdent);
}

std::string ContextName(const TPersistent& instance) {
  auto* component = dynamic_cast<const TComponent*>(&instance);
  if (component && !component->Name().empty()) return component->Name();
  return instance.ClassName();
}

}  // namespace

// Joins the read in progress on this thread, or starts one, while the reader
// reads its root's entry. A nested read that fails leaves the enclosing depth
// as it found it.
class TReader::BudgetScope {
 public:
  explicit BudgetScope(TReader& reader) : reader_(reader), enclosing_(active_) {
    // ReadRoot has already read the header, so this counts the rest of the stream. With 1000 bytes
    // left in the outermost stream, nested streams of 600 and 300 leave 100 in nestedBytes, and a
    // third with 101 fails.
    const int64_t bytes = reader.Stream().Size() - reader.Stream().Position();
    if (!enclosing_) {
      reader.ownBudget_ = Budget{0, bytes, 0};
      reader.budget_ = &reader.ownBudget_;
    } else {
      // Fails before active_ or budget_ changes, because a constructor that throws runs no
      // destructor to put them back.
      if (bytes > enclosing_->nestedBytes)
        reader.values_.Fail("Nested component streams hold more than the stream around them",
                            reader.values_.Position());
      enclosing_->nestedBytes -= bytes;
      enclosingDepth_ = enclosing_->depth;
      reader.budget_ = enclosing_;
    }
    active_ = reader.budget_;
  }
  ~BudgetScope() {
    // Only the depth goes back. nestedBytes and readCost stay spent, which bounds the sum of
    // several nested reads and not just each one alone.
    if (enclosing_) enclosing_->depth = enclosingDepth_;
    active_ = enclosing_;
    reader_.budget_ = &reader_.ownBudget_;
  }
  BudgetScope(const BudgetScope&) = delete;
  BudgetScope& operator=(const BudgetScope&) = delete;

 private:
  static thread_local Budget* active_;
  TReader& reader_;
  Budget* enclosing_;
  int enclosingDepth_ = 0;
};

thread_local TReader::Budget* TReader::BudgetScope::active_ = nullptr;

// Depths 0 to 63 pass, so 64 levels may be open and the 65th fails. An exception skips the
// matching Leave; the depth is then put right by ReadValueAbsorbingErrors, by BudgetScope after a
// nested read, or by the fresh Budget of the next outermost read.
void TReader::Enter() {
  if (budget_->depth >= kMaxDepth)
    values_.Fail("Components or collections nested too deeply", values_.Position());
  ++budget_->depth;
}

TComponent* TReader::ReadRootComponent(TComponent* root) {
  values_.ReadSignature();
  return ReadComponent(root);
}

TComponent* TReader::ReadRootSettings(TComponent& root) {
  values_.ReadSignature();
  return ReadRoot(&root, RootEntry::SettingsOnly);
}

TComponent* TReader::ReadComponent(TComponent* component) {
  return root_ ? ReadChild() : ReadRoot(component, RootEntry::Whole);
}

void TReader::ReadPrefix() {
  const int64_t offset = values_.Position();
  uint8_t byte = values_.NextValue();
  // The byte was only peeked at, so without the marker in its upper four bits it stays in the
  // stream for the class name.
  if ((byte & 0xF0) != kFilerFlagsMarker) return;
  values_.ReadValue();
  const uint8_t flags = byte & 0x0F;
  if (flags & ~kKnownFilerFlags) values_.Fail("Unknown component flags", offset);
  if (flags & ffChildPos) values_.ReadInteger();
}

TReader::EntryHeader TReader::ReadEntryHeader() {
  ReadPrefix();
  EntryHeader header;
  header.classOffset = values_.Position();
  header.className = values_.ReadStr();
  if (!IsValidIdent(header.className))
    values_.Fail("Invalid class name \"" + header.className + "\"", header.classOffset);
  const int64_t nameOffset = values_.Position();
  header.name = values_.ReadStr();
  if (!header.name.empty() && !IsValidIdent(header.name))
    values_.Fail("Invalid component name \"" + header.name + "\"", nameOffset);
  return header;
}

TComponent* TReader::Create(const EntryHeader& header, TComponent* owner) {
  try {
    return CreateComponent(header.className, owner);
  } catch (const EClassNotFound& e) {
    throw EClassNotFound(e.Message() + " at offset " + std::to_string(header.classOffset));
  }
}

TComponent* TReader::ReadRoot(TComponent* root, RootEntry entry) {
  const EntryHeader header = ReadEntryHeader();
  // Owns only a root created here; a given root stays the caller's. When the read throws,
  // unwinding frees it after the catch block has reset its flags.
  TOwned<TComponent> created;
  if (!root) {
    created.reset(Create(header, nullptr));
    root = created.get();
  }
  root_ = lookupRoot_ = root;
  rootEntry_ = entry;
  loaded_.push_back(root);
  root->SetComponentStateFlag(csLoading, true);
  root->SetComponentStateFlag(csReading, true);
  try {
    BudgetScope budget(*this);
    if (entry == RootEntry::Whole) root->SetName(header.name);
    ReadData(*root);
    ResolveFixups();
  } catch (...) {
    for (TComponent* component : loaded_) {
      component->SetComponentStateFlag(csReading, false);
      component->SetComponentStateFlag(csLoading, false);
    }
    loaded_.clear();
    loadedSet_.clear();
    fixups_.clear();
    parents_.clear();
    root_ = lookupRoot_ = nullptr;
    rootEntry_ = RootEntry::Whole;
    throw;
  }
  created.release();
  // The list moves to a local and root_ is cleared before the first Loaded runs, so a Loaded that
  // uses this reader again starts a new root read instead of adding to the finished one.
  const std::vector<TComponent*> loaded = std::move(loaded_);
  loaded_.clear();
  loadedSet_.clear();
  root_ = lookupRoot_ = nullptr;
  rootEntry_ = RootEntry::Whole;
  for (TComponent* component : loaded) component->Loaded();
  return root;
}

TComponent* TReader::ReadChild() {
  if (rootEntry_ == RootEntry::SettingsOnly)
    values_.Fail("The settings of " + ContextName(*root_) + " hold no components",
                 values_.Position());
  const EntryHeader header = ReadEntryHeader();
  const std::string& name = header.name;
  TComponent* component = name.empty() ? nullptr : root_->FindComponent(name);
  if (std::find(parents_.begin(), parents_.end(), component) != parents_.end())
    values_.Fail("Component " + name + " would become its own parent or ancestor",
                 header.classOffset);
  if (!component) {
    component = Create(header, root_);
    budget_->readCost += component->ReadCost();
    if (budget_->readCost > kMaxReadCost)
      values_.Fail("The stream creates more components than one read may", header.classOffset);
    component->SetName(name);
  }
  // A second entry for the same child still applies its properties, but the child is listed once,
  // so Loaded runs once for it.
  if (loadedSet_.insert(component).second) loaded_.push_back(component);
  component->SetComponentStateFlag(csLoading, true);
  component->SetComponentStateFlag(csReading, true);
  // The parent is set before ReadData, so the child's property setters already run with it in
  // place.
  component->SetParentComponent(Parent());
  if (!name.empty()) {
    const TPublishedField* field = ClassInfoOf(*root_).FindField(name);
    if (field && !field->assign(*root_, component))
      values_.Fail("Field " + name + " of " + root_->ClassName() + " cannot hold a " +
                       component->ClassName(),
                   header.classOffset);
  }
  ReadData(*component);
  return component;
}

void TReader::ReadData(TComponent& component) {
  Enter();
  while (!EndOfList()) ReadProperty(component, ContextName(component));
  ReadListEnd();
  // Pushed only after the property list, so Parent() names this component while its children are
  // read. Each of the two lists ends with its own vaNull, even when it is empty.
  parents_.push_back(&component);
  while (!EndOfList()) ReadChild();
  ReadListEnd();
  parents_.pop_back();
  component.SetComponentStateFlag(csReading, false);
  Leave();
}

void TReader::ReadProperty(TPersistent& instance, const std::string& context) {
  const int64_t offset = values_.Position();
  const std::string path = values_.ReadStr();
  if (!IsValidPath(path)) values_.Fail("Invalid property name \"" + path + "\"", offset);
  const auto prefix = [&] { return "Error reading " + context + "." + path + ": "; };
  try {
    TPersistent* target = &instance;
    const std::vector<std::string> parts = SplitPath(path);
    // Walks the parts before the last one. For "Font.Name" it replaces target by the object held
    // in Font, and Name is then looked up on that object; a path without a dot skips the loop.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
      const TPropertyInfo* property = ClassInfoOf(*target).FindProperty(parts[i]);
      if (!property || property->kind != TPropertyKind::Class)
        values_.Fail("Property " + parts[i] + " does not exist", offset);
      target = property->getObject(*target);
      if (!target) values_.Fail("Property " + parts[i] + " holds no object", offset);
    }
    const std::string& name = parts.back();
    if (const TPropertyInfo* property = ClassInfoOf(*target).FindProperty(name)) {
      ReadPropertyValue(*target, *property, values_.Position());
      return;
    }
    // DefineProperties calls back into DefineProperty or DefineBinaryProperty, and the call whose
    // name matches definedName_ reads the value and sets definedRead_. If the flag is still false
    // afterwards, nothing has consumed the value and the property counts as unknown.
    definedName_ = name;
    definedRead_ = false;
    target->DefineProperties(*this);
    definedName_.clear();
    if (!definedRead_) values_.Fail("Property " + name + " does not exist", offset);
  } catch (const EClassNotFound& e) {
    throw EClassNotFound(prefix() + e.Message());
  } catch (const EReadError& e) {
    throw EReadError(prefix() + e.Message());
  }
}

void TReader::ReadPropertyValue(TPersistent& instance, const TPropertyInfo& property,
                                int64_t offset) {
  const auto invalid = [&](const std::string& value) {
    values_.Fail("Invalid property value " + value, offset);
  };
  switch (property.kind) {
    case TPropertyKind::Integer: {
      if (NextValue() == vaIdent && !property.idents.empty()) {
        const std::string ident = ReadIdent();
        for (const TIdentMapEntry& entry : property.idents)
          if (SameText(entry.name, ident)) return property.setOrdinal(instance, entry.value);
        invalid(ident);
      }
      property.setOrdinal(instance, ReadInt64());
      return;
    }
    case TPropertyKind::Boolean:
      property.setOrdinal(instance, ReadBoolean() ? 1 : 0);
      return;
    case TPropertyKind::Enumeration: {
      const std::string ident = ReadIdent();
      const int index = IndexOfName(property.valueNames, ident);
      if (index < 0) invalid(ident);
      property.setOrdinal(instance, index);
      return;
    }
    case TPropertyKind::Set: {
      int64_t mask = 0;
      for (const std::string& member : values_.ReadSet()) {
        const int index = IndexOfName(property.valueNames, member);
        if (index < 0 || index > 63) invalid(member);
        // Members at index 0 and 2 give 1 | 4 = 5. A repeated member changes nothing, an empty set
        // gives 0, and an index above 63 was refused because the mask has 64 bits.
        mask |= int64_t(1) << index;
      }
      property.setOrdinal(instance, mask);
      return;
    }
    case TPropertyKind::String:
      property.setString(instance, ReadString());
      return;
    case TPropertyKind::Float:
      property.setFloat(instance, ReadFloat());
      return;
    case TPropertyKind::Component:
      if (NextValue() == vaNil) {
        ReadValue();
        property.setComponent(instance, nullptr);
        return;
      }
      values_.CheckValue(vaIdent);
      // The component may come later in the stream, so only its name is kept. The fixup holds
      // plain pointers: the instance and its property info must stay alive until ResolveFixups.
      fixups_.push_back(Fixup{&instance, &property, ReadStr(), offset});
      return;
    case TPropertyKind::Event: {
      if (NextValue() == vaNil) {
        ReadValue();
        property.setEvent(instance, nullptr, lookupRoot_);
        return;
      }
      values_.CheckValue(vaIdent);
      const std::string name = ReadStr();
      const TPublishedMethod* method = ClassInfoOf(*lookupRoot_).FindMethod(name);
      if (!method)
        values_.Fail("Method " + name + " not found in " + lookupRoot_->ClassName(), offset);
      // The method is bound through a void pointer to the event, so the types must be compared
      // here, before setEvent.
      if (method->eventType != property.eventType)
        values_.Fail("Method " + name + " does not fit the event's parameters", offset);
      property.setEvent(instance, method, lookupRoot_);
      return;
    }
    case TPropertyKind::Collection: {
      auto* collection = dynamic_cast<TCollection*>(property.getObject(instance));
      if (!collection) values_.Fail("Property holds no collection", offset);
      values_.CheckValue(vaCollection);
      ReadCollection(*collection);
      return;
    }
    case TPropertyKind::Class:
      values_.Fail("A class property has no value of its own", offset);
  }
}

void TReader::ReadCollection(TCollection& collection) {
  Enter();
  // References pending on the items about to go would dangle.
  std::erase_if(fixups_, [&](const Fixup& fixup) {
    for (int i = 0; i < collection.Count(); ++i)
      if (fixup.instance == collection.Items(i)) return true;
    return false;
  });
  // The old items go before the first new one is read, so a failure part way leaves only the items
  // added so far.
  collection.Clear();
  while (!EndOfList()) {
    const TValueType tag = NextValue();
    // An item may start with an integer, which is read to stay in step and then dropped.
    if (tag == vaInt8 || tag == vaInt16 || tag == vaInt32) ReadInteger();
    ReadListBegin();
    TCollectionItem* item = collection.Add();
    const std::string context = item->ClassName() + "[" + std::to_string(item->Index()) + "]";
    while (!EndOfList()) ReadProperty(*item, context);
    ReadListEnd();
  }
  ReadListEnd();
  Leave();
}

void TReader::DefineProperty(const std::string& name, ReaderProc readData, WriterProc, bool) {
  if (definedRead_ || !readData || !SameText(name, definedName_)) return;
  definedRead_ = true;
  readData(*this);
}

void TReader::DefineBinaryProperty(const std::string& name, StreamProc readData, StreamProc, bool) {
  if (definedRead_ || !readData || !SameText(name, definedName_)) return;
  definedRead_ = true;
  // The whole binary value is taken from the stream first, so the reader stays in step however
  // much of it readData uses.
  TMemoryStream data(values_.ReadBinary());
  readData(data);
}

TComponent* TReader::FindReference(const std::string& reference) const {
  const std::vector<std::string> parts = SplitPath(reference);
  // "Frame1.Edit1" finds Frame1 under the root and then Edit1 under Frame1. A component found
  // under the root wins over the root's own name, and a part that is not found ends the search
  // with nullptr.
  TComponent* component = root_->FindComponent(parts[0]);
  if (!component && SameText(parts[0], root_->Name())) component = root_;
  for (size_t i = 1; component && i < parts.size(); ++i)
    component = component->FindComponent(parts[i]);
  return component;
}

void TReader::ResolveFixups() {
  const std::vector<Fixup> fixups = std::move(fixups_);
  fixups_.clear();
  for (const Fixup& fixup : fixups) {
    TComponent* component = FindReference(fixup.reference);
    auto& instance = dynamic_cast<TPersistent&>(*fixup.instance);
    const std::string where = "Error reading " + ContextName(instance) + "." +
                              fixup.property->name + " at offset " + std::to_string(fixup.offset);
    if (!component) throw EReadError(where + ": unresolved reference to " + fixup.reference);
    if (!fixup.property->setComponent(instance, component))
      throw EReadError(where + ": " + fixup.reference + " is a " + component->ClassName() +
                       ", which the property cannot hold");
  }
}

bool TReader::ReadValueAbsorbingErrors(const std::function<void()>& read) {
  const int64_t start = Stream().Position();
  // The calls that an error abandons never reach Leave, so without this copy each absorbed error
  // could use up nesting levels for the rest of the read. The cost of components created in the
  // failed attempt stays charged.
  const int depth = budget_->depth;
  try {
    read();
    return true;
  } catch (const Exception&) {
    budget_->depth = depth;
    Stream().SetPosition(start);
    SkipValue();
    return false;
  }
}
