/*
 * Streams a component tree by walking property descriptions and writing a name and value for what
 * differs from its default. WriteComponent recurses through children, and WriteProperty recurses
 * into nested objects and collections. Three pieces of state span the recursion: the depth, the
 * root against which references and events are resolved, and the prefix put before property names.
 * Each level restores what it changed, also when an exception passes through.
 */
#include "platform/classes/writer.h"

#include "platform/classes/class_registry.h"
#include "platform/classes/exceptions.h"
#include "platform/classes/memory_stream.h"

// Raises before counting, so a failed Enter must not be paired with Leave.
void TWriter::Enter() {
  if (depth_ >= kMaxDepth) throw EWriteError("Components or objects nested too deeply to write");
  ++depth_;
}

void TWriter::WriteRootComponent(TComponent* root) {
  values_.WriteSignature();
  WriteComponent(root);
}

void TWriter::WriteComponent(TComponent* component) {
  // Only the outermost call finds no root; it sets the root for the whole walk and clears it at
  // the end, so the writer can be used again.
  const bool top = root_ == nullptr;
  if (top) root_ = lookupRoot_ = component;
  Enter();
  component->SetComponentStateFlag(csWriting, true);
  try {
    values_.WriteStr(component->ClassName());
    values_.WriteStr(component->Name());
    WriteProperties(*component);
    // The first list end closes the properties, and the one after GetChildren closes the children.
    // Both are written even when there is nothing between them, as the layout depends on them.
    WriteListEnd();
    component->GetChildren([this](TComponent* child) { WriteComponent(child); }, root_);
    WriteListEnd();
  } catch (...) {
    component->SetComponentStateFlag(csWriting, false);
    Leave();
    if (top) root_ = lookupRoot_ = nullptr;
    throw;
  }
  component->SetComponentStateFlag(csWriting, false);
  Leave();
  if (top) root_ = lookupRoot_ = nullptr;
}

void TWriter::WriteProperties(TPersistent& instance) {
  for (const TPropertyInfo* property : ClassInfoOf(instance).AllProperties())
    WriteProperty(instance, *property);
  // Passing the writer lets the instance add data that has no published property, through
  // DefineProperty and DefineBinaryProperty.
  instance.DefineProperties(*this);
}

