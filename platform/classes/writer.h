// TWriter: writes components as a binary component stream.
//
// WriteRootComponent writes the signature and the root's entry: class name,
// component name, the properties, vaNull, the entries of the children that
// GetChildren lists, vaNull. No flags byte is written (no inherited or inline
// entries). The properties of an object are its published ones, those of its
// farthest ancestor first, each only when it differs from its default (see
// published_property.h), and then what its DefineProperties defines with
// hasData true. A class property's object writes its properties under
// dotted names ("Font.Name"). Component references are written as a path of
// names from the root ("qvPrev1.Default"); events as the method name when the
// method belongs to the root.
//
// WriteString and the other value procedures are for defined properties;
// WriteString follows the component's own string rule, WriteUnicodeString
// the published-property rule (value_writer.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/classes/collection.h"
#include "platform/classes/filer.h"
#include "platform/classes/published_property.h"
#include "platform/classes/value_writer.h"

class TWriter : public TFiler {
 public:
  ZELKOVA_CLASS_NAME(TWriter)

  // Components and nested objects nest at most this deep.
  static constexpr int kMaxDepth = 64;

  explicit TWriter(TStream& stream) : TFiler(stream), values_(stream) {}

  void WriteRootComponent(TComponent* root);
  // Writes one component entry (no signature); a root entry when no root is
  // being written.
  void WriteComponent(TComponent* component);

  void DefineProperty(const std::string& name, ReaderProc readData, WriterProc writeData,
                      bool hasData) override;
  void DefineBinaryProperty(const std::string& name, StreamProc readData, StreamProc writeData,
                            bool hasData) override;

  void WriteSignature() { values_.WriteSignature(); }
  void WriteValue(TValueType tag) { values_.WriteValue(tag); }
  void WriteListBegin() { values_.WriteValue(vaList); }
  void WriteListEnd() { values_.WriteValue(vaNull); }
  void WriteInteger(int64_t value) { values_.WriteInteger(value); }
  void WriteBoolean(bool value) { values_.WriteBoolean(value); }
  void WriteString(const std::string& text) { values_.WriteString(text); }
  void WriteUnicodeString(const std::string& text) { values_.WriteUnicodeString(text); }
  void WriteIdent(const std::string& ident) { values_.WriteIdent(ident); }
  void WriteFloat(double value) { values_.WriteFloat(value); }
  void WriteBinary(const std::vector<uint8_t>& bytes) { values_.WriteBinary(bytes); }
  void WriteStr(const std::string& text) { values_.WriteStr(text); }
  // Writes vaCollection, the items with their properties, vaNull.
  void WriteCollection(TCollection& collection);

  ValueWriter& Values() { return values_; }

 private:
  void WriteProperties(TPersistent& instance);
  void WriteProperty(TPersistent& instance, const TPropertyInfo& property);
  // The path of names from the root to component, or "" when there is none.
  std::string ReferenceName(const TComponent* component) const;
  void Enter();
  void Leave() { --depth_; }

  ValueWriter values_;
  std::string prefix_;  // "Font." while a class property's object is written
  int depth_ = 0;
};
