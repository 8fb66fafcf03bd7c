// Fuzz target: arbitrary bytes as a form resource, read with every class of
// the program registered: the controls of the forms layer, the preview engine
// TqvPrev with its printer settings TqvSetPrinter, the preview window
// TqvPrevForm and the test form TForm1. Input that starts with "TPF0" is
// read as a binary component stream, anything else as a form resource in its
// text form. A root
// of class TForm1 or TqvPrevForm is read over a new form of that class (built
// from its own resource first, so the stream meets its fields, methods and
// components); any other root is read into a new plain TForm. The read must
// succeed or raise one of the class library's exceptions. A form that was
// read is saved, and the saved stream must read back into a new form of its
// class; for a plain TForm that form must save to the same bytes, so that
// saving neither fails on what was read nor grows. (A form built from its own
// resource first keeps what the stream leaves at a default.)
// Every preview engine of that form holds a printer-settings snapshot that
// it can restore its printer settings from, as it does after printing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/ZelkovaUnit.h"
#include "components/QVPREVFRM.h"
#include "components/qvPrev.h"
#include "fuzz/support/fuzz_failure.h"
#include "fuzz/support/qt_fuzzing.h"
#include "platform/classes/exceptions.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/object_text.h"
#include "platform/classes/value_reader.h"
#include "platform/classes/writer.h"
#include "platform/forms/form_resource.h"
#include "platform/printing/printer.h"

namespace {

bool IsBinaryStream(const std::string& input) { return input.rfind("TPF0", 0) == 0; }

std::vector<uint8_t> TextToBinary(const std::string& text) {
  TStringStream input(text);
  TMemoryStream binary;
  ObjectTextToBinary(input, binary);
  return binary.Bytes();
}

// The class name of the stream's root entry, upper-cased; empty when the
// entry starts with flags or the stream ends before the name.
std::string RootClassName(const std::vector<uint8_t>& binary) {
  try {
    TMemoryStream stream(binary);
    ValueReader values(stream);
    values.ReadSignature();
    return UpperCaseAscii(values.ReadStr());
  } catch (const Exception&) {
    return {};
  }
}

// Whether the root class builds itself from its own form resource.
bool IsFormOfItsOwn(const std::string& className) {
  return className == "TFORM1" || className == "TQVPREVFORM";
}

TOwned<TForm> NewRoot(const std::string& className) {
  if (className == "TFORM1") return TOwned<TForm>(new TForm1(nullptr));
  if (className == "TQVPREVFORM") return TOwned<TForm>(new TqvPrevForm(nullptr));
  return TOwned<TForm>(new TForm(nullptr));
}

void RestoreEngineSettings(const TForm& form) {
  for (int i = 0; i < form.ComponentCount(); ++i) {
    auto* engine = dynamic_cast<TCustomqvPrev*>(form.Components(i));
    if (!engine) continue;
    if (engine->PrinterSettingsText().empty())
      FuzzFailure("a preview engine read from a form has no snapshot");
    try {
      engine->RestorePrinterSettings();
    } catch (const Exception&) {
      FuzzFailure("a preview engine cannot restore its own snapshot");
    }
  }
}

void ReadStream(TForm& form, const std::vector<uint8_t>& binary) {
  TMemoryStream stream(binary);
  stream.ReadComponent(&form);
}

std::vector<uint8_t> Saved(TForm& form) {
  TMemoryStream stream;
  try {
    TWriter(stream).WriteRootComponent(&form);
  } catch (const Exception&) {
    FuzzFailure("a form that was read cannot be saved");
  }
  return stream.Bytes();
}

TOwned<TForm> ReadBack(const std::string& className, const std::vector<uint8_t>& saved) {
  TOwned<TForm> form = NewRoot(className);
  try {
    ReadStream(*form, saved);
  } catch (const Exception&) {
    FuzzFailure("a saved form does not read back");
  }
  return form;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
  StartQtForFuzzing((*argv)[0]);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const bool isBinary = IsBinaryStream(input);
  std::vector<uint8_t> binary;
  try {
    binary = isBinary ? std::vector<uint8_t>(data, data + size) : TextToBinary(input);
  } catch (const Exception&) {
    return 0;  // not a form resource: ReadFormText refuses it the same way
  }
  // Each input starts from the printer object's defaults.
  ReloadSpooler();
  const std::string className = RootClassName(binary);
  TOwned<TForm> form = NewRoot(className);
  try {
    if (isBinary)
      ReadStream(*form, binary);
    else
      ReadFormText(*form, input);
  } catch (const Exception&) {
    return 0;
  }
  const std::vector<uint8_t> saved = Saved(*form);
  form.reset();
  TOwned<TForm> again = ReadBack(className, saved);
  // A stored value whose error was absorbed keeps what was read before the
  // error, and the component's Loaded did not run for it: the first save may
  // differ from what its reading saves. From then on the bytes must stay.
  if (!IsFormOfItsOwn(className)) {
    const std::vector<uint8_t> settled = Saved(*again);
    if (Saved(*ReadBack(className, settled)) != settled)
      FuzzFailure("a saved form saves to other bytes once read back");
  }
  RestoreEngineSettings(*again);
  return 0;
}
