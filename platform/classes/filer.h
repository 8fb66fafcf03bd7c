// The common base of TReader and TWriter, and the hook through which a
// persistent object stores values that are not published properties.
//
// An object's DefineProperties(TFiler&) calls DefineProperty or
// DefineBinaryProperty for each value of its own making. The reader calls the
// read procedure when the stream holds a property of that name; the writer
// writes the property (its name, then what the write procedure writes) when
// hasData is true. A binary property's procedures see a stream of its own:
// the writer's starts empty, the reader's holds exactly the stored bytes.
//
//   void TqvSetPrinter::DefineProperties(TFiler& filer) {
//     TComponent::DefineProperties(filer);
//     filer.DefineProperty("DevDataSize", this, &TqvSetPrinter::ReadDevDataSize,
//                          &TqvSetPrinter::WriteDevDataSize, true);
//     filer.DefineBinaryProperty("ADevData", this, &TqvSetPrinter::ReadDevData,
//                                &TqvSetPrinter::WriteDevData, true);
//   }
#pragma once

#include <functional>
#include <string>

#include "platform/classes/component.h"
#include "platform/classes/stream.h"

class TReader;
class TWriter;

class TFiler : public TObject {
 public:
  ZELKOVA_CLASS_NAME(TFiler)

  using ReaderProc = std::function<void(TReader&)>;
  using WriterProc = std::function<void(TWriter&)>;
  using StreamProc = std::function<void(TStream&)>;

  explicit TFiler(TStream& stream) : stream_(stream) {}

  TStream& Stream() { return stream_; }
  // The root component of the stream being read or written, and the one whose
  // owned components references and method names are relative to.
  TComponent* Root() const { return root_; }
  TComponent* LookupRoot() const { return lookupRoot_; }

  virtual void DefineProperty(const std::string& name, ReaderProc readData, WriterProc writeData,
                              bool hasData) = 0;
  virtual void DefineBinaryProperty(const std::string& name, StreamProc readData,
                                    StreamProc writeData, bool hasData) = 0;

  // Member-function forms: filer.DefineProperty("X", this, &T::ReadX, &T::WriteX, true).
  template <class T>
  void DefineProperty(const std::string& name, T* object, void (T::*readData)(TReader&),
                      void (T::*writeData)(TWriter&), bool hasData) {
    DefineProperty(
        name, [object, readData](TReader& reader) { (object->*readData)(reader); },
        [object, writeData](TWriter& writer) { (object->*writeData)(writer); }, hasData);
  }
  template <class T>
  void DefineBinaryProperty(const std::string& name, T* object, void (T::*readData)(TStream&),
                            void (T::*writeData)(TStream&), bool hasData) {
    DefineBinaryProperty(
        name, [object, readData](TStream& stream) { (object->*readData)(stream); },
        [object, writeData](TStream& stream) { (object->*writeData)(stream); }, hasData);
  }

 protected:
  TStream& stream_;
  TComponent* root_ = nullptr;
  TComponent* lookupRoot_ = nullptr;
};