// Writes nothing at all when the property is not stored or holds its default. The name goes out
// only once a value is certain to follow, so a skipped property leaves no trace in the stream.
void TWriter::WriteProperty(TPersistent& instance, const TPropertyInfo& property) {
  if (property.stored && !property.stored(instance)) return;
  const std::string name = prefix_ + property.name;
  // Without a declared default, an ordinal counts as different and is written.
  const auto differs = [&](int64_t value) {
    return !property.ordinalDefault || *property.ordinalDefault != value;
  };
  switch (property.kind) {
    case TPropertyKind::Integer: {
      const int64_t value = property.getOrdinal(instance);
      if (!differs(value)) return;
      values_.WriteStr(name);
      // A value with a symbolic name is written as that identifier, the first match winning;
      // otherwise the plain number is used.
      for (const TIdentMapEntry& entry : property.idents)
        if (entry.value == value) return values_.WriteIdent(entry.name);
      values_.WriteInteger(value);
      return;
    }
    case TPropertyKind::Boolean: {
      // Reduced to 0 or 1 before it is compared with the default.
      const int64_t value = property.getOrdinal(instance) != 0;
      if (!differs(value)) return;
      values_.WriteStr(name);
      values_.WriteBoolean(value);
      return;
    }
    case TPropertyKind::Enumeration: {
      const int64_t value = property.getOrdinal(instance);
      if (!differs(value)) return;
      // Raised before the name is written; the value serves as an index into the names below.
      if (value < 0 || value >= int64_t(property.valueNames.size()))
        throw EWriteError("Property " + name + " holds " + std::to_string(value) +
                          ", which is not one of its values");
      values_.WriteStr(name);
      values_.WriteIdent(property.valueNames[size_t(value)]);
      return;
    }
    case TPropertyKind::Set: {
      const int64_t mask = property.getOrdinal(instance);
      if (!differs(mask)) return;
      std::vector<std::string> members;
      // Bit i stands for the i-th name, so a mask of 5 writes names 0 and 2. The bound of 64 keeps
      // the shift within the width of the mask.
      for (size_t i = 0; i < property.valueNames.size() && i < 64; ++i)
        if (mask & (int64_t(1) << i)) members.push_back(property.valueNames[i]);
      values_.WriteStr(name);
      values_.WriteSet(members);
      return;
    }
    case TPropertyKind::String: {
      const std::string value = property.getString(instance);
      if (value.empty()) return;
      values_.WriteStr(name);
      values_.WriteUnicodeString(value);
      return;
    }
    case TPropertyKind::Float: {
      const double value = property.getFloat(instance);
      // Zero is the implied default of a float; negative zero compares equal and is left out too.
      if (value == 0) return;
      values_.WriteStr(name);
      values_.WriteFloat(value);
      return;
    }
    case TPropertyKind::Class: {
      TPersistent* object = property.getObject(instance);
      if (!object) return;
      // A nested object has no value of its own. Its properties are written in line under dotted
      // names, so Size inside Font becomes "Font.Size", and deeper objects extend the prefix
      // further.
      const std::string saved = prefix_;
      Enter();
      prefix_ = name + ".";
      try {
        WriteProperties(*object);
      } catch (...) {
        prefix_ = saved;
        Leave();
        throw;
      }
      prefix_ = saved;
      Leave();
      return;
    }
    case TPropertyKind::Collection: {
      // The cast also gives null for a null object, so both cases are skipped.
      auto* collection = dynamic_cast<TCollection*>(property.getObject(instance));
      if (!collection) return;
      values_.WriteStr(name);
      WriteCollection(*collection);
      return;
    }
    case TPropertyKind::Component: {
      const std::string reference = ReferenceName(property.getComponent(instance));
      if (reference.empty()) return;
      values_.WriteStr(name);
      values_.WriteIdent(reference);
      return;
    }
    case TPropertyKind::Event: {
      const auto [data, method] = property.getEvent(instance);
      // Only the method name is stored, so a handler can be written only when it belongs to the
      // lookup root.
      if (method.empty() || data != lookupRoot_) return;
      values_.WriteStr(name);
      values_.WriteIdent(method);
      return;
    }
  }
}

void TWriter::WriteCollection(TCollection& collection) {
  Enter();
  const std::string saved = prefix_;
  // Property names in an item are relative to that item, so the outer prefix must not leak in; it
  // is put back afterwards for the properties that follow.
  prefix_.clear();
  try {
    values_.WriteValue(vaCollection);
    for (int i = 0; i < collection.Count(); ++i) {
      WriteListBegin();
      WriteProperties(*collection.Items(i));
      WriteListEnd();
    }
    WriteListEnd();
  } catch (...) {
    prefix_ = saved;
    Leave();
    throw;
  }
  prefix_ = saved;
  Leave();
}

// Builds the dotted path from below the lookup root down to the component: Edit1 owned by Frame1,
// itself owned by the root, gives "Frame1.Edit1". An empty result means it cannot be named, and
// the caller then omits the property.
std::string TWriter::ReferenceName(const TComponent* component) const {
  if (!component || component->Name().empty()) return {};
  if (component == lookupRoot_) return component->Name();
  std::string path = component->Name();
  for (const TComponent* owner = component->Owner(); owner != lookupRoot_; owner = owner->Owner()) {
    // Running out of owners means the component lies outside the lookup root; an unnamed owner
    // would leave a gap in the path.
    if (!owner || owner->Name().empty()) return {};
    path = owner->Name() + "." + path;
  }
  return path;
}

void TWriter::DefineProperty(const std::string& name, ReaderProc, WriterProc writeData,
                             bool hasData) {
  if (!hasData || !writeData) return;
  // The name is already in the stream when the callback runs, so the callback must write the value
  // that belongs to it.
  values_.WriteStr(prefix_ + name);
  writeData(*this);
}

void TWriter::DefineBinaryProperty(const std::string& name, StreamProc, StreamProc writeData,
                                   bool hasData) {
  if (!hasData || !writeData) return;
  // The data is collected in memory first because its length precedes the bytes. It also means
  // that a callback that throws leaves no name behind in the stream.
  TMemoryStream data;
  writeData(data);
  values_.WriteStr(prefix_ + name);
  values_.WriteBinary(data.Bytes());
}
