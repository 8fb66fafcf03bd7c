// TReader: reads a binary component stream into components.
//
// ReadRootComponent reads the signature and one component entry: optional
// flags byte, class name, component name, properties until vaNull, child
// entries until vaNull. The root is the given component or, for nullptr, a
// new one of the stored class (from the class registry). Children are looked
// up by name among the root's components or created with the root as owner,
// told their parent (SetParentComponent) and stored in the root's published
// field of that name.
//
// A child entry that names a component whose entry is still open (the one
// it would be placed in, or an entry around that) is an EReadError: no
// component becomes its own parent or ancestor.
//
// ReadRootSettings reads a stream that only carries a component's own
// settings: the root keeps its name and a child entry is an EReadError.
//
// Each component read is marked csReading | csLoading; csReading ends with
// its own entry. After the whole stream, component references are resolved
// and Loaded runs once for every component read, in stream order. When the
// read fails, no Loaded runs, the flags are cleared, a root the reader created
// is freed, and the error (EReadError, EClassNotFound, or what a setter
// raised) reaches the caller.
//
// Properties are set through their setters in stream order; a name that is
// not a published property is offered to the object's DefineProperties. The
// value procedures below are for those defined properties.
//
// A reader started while another one reads on the same thread (a defined
// property whose value is a component stream of its own) is part of that
// read: it counts its nesting on from the enclosing depth, and the streams
// of all such nested readers together may hold no more bytes than the
// outermost stream, so that no input is read more than twice over; the
// cost of the components they all create is bounded too (kMaxReadCost).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/classes/collection.h"
#include "platform/classes/filer.h"
#include "platform/classes/published_property.h"
#include "platform/classes/value_reader.h"

class TReader : public TFiler {
 public:
  ZELKOVA_CLASS_NAME(TReader)

  // Components and values nest at most this deep.
  static constexpr int kMaxDepth = 64;
  // The components one read creates, nested reads included, cost at most
  // this much (TComponent::ReadCost): far more than any real form holds, yet
  // what a stream below 1 MB asks is read within a second and 256 MB.
  static constexpr int64_t kMaxReadCost = 500000;

  explicit TReader(TStream& stream) : TFiler(stream), values_(stream) {}

  TComponent* ReadRootComponent(TComponent* root);
  TComponent* ReadRootSettings(TComponent& root);
  // Reads one component entry (no signature): the root entry when no root is
  // being read, otherwise a child of the current root.
  TComponent* ReadComponent(TComponent* component);

  void DefineProperty(const std::string& name, ReaderProc readData, WriterProc writeData,
                      bool hasData) override;
  void DefineBinaryProperty(const std::string& name, StreamProc readData, StreamProc writeData,
                            bool hasData) override;

  // The component whose entry holds the one being read.
  TComponent* Parent() const { return parents_.empty() ? nullptr : parents_.back(); }

  void ReadSignature() { values_.ReadSignature(); }
  TValueType ReadValue() { return values_.ReadValue(); }
  TValueType NextValue() { return values_.NextValue(); }
  void CheckValue(TValueType tag) { values_.CheckValue(tag); }
  bool EndOfList() { return values_.NextValue() == vaNull; }
  void ReadListBegin() { values_.CheckValue(vaList); }
  void ReadListEnd() { values_.CheckValue(vaNull); }
  int32_t ReadInteger() { return values_.ReadInteger(); }
  int64_t ReadInt64() { return values_.ReadInt64(); }
  bool ReadBoolean() { return values_.ReadBoolean(); }
  std::string ReadString() { return values_.ReadString(); }
  std::string ReadIdent() { return values_.ReadIdent(); }
  double ReadFloat() { return values_.ReadFloat(); }
  std::string ReadStr() { return values_.ReadStr(); }
  void SkipValue() { values_.SkipValue(kMaxDepth); }
  // Runs read over one value and absorbs a class-library error it raises:
  // what read assigned keeps its new value, and the stream goes back to where
  // the value began and skips the whole value, so that the properties after it
  // are read in step. Returns false when it absorbed an error. A value that
  // cannot even be skipped raises the skip's EReadError.
  bool ReadValueAbsorbingErrors(const std::function<void()>& read);
  // Replaces the items of collection by those of the stream (vaCollection
  // already read).
  void ReadCollection(TCollection& collection);

  ValueReader& Values() { return values_; }

 private:
  struct Fixup {
    TObject* instance;
    const TPropertyInfo* property;
    std::string reference;
    int64_t offset;
  };

  // What one read may spend, shared with the readers nested in it.
  struct Budget {
    int depth = 0;
    int64_t nestedBytes = 0;  // what nested readers may still take
    int64_t readCost = 0;     // of the components created so far
  };
  class BudgetScope;

  enum class RootEntry { Whole, SettingsOnly };

  struct EntryHeader {
    std::string className;
    std::string name;
    int64_t classOffset = 0;
  };

  TComponent* ReadRoot(TComponent* root, RootEntry entry);
  EntryHeader ReadEntryHeader();
  TComponent* Create(const EntryHeader& header, TComponent* owner);
  TComponent* ReadChild();
  void ReadPrefix();
  void ReadData(TComponent& component);
  void ReadProperty(TPersistent& instance, const std::string& context);
  void ReadPropertyValue(TPersistent& instance, const TPropertyInfo& property, int64_t offset);
  void ResolveFixups();
  TComponent* FindReference(const std::string& reference) const;
  void Enter();
  void Leave() { --budget_->depth; }

  ValueReader values_;
  std::vector<Fixup> fixups_;
  std::vector<TComponent*> loaded_;
  // The components whose child entries are being read, outermost first.
  std::vector<TComponent*> parents_;
  RootEntry rootEntry_ = RootEntry::Whole;
  Budget ownBudget_;
  Budget* budget_ = &ownBudget_;
  // The children among loaded_, for finding one read twice.
  std::unordered_set<TComponent*> loadedSet_;
  // The defined property DefineProperties is asked for, until it is read.
  std::string definedName_;
  bool definedRead_ = false;
};
