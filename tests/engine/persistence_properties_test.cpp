// The published properties of TqvPrev in a component stream: which are
// written at their construction values, how colours, cursors, sets and
// enumerations appear, and that reading gives every value back.
#include <sstream>

#include "components/qvPrev.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/object_text.h"
#include "tests/engine/persistence_fixture.h"

namespace {

// Goes through the binary stream first and converts that to text, so a check on the result covers
// the component writer and the converter together.
std::string TextForm(TComponent* root) {
  TMemoryStream binary(WriteStream(root));
  TStringStream text;
  ObjectBinaryToText(binary, text);
  return text.DataString();
}

// The property lines of the root entry ("  Name = value"), in stream order.
std::vector<std::string> PropertyLines(const std::string& text) {
  // Keeps a line only if it has exactly two leading spaces and contains " = ", then strips the
  // indent: "  PageCount = 4" becomes "PageCount = 4". The "object" header and "end" drop out, and
  // so do lines indented deeper, such as the continuation of a long value. The size test comes
  // first because line[2] is read after it.
  std::vector<std::string> lines;
  std::istringstream input(text);
  for (std::string line; std::getline(input, line);)
    if (line.size() > 2 && line.compare(0, 2, "  ") == 0 && line[2] != ' ' &&
        line.find(" = ") != std::string::npos)
      lines.push_back(line.substr(2));
  return lines;
}

std::vector<std::string> PropertyNames(const std::string& text) {
  std::vector<std::string> names;
  // The cut at the first space always finds one, since PropertyLines returns only lines holding "
  // = ". Order and duplicates are kept.
  for (const std::string& line : PropertyLines(text))
    names.push_back(line.substr(0, line.find(' ')));
  return names;
}

// Compares whole lines, so "PageCount = 4" is not satisfied by "PageCount = 40".
bool HasLine(const std::string& text, const std::string& line) {
  for (const std::string& present : PropertyLines(text))
    if (present == line) return true;
  return false;
}

class PropertiesTest : public EngineTest {};

}  // namespace

// ImageDrag, ImageShade, FormColor and ExtendedView sit at their declared
// defaults; the empty strings, the empty icon and the unassigned events are
// left out; the rest is always written.
TEST_F(PropertiesTest, ANewComponentWritesThePropertiesWithoutDefaults) {
  TqvPrev* prev = NewPrev();
  prev->SetName("qvPrev1");
  // The vectors are compared element by element, so the order counts as well as the names. Moving,
  // adding or dropping a written property fails the test. The component's own name is missing here
  // because it stands in the header line.
  const std::vector<std::string> expected = {
      "qvSetPrinter",  "LeftMargin",      "TopMargin",       "RightMargin",  "BottomMargin",
      "HeaderMargin",  "FooterMargin",    "PageCount",       "BtnOptions",   "Title",
      "Cursor",        "FormLeft",        "FormTop",         "FormWidth",    "FormHeight",
      "FormIconBar",   "FormBorderIcons", "FormBorderStyle", "FormPosition", "FormCanMove",
      "FormCanResize", "FormWindowState", "FormStatusBar",   "PaperColor",   "ViewClip",
      "PrintOffsetX",  "PrintOffsetY",    "ZoomType",        "InversePrint", "DesignPaperValue",
      "PrinterData"};
  EXPECT_EQ(PropertyNames(TextForm(prev)), expected);
}

// The change is a plain function pointer, so its lambda cannot capture anything. The name becomes
// the test's suffix and must be unique and made of letters, digits or underscores.
struct ValueCase {
  const char* name;
  void (*change)(TqvPrev&);
  const char* line;  // how the stream shows the changed property
};

class PropertyValueTest : public EngineTest, public testing::WithParamInterface<ValueCase> {};

// The value is written as the line shows and read back through the setter:
// writing the read component gives the same text again.
TEST_P(PropertyValueTest, IsWrittenByNameAndReadBack) {
  TqvPrev* prev = NewPrev();
  prev->SetName("qvPrev1");
  GetParam().change(*prev);
  const std::string text = TextForm(prev);
  EXPECT_TRUE(HasLine(text, GetParam().line)) << text;
  // Text and stream are both taken before Free, because prev dangles afterwards. The stream
  // carries the name qvPrev1, and freeing the original first keeps two components from holding
  // that name at once.
  const Bytes stream = WriteStream(prev);
  prev->Free();
  TqvPrev* copy = NewPrev();
  ReadStream(stream, copy);
  // Compares all property lines, not just the changed one, so a setter that disturbs another
  // property while reading also fails.
  EXPECT_EQ(PropertyLines(TextForm(copy)), PropertyLines(text));
}

