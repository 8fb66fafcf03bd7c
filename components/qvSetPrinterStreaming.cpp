// TqvSetPrinter in component streams: its published properties and the three
// values of its own making, "DevDataSize", "ADevData" and "DesignValue".
#include <cstdint>
#include <memory>

#include "components/qvSetPrinter.h"
#include "platform/classes/exceptions.h"
#include "platform/classes/published_properties.h"
#include "platform/classes/reader.h"
#include "platform/classes/stream.h"
#include "platform/classes/writer.h"

namespace {

[[maybe_unused]] const auto kPrinterProperties =
    PublishedProperties<TqvPrinterProperties>("TqvPrinterProperties", "TPersistent");

// Properties holds no object and so is never written; PrinterName only when
// it reads as a non-empty name.
[[maybe_unused]] const auto kSetPrinter =
    PublishedProperties<TqvSetPrinter>("TqvSetPrinter", "TComponent")
        .Class("Properties", &TqvSetPrinter::Properties)
        .String("PrinterName", &TqvSetPrinter::PrinterName, &TqvSetPrinter::SetPrinterName)
        .Event("OnDialogClose", &TqvSetPrinter::OnDialogClose)
        .Event("OnPrinterChange", &TqvSetPrinter::OnPrinterChange)
        .Event("OnSetupDialogShow", &TqvSetPrinter::OnSetupDialogShow)
        .Event("OnSetupDialogClose", &TqvSetPrinter::OnSetupDialogClose);

}  // namespace

void TqvSetPrinter::DefineProperties(TFiler& filer) {
  TComponent::DefineProperties(filer);
  filer.DefineProperty("DevDataSize", this, &TqvSetPrinter::ReadDevDataSize,
                       &TqvSetPrinter::WriteDevDataSize, true);
  filer.DefineBinaryProperty("ADevData", this, &TqvSetPrinter::ReadDevData,
                             &TqvSetPrinter::WriteDevData, true);
  filer.DefineProperty("DesignValue", this, &TqvSetPrinter::ReadDesignValue,
                       &TqvSetPrinter::WriteDesignValue, true);
}

// A size without a copy (left by an "ADevData" that disagreed with its
// "DevDataSize") is written as 0 with an empty binary: a later read takes
// that as "no copy" again, and no bytes that are not held are claimed.
int32_t TqvSetPrinter::HeldDevDataSize() const { return FDevData ? FDevDataSize : 0; }

// A copy is always exactly FDevDataSize bytes: a size that changes it (a
// "DevDataSize" after "ADevData") drops the copy.
void TqvSetPrinter::ReadDevDataSize(TReader& reader) {
  const int32_t held = FDevDataSize;
  if (!reader.ReadValueAbsorbingErrors([&] { FDevDataSize = reader.ReadInteger(); }))
    FDevDataSize = 0;
  if (FDevDataSize != held) FDevData.reset();
}

void TqvSetPrinter::WriteDevDataSize(TWriter& writer) { writer.WriteInteger(HeldDevDataSize()); }

// The stream holds exactly the binary's bytes, already read and checked
// against the input by the reader. A copy is kept only when its length is the
// "DevDataSize" read before it; an empty one is no copy at all.
void TqvSetPrinter::ReadDevData(TStream& stream) {
  FDevData.reset();
  const int64_t expected = FDevDataSize;
  const int64_t length = stream.Size();
  FDevDataSize = int32_t(length);
  if (length != expected || length == 0) return;
  auto copy = std::make_unique<uint8_t[]>(size_t(length));
  stream.ReadBuffer(copy.get(), length);
  FDevData = std::move(copy);
}

void TqvSetPrinter::WriteDevData(TStream& stream) {
  if (FDevData) stream.WriteBuffer(FDevData.get(), FDevDataSize);
}

// The orientation and the applied printer's name are taken only once the
// whole list has been read; the fields read before an error keep their new
// values.
void TqvSetPrinter::ReadDesignValue(TReader& reader) {
  int32_t orientation = 0;
  const bool complete = reader.ReadValueAbsorbingErrors([&] {
    reader.ReadListBegin();
    FPrinterName = reader.ReadString();
    orientation = reader.ReadInteger();
    FReservedText = reader.ReadString();
    FPaperSize = reader.ReadInteger();
    FDefaultSource = reader.ReadInteger();
    FReservedValue = reader.ReadInteger();
    reader.ReadListEnd();
  });
  if (!complete) return;
  FLandscape = uint8_t(orientation);
  FAppliedPrinterName = FPrinterName;
}

// Errors of the output stream reach the caller: absorbing them would leave a
// half-written list in a stream that then seems complete.
void TqvSetPrinter::WriteDesignValue(TWriter& writer) {
  writer.WriteListBegin();
  writer.WriteString(FPrinterName);
  writer.WriteInteger(FLandscape);
  writer.WriteString(FReservedText);
  writer.WriteInteger(FPaperSize);
  writer.WriteInteger(FDefaultSource);
  writer.WriteInteger(FReservedValue);
  writer.WriteListEnd();
}
