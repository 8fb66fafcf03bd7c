// TForm1's form resource, app/ZelkovaUnit.dfm: its qvPrev1 entry is what the
// component writes on the design machine (the Canon of two-printers.json with
// the form's settings), and a machine without printers lays the test page
// out on the stored page.
//
// With ZELKOVA_WRITE_RESOURCE=1 the test writes the resource instead of
// comparing it: the form's own values below, qvPrev1's entry from the writer,
// all of it in the converter's text form.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "components/qvPrev.h"
#include "components/qvSetPrinter.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/object_text.h"
#include "tests/engine/persistence_fixture.h"

namespace {

const char* const kResource = "app/ZelkovaUnit.dfm";
const char* const kPrevHeader = "  object qvPrev1: TqvPrev";

// The form and its button, as the form designer stores them; qvPrev1's entry
// goes before the last line.
const char* const kFormText = R"(object Form1: TForm1
  Left = 321
  Top = 108
  HorzScrollBar.Visible = False
  VertScrollBar.Visible = False
  BorderIcons = [biSystemMenu]
  Caption = 'Form1'
  ClientHeight = 105
  ClientWidth = 326
  Color = clBtnFace
  Font.Charset = SHIFTJIS_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = #65325#65331' '#65328#12468#12471#12483#12463
  Font.Style = []
  Position = poMainFormCenter
  Scaled = False
  PixelsPerInch = 96
  TextHeight = 12
  object SpeedButton1: TSpeedButton
    Left = 72
    Top = 30
    Width = 190
    Height = 50
    Caption = #21360#21047#12398#35430#39443
    OnClick = SpeedButton1Click
  end
end
)";

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string BinaryToText(TMemoryStream& binary) {
  binary.SetPosition(0);
  TStringStream text;
  ObjectBinaryToText(binary, text);
  return text.DataString();
}

// The text through the converter and back: the form the converter writes.
std::string Canonical(const std::string& text) {
  TStringStream source(text);
  TMemoryStream binary;
  ObjectTextToBinary(source, binary);
  return BinaryToText(binary);
}

// The lines of the child entry that begins with header, up to its "end" line.
std::string ChildEntry(const std::string& text, const std::string& header) {
  std::istringstream input(text);
  std::string entry;
  bool inside = false;
  for (std::string line; std::getline(input, line);) {
    if (line == header) inside = true;
    if (!inside) continue;
    entry += line + "\n";
    if (line == "  end") break;
  }
  return entry;
}

// qvPrev1 with the form's settings, written as a child of Form1.
std::string WrittenPrevEntry() {
  TComponent form(nullptr);
  form.SetName("Form1");
  auto* prev = new TqvPrev(&form);
  prev->SetName("qvPrev1");
  prev->SetLeftMargin(51);
  prev->SetTopMargin(51);
  prev->SetRightMargin(921);
  prev->SetBottomMargin(139);
  prev->SetBtnOptions(
      {boPrintBtn, boZoomDownBtn, boZoomUpBtn, boPageWholeBtn, boPageWidthBtn, boCloseBtn});
  prev->SetTitle("印刷プレビュー");
  prev->SetFormWidth(853);
  prev->SetFormHeight(682);
  prev->SetFormPosition(poMainFormCenter);
  prev->SetDesignInfo((6 << 16) | 16);
  TMemoryStream binary(WriteStream(&form));
  return ChildEntry(BinaryToText(binary), kPrevHeader);
}

std::string ResourceText() {
  std::string text = kFormText;
  text.insert(text.rfind("end\n"), WrittenPrevEntry());
  return Canonical(text);
}

// qvPrev1's entry of the resource as a stream of its own.
Bytes PrevStreamOfResource() {
  std::string entry = ChildEntry(ReadFile(SourcePath(kResource)), kPrevHeader);
  std::istringstream input(entry);
  std::string dedented;
  for (std::string line; std::getline(input, line);) dedented += line.substr(2) + "\n";
  TStringStream source(dedented);
  TMemoryStream binary;
  ObjectTextToBinary(source, binary);
  return binary.Bytes();
}