// Cases with an empty lambda check the value a new component already has. A colour without a name
// appears in decimal: 0x123456 is 1193046. DesignPosition packs two numbers into one, 6 in the
// high word and 16 in the low word, and the low word comes out as Left.
INSTANTIATE_TEST_SUITE_P(
    Values, PropertyValueTest,
    testing::Values(
        ValueCase{"ReferenceToDefault", [](TqvPrev&) {}, "qvSetPrinter = Default"},
        ValueCase{"Cursor", [](TqvPrev&) {}, "Cursor = crHourGlass"},
        ValueCase{"CursorByNumber", [](TqvPrev& p) { p.SetCursor(-30); }, "Cursor = -30"},
        ValueCase{"PaperColor", [](TqvPrev&) {}, "PaperColor = clWhite"},
        ValueCase{"PlainColor", [](TqvPrev& p) { p.SetPaperColor(0x123456); },
                  "PaperColor = 1193046"},
        ValueCase{"FormColor", [](TqvPrev& p) { p.SetFormColor(clInfoBk); },
                  "FormColor = clInfoBk"},
        ValueCase{"ImageDrag", [](TqvPrev& p) { p.SetImageDrag(false); }, "ImageDrag = False"},
        ValueCase{"ImageShade", [](TqvPrev& p) { p.SetImageShade(false); }, "ImageShade = False"},
        ValueCase{"ExtendedView", [](TqvPrev& p) { p.SetExtendedView(true); },
                  "ExtendedView = True"},
        ValueCase{"BtnOptions",
                  [](TqvPrev& p) {
                    // The expected line lists these three buttons and no others, so the setter
                    // must replace the whole set rather than add to it.
                    p.SetBtnOptions({boPrinterSetBtn, boHelpBtn, boCloseBtn});
                  },
                  "BtnOptions = [boPrinterSetBtn, boHelpBtn, boCloseBtn]"},
        ValueCase{"FormBorderIcons", [](TqvPrev& p) { p.SetFormBorderIcons({biHelp}); },
                  "FormBorderIcons = [biHelp]"},
        ValueCase{"FormBorderStyle", [](TqvPrev& p) { p.SetFormBorderStyle(bsToolWindow); },
                  "FormBorderStyle = bsToolWindow"},
        ValueCase{"FormPosition", [](TqvPrev& p) { p.SetFormPosition(poMainFormCenter); },
                  "FormPosition = poMainFormCenter"},
        ValueCase{"FormWindowState", [](TqvPrev& p) { p.SetFormWindowState(fwFullScreen); },
                  "FormWindowState = fwFullScreen"},
        ValueCase{"ZoomType", [](TqvPrev& p) { p.SetZoomType(ztPageWidth); },
                  "ZoomType = ztPageWidth"},
        ValueCase{"Margin", [](TqvPrev& p) { p.SetFooterMargin(-200); }, "FooterMargin = -200"},
        ValueCase{"PageCount", [](TqvPrev& p) { p.SetPageCount(4); }, "PageCount = 4"},
        ValueCase{"InversePrint", [](TqvPrev& p) { p.SetInversePrint(true); },
                  "InversePrint = True"},
        ValueCase{"Title", [](TqvPrev& p) { p.SetTitle("Job"); }, "Title = 'Job'"},
        ValueCase{"FormName", [](TqvPrev& p) { p.SetFormName("Viewer"); }, "FormName = 'Viewer'"},
        ValueCase{"StatusBarText", [](TqvPrev& p) { p.SetStatusBarText("Ready"); },
                  "StatusBarText = 'Ready'"},
        ValueCase{"DesignPosition", [](TqvPrev& p) { p.SetDesignInfo((6 << 16) | 16); },
                  "Left = 16"}),
    [](const testing::TestParamInfo<ValueCase>& info) { return info.param.name; });

TEST_F(PropertiesTest, TqvPrevIsCreatedByClassName) {
  TqvPrev* prev = NewPrev();
  prev->SetName("qvPrev1");
  prev->SetTitle("Made by name");
  // With no component passed in, the reader has to create one from the class name in the stream;
  // TOwned then frees it at the end of the test.
  TOwned<TComponent> created(ReadStream(WriteStream(prev), nullptr));
  auto* copy = dynamic_cast<TqvPrev*>(created.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Title(), "Made by name");
  // The stored reference "Default" must resolve to the copy's own settings component, not to the
  // one of prev, which is still alive.
  EXPECT_EQ(copy->qvSetPrinter(), copy->DefaultSetPrinter());
}
