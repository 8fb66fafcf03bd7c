// The preview component's stored values, "DesignPaperValue" and
// "PrinterData", and the text snapshot of its linked printer settings.
//
// "DesignPaperValue" is a list of thirteen values: printer, paper and bin
// names, page width and height, vertical and horizontal resolution, 1 for
// landscape, printable left, right, top and bottom, paper code. "PrinterData"
// is a binary value holding a whole component stream ("TPF0", class name,
// name, properties, two end bytes) of the internal "Default" printer settings,
// whichever printer settings are linked.
#include <string>

#include "components/qvPrev.h"
#include "components/qvSetPrinter.h"
#include "platform/classes/exceptions.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/reader.h"
#include "platform/classes/writer.h"

void TCustomqvPrev::DefineProperties(TFiler& filer) {
  TComponent::DefineProperties(filer);
  filer.DefineProperty("DesignPaperValue", this, &TCustomqvPrev::ReadDesignPaperValue,
                       &TCustomqvPrev::WriteDesignPaperValue, true);
  filer.DefineBinaryProperty("PrinterData", this, &TCustomqvPrev::ReadPrinterData,
                             &TCustomqvPrev::WritePrinterData, true);
}

void TCustomqvPrev::ReadDesignPaperValue(TReader& reader) {
  reader.ReadValueAbsorbingErrors([&] {
    reader.ReadListBegin();
    FDesignPrinterName = reader.ReadString();
    FDesignPaperName = reader.ReadString();
    FDesignBinName = reader.ReadString();
    FPageWidth = reader.ReadInteger();
    FPageHeight = reader.ReadInteger();
    FDpiY = reader.ReadInteger();
    FDpiX = reader.ReadInteger();
    FDesignLandscape = reader.ReadInteger();
    FPrintableLeft = reader.ReadInteger();
    FPrintableRight = reader.ReadInteger();
    FPrintableTop = reader.ReadInteger();
    FPrintableBottom = reader.ReadInteger();
    FDesignPaperSize = reader.ReadInteger();
    reader.ReadListEnd();
  });
}

// The design names and paper code are taken from the linked printer settings
// as the list is written; the orientation is only written.
void TCustomqvPrev::WriteDesignPaperValue(TWriter& writer) {
  TqvSetPrinter& settings = *FqvSetPrinter;
  const bool landscape = settings.IsLandscape();
  FDesignPrinterName = settings.PrinterName();
  FDesignPaperName = settings.GetPaperName();
  FDesignBinName = settings.GetBinName();
  FDesignPaperSize = settings.GetPaperSize();
  writer.WriteListBegin();
  writer.WriteString(FDesignPrinterName);
  writer.WriteString(FDesignPaperName);
  writer.WriteString(FDesignBinName);
  writer.WriteInteger(FPageWidth);
  writer.WriteInteger(FPageHeight);
  writer.WriteInteger(FDpiY);
  writer.WriteInteger(FDpiX);
  writer.WriteInteger(landscape ? 1 : 0);
  writer.WriteInteger(FPrintableLeft);
  writer.WriteInteger(FPrintableRight);
  writer.WriteInteger(FPrintableTop);
  writer.WriteInteger(FPrintableBottom);
  writer.WriteInteger(FDesignPaperSize);
  writer.WriteListEnd();
}

// The stored class and component names are not looked at: the settings are
// read into the internal component, which stays "Default" and holds no
// components. Its Loaded runs at the end of this nested read.
void TCustomqvPrev::ReadPrinterData(TStream& stream) {
  if (stream.Size() == 0) return;
  try {
    TReader reader(stream);
    reader.ReadRootSettings(*FDefaultSetPrinter);
  } catch (const Exception&) {
    // The internal component keeps what was set before the error.
  }
}

void TCustomqvPrev::WritePrinterData(TStream& stream) {
  TWriter writer(stream);
  writer.WriteRootComponent(FDefaultSetPrinter);
}

std::string TCustomqvPrev::PrinterSettingsToText() {
  try {
    TMemoryStream binary;
    TWriter(binary).WriteRootComponent(FqvSetPrinter);
    return FSettingsTextMemo.BinaryToText(binary.Bytes());
  } catch (const Exception&) {
    return {};
  }
}

void TCustomqvPrev::PrinterSettingsFromText(const std::string& text) {
  TMemoryStream binary(FSettingsTextMemo.TextToBinary(text));
  TReader(binary).ReadRootSettings(*FqvSetPrinter);
}

void TCustomqvPrev::RestorePrinterSettings() {
  if (!FPrinterSettingsText.empty()) PrinterSettingsFromText(FPrinterSettingsText);
}