class ResourceTest : public EngineTest {};

}  // namespace

TEST_F(ResourceTest, ResourceHoldsTheDesignMachinesState) {
  const std::string expected = ResourceText();
  if (const char* write = std::getenv("ZELKOVA_WRITE_RESOURCE"); write && *write == '1') {
    std::ofstream(SourcePath(kResource), std::ios::binary) << expected;
    GTEST_SKIP() << "wrote " << kResource;
  }
  EXPECT_EQ(ReadFile(SourcePath(kResource)), expected);
}

// The stored "Default" is 3401 bytes long: "TPF0", the class and component
// names, PrinterName, the 3276-byte device mode and DesignValue.
TEST_F(ResourceTest, PrinterDataHoldsTheWholeDefaultComponent) {
  const Bytes value = AfterProperty(PrevStreamOfResource(), "PrinterData");
  ASSERT_GE(value.size(), 5u);
  EXPECT_EQ(Bytes(value.begin(), value.begin() + 5), (Bytes{0x0A, 0x49, 0x0D, 0x00, 0x00}));
  const Bytes head = Join({Text("TPF0"),
                           {0x0D},
                           Text("TqvSetPrinter"),
                           {0x07},
                           Text("Default"),
                           {0x0B},
                           Text("PrinterName"),
                           {0x06, 0x0E},
                           Text("Canon MF4570dn")});
  EXPECT_EQ(Bytes(value.begin() + 5, value.begin() + 5 + long(head.size())), head);
}

// The stored design values, and the test click's page on them.
TEST_F(ResourceTest, WithoutPrintersTheTestPageUsesTheStoredPage) {
  UsePrinters("none.json");
  TqvPrev* prev = NewPrev();
  ReadStream(PrevStreamOfResource(), prev);
  EXPECT_EQ(prev->DesignPrinterName(), "Canon MF4570dn");
  EXPECT_EQ(prev->DesignPaperName(), "A4");
  EXPECT_EQ(prev->DesignBinName(), "自動");
  EXPECT_EQ(prev->DesignLandscape(), 0);
  EXPECT_EQ(prev->DesignPaperSize(), 9);
  EXPECT_EQ(prev->DpiX(), 600);
  EXPECT_EQ(prev->DpiY(), 600);
  EXPECT_EQ(prev->PrintableLeft(), 51);
  EXPECT_EQ(prev->PrintableRight(), 2049);
  EXPECT_EQ(prev->PrintableTop(), 51);
  EXPECT_EQ(prev->PrintableBottom(), 2919);
  EXPECT_EQ(prev->Title(), "印刷プレビュー");
  EXPECT_EQ(prev->qvSetPrinter(), prev->DefaultSetPrinter());

  prev->qvSetPrinter()->SetOrientation(0);
  prev->BeginDoc();
  prev->SetFontSize(30.0);
  prev->DrawRectangle(150, 870, 300, 500);
  prev->EndDoc();
  EXPECT_EQ(prev->PageWidth(), 2099);
  EXPECT_EQ(prev->PageHeight(), 2969);
  EXPECT_EQ(prev->DocPageWidth(), 2099);
  EXPECT_EQ(prev->DocPageHeight(), 2969);
  ASSERT_NE(prev->StoredPage(1), nullptr);
  EXPECT_EQ(prev->StoredPage(1)->MMWidth(), 20990);
  EXPECT_EQ(prev->StoredPage(1)->MMHeight(), 29690);
}

// On the design machine the stored printer and device mode come back.
TEST_F(ResourceTest, OnTheDesignMachineTheStoredPrinterIsSelected) {
  TqvPrev* prev = NewPrev();
  ReadStream(PrevStreamOfResource(), prev);
  EXPECT_EQ(prev->DefaultSetPrinter()->PrinterName(), "Canon MF4570dn");
  EXPECT_EQ(PrinterBlock().size(), 3276u);
  EXPECT_EQ(prev->PageWidth(), 2099);
}
