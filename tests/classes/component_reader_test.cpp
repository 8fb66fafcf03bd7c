/*
 * Checks that components written in the binary TPF0 format are read back whole, and that damaged
 * or excessive input ends in a read error. The fixture builds a form and keeps its bytes, which
 * the tests read into a fresh tree, read into an existing form, or cut short. Malformed input is
 * spelled out in hexadecimal, turned into bytes by Hex() and matched against part of the error
 * message. The later groups cover what a single read may spend on nesting, inner streams and
 * component creation. LoadedLog() is shared between tests, so it is emptied before a test relies
 * on it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "platform/classes/class_registry.h"
#include "platform/classes/exceptions.h"
#include "platform/classes/reader.h"
#include "tests/classes/sample_components.h"
#include "tests/classes/stream_bytes.h"

namespace {

// A form with two widgets, the first referring forward to the second, and
// every kind of property set away from its default.
class ComponentReader : public testing::Test {
 protected:
  // The numbers need different widths in the stream: -106 fits in one signed byte, -200 needs two
  // and 70000 needs four. Widget2's colour has a name to be written by, while 12345 is used as a
  // plain number.
  void SetUp() override {
    LoadedLog().clear();
    form_.reset(new TSampleForm(nullptr));
    form_->SetName("Form1");
    auto* first = new TSampleWidget(form_.get());
    first->SetName("Widget1");
    auto* second = new TSampleWidget(form_.get());
    second->SetName("Widget2");
    first->SetBuddy(second);
    first->SetCount(-200);
    first->Flag = false;
    first->Mode = smTwo;
    first->Options = 1 << soItalic;
    first->Caption = "Canon 自動";
    first->Ratio = 0.1;
    first->Color = 12345;
    first->Font()->Name = "ＭＳ Ｐゴシック";
    first->Font()->Height = -106;
    auto* panel = static_cast<TSamplePanel*>(first->Panels()->Add());
    panel->Width = 300;
    panel->Text = "page";
    first->Panels()->Add();
    first->OnChange = TNotifyEvent(form_.get(), &TSampleForm::WidgetChange, "WidgetChange");
    first->OnPage = TEvent<TObject*, int>(form_.get(), &TSampleForm::WidgetPage, "WidgetPage");
    // The low 16 bits hold the left position and the next 16 the top, so this means 16 across and
    // 6 down.
    first->SetDesignInfo(16 | 6 << 16);
    first->Payload = {1, 2, 3};
    first->ExtraText = "extra";
    first->ExtraNumber = 70000;
    second->Color = kSampleRed;
    bytes_ = ComponentBytes(form_.get());
  }

  // Passing nullptr makes the reader create the root from the class named in the stream. The
  // caller owns the result, which outlives the local stream.
  TOwned<TComponent> Read(const Bytes& bytes) {
    TMemoryStream stream(bytes);
    return TOwned<TComponent>(stream.ReadComponent(nullptr));
  }

  TOwned<TSampleForm> form_;
  Bytes bytes_;
};

TEST_F(ComponentReader, ReadsBackEveryKindOfProperty) {
  TOwned<TComponent> root = Read(bytes_);
  auto* form = dynamic_cast<TSampleForm*>(root.get());
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Name(), "Form1");
  ASSERT_NE(form->Widget1, nullptr) << "published field not set";
  TSampleWidget& w = *form->Widget1;
  EXPECT_EQ(w.Count(), -200);
  EXPECT_FALSE(w.Flag);
  EXPECT_EQ(w.Mode, smTwo);
  EXPECT_EQ(w.Options, 1 << soItalic);
  EXPECT_EQ(w.Caption, "Canon 自動");
  // Exact equality is right here: the stream holds an 80-bit extended value, which can represent
  // every double without rounding.
  EXPECT_EQ(w.Ratio, 0.1);
  EXPECT_EQ(w.Color, 12345);
  EXPECT_EQ(w.Font()->Name, "ＭＳ Ｐゴシック");
  EXPECT_EQ(w.Font()->Height, -106);
  ASSERT_EQ(w.Panels()->Count(), 2);
  EXPECT_EQ(static_cast<TSamplePanel*>(w.Panels()->Items(0))->Width, 300);
  EXPECT_EQ(static_cast<TSamplePanel*>(w.Panels()->Items(0))->Text, "page");
  // The second panel was added and left alone, so it must come back with the default width of 50.
  EXPECT_EQ(static_cast<TSamplePanel*>(w.Panels()->Items(1))->Width, 50);
  ASSERT_NE(w.Buddy(), nullptr);
  EXPECT_EQ(w.Buddy(), form->FindComponent("Widget2"));
  EXPECT_EQ(w.Buddy()->Color, kSampleRed);
  EXPECT_EQ(w.DesignInfo(), 16 | 6 << 16);
  EXPECT_EQ(w.Payload, (Bytes{1, 2, 3}));
  EXPECT_EQ(w.ExtraText, "extra");
  EXPECT_EQ(w.ExtraNumber, 70000);
  // The stream holds just the handler names, so calling the events shows that they were bound to
  // real methods of the new form. Each handler logs into the calls of the form it runs on, and
  // Data() must be that form rather than form_.
  w.OnChange(&w);
  w.OnPage(&w, 3);
  EXPECT_EQ(form->calls, (std::vector<std::string>{"WidgetChange", "WidgetPage 3"}));
  EXPECT_EQ(w.OnPage.Data(), form);
  // Equal bytes also cover properties that no check above names.
  EXPECT_EQ(ComponentBytes(form), bytes_) << "a second write differs";
}

// A log entry captures a component's state at the moment its Loaded ran. By then csReading is gone
// while csLoading is still set, and Widget1 already knows its buddy, although Widget2 comes later
// in the stream. Loaded may therefore use references. Once the read returns, neither flag is left.
TEST_F(ComponentReader, LoadedRunsOnceForEachAfterReferencesAreResolved) {
  TOwned<TComponent> root = Read(bytes_);
  ASSERT_EQ(LoadedLog().size(), 3u);
  const char* order[] = {"Form1", "Widget1", "Widget2"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(LoadedLog()[i].name, order[i]);
    EXPECT_TRUE(LoadedLog()[i].stillLoading);
    EXPECT_FALSE(LoadedLog()[i].stillReading);
  }
  EXPECT_EQ(LoadedLog()[1].buddyName, "Widget2");
  auto* widget = static_cast<TSampleForm*>(root.get())->Widget1;
  // These two were noted when Count was assigned: both flags were on at that point, unlike in
  // Loaded, where only csLoading remains.
  EXPECT_TRUE(widget->countSetWhileReading);
  EXPECT_TRUE(widget->countSetWhileLoading);
  EXPECT_TRUE(widget->ComponentState().Empty());
  EXPECT_TRUE(root->ComponentState().Empty());
}

// Entries are matched by name with what the root already owns. Widget1 is filled in place and
// keeps its address, while Widget2 has no match and is created, which gives the count of 2. The
// unnamed root takes its name from the stream.
TEST_F(ComponentReader, ReadsIntoAnExistingRootAndItsExistingComponents) {
  TOwned<TSampleForm> target(new TSampleForm(nullptr));
  auto* existing = new TSampleWidget(target.get());
  existing->SetName("Widget1");
  TMemoryStream stream(bytes_);
  EXPECT_EQ(stream.ReadComponent(target.get()), target.get());
  EXPECT_EQ(target->Name(), "Form1");
  EXPECT_EQ(target->ComponentCount(), 2);
  EXPECT_EQ(target->Widget1, existing);
  EXPECT_EQ(existing->Count(), -200);
}

// One malformed stream and a piece of the message it must raise. The name becomes the test's
// suffix, so gtest needs it unique and made of letters, digits or underscores.
struct BadStream {
  const char* name;
  std::string bytes;  // hexadecimal, see Hex()
  const char* message;
};

// Declared lengths are checked against what the stream still holds: FF FF FF FF has to count as
// 4294967295, not as -1, and a string length of 16 is refused because only 5 bytes follow it.
class BadComponentStream : public testing::TestWithParam<BadStream> {};

// A widget entry W whose properties are the given bytes.
std::string Widget(const std::string& properties) {
  // The signature takes 4 bytes, the class name 1 + 13 and the component name 1 + 1, so the first
  // property starts at offset 20, which the expected messages rely on. The two closing zeros end
  // the property list and the child list.
  return "'TPF0' 0D 'TSampleWidget' 01 'W' " + properties + " 00 00";
}

// The message need only contain the expected part, so a case may leave out the component path or
// the offset. TOwned frees the tree should a read succeed against expectation.
TEST_P(BadComponentStream, RaisesAClearReadError) {
  const BadStream& c = GetParam();
  TMemoryStream stream(Hex(c.bytes));
  try {
    TOwned<TComponent> root(stream.ReadComponent(nullptr));
    FAIL() << "no error";
  } catch (const EFilerError& e) {
    EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.Message();
  }
}

// Offsets count from the signature's first byte to the item refused. In WrongTag the property
// starts at 20 and its name takes 6 bytes, so the value's tag is at 26. In ChildNamesItsParent the
// form's part takes 4 + 12 + 2 + 1 = 19 bytes and the first P1 takes 14 + 3 + 1 = 18, so the
// second P1 starts at 37. In UnterminatedCollection the two zeros from Widget() end the item and
// the collection, leaving none for the widget. UnterminatedList is written out in full because
// those zeros would end its list.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadComponentStream,
    testing::Values(
        BadStream{"UnknownClass", "'TPF0' 07 'TNoSuch' 00 00 00",
                  "Class TNoSuch not found at offset 4"},
        BadStream{"UnknownProperty", Widget("05 'Bogus' 02 01"),
                  "Error reading W.Bogus: Property Bogus does not exist at offset 20"},
        BadStream{"UnknownNestedProperty", Widget("08 'Font.Bad' 02 01"),
                  "Property Bad does not exist"},
        BadStream{"NotAClass", Widget("0A 'Count.Name' 02 01"), "Property Count does not exist"},
        BadStream{"WrongTag", Widget("05 'Count' 06 01 'x'"),
                  "An integer expected, but found vaString at offset 26"},
        BadStream{"UnknownEnumValue", Widget("04 'Mode' 07 06 'smFour'"),
                  "Invalid property value smFour"},
        BadStream{"UnknownSetMember", Widget("07 'Options' 0B 04 'soXX' 00"),
                  "Invalid property value soXX"},
        BadStream{"UnknownIdent", Widget("05 'Color' 07 06 'clNone'"),
                  "Invalid property value clNone"},
        BadStream{"UnresolvedReference", Widget("05 'Buddy' 07 06 'Nobody'"),
                  "unresolved reference to Nobody"},
        BadStream{"MethodNotFound", Widget("08 'OnChange' 07 04 'Gone'"),
                  "Method Gone not found in TSampleWidget"},
        BadStream{"StringPastTheEnd", Widget("07 'Caption' 0C 10 00 00 00 'abc'"),
                  "Length 16 runs past the end of the stream"},
        BadStream{"FourGigabyteBinary", Widget("07 'Payload' 0A FF FF FF FF 00"),
                  "Length 4294967295 runs past the end of the stream"},
        BadStream{"UnterminatedList",
                  "'TPF0' 0D 'TSampleWidget' 01 'W' 07 'Payload' 0A 01 00 00 "
                  "00 01 05 'Extra' 01 06 01 'x' 02 01",
                  "Unexpected end of the stream"},
        BadStream{"UnterminatedCollection", Widget("06 'Panels' 0E 01 05 'Width' 02 01"),
                  "Unexpected end of the stream"},
        BadStream{"BadClassName", "'TPF0' 04 '1abc' 00 00 00", "Invalid class name \"1abc\""},
        BadStream{"BadComponentName", "'TPF0' 0D 'TSampleWidget' 03 'a b' 00 00",
                  "Invalid component name \"a b\""},
        BadStream{"BadPropertyName", Widget("03 'x y' 02 01"), "Invalid property name \"x y\""},
        BadStream{"UnknownFlags", "'TPF0' F8 0D 'TSampleWidget' 00 00 00",
                  "Unknown component flags"},
        BadStream{"ChildNamesItsParent",
                  "'TPF0' 0B 'TSampleForm' 01 'F' 00 0D 'TSampleWidget' 02 'P1' 00 "
                  "0D 'TSampleWidget' 02 'P1' 00 00 00 00 00",
                  "Component P1 would become its own parent or ancestor at offset 37"},
        BadStream{"ChildNamesAnAncestor",
                  "'TPF0' 0B 'TSampleForm' 01 'F' 00 0D 'TSampleWidget' 02 'P1' 00 "
                  "0D 'TSampleWidget' 02 'P2' 00 0D 'TSampleWidget' 02 'P1' 00 00 00 00 00 00",
                  "Component P1 would become its own parent or ancestor at offset 55"},
        BadStream{"NoSignature", "'TPF1' 00", "signature \"TPF0\" is missing"}),
    [](const testing::TestParamInfo<BadStream>& info) { return std::string(info.param.name); });

// WidgetPage exists on the form, so looking it up by name succeeds, but it takes an extra int that
// OnChange does not pass. The reader therefore has to compare parameter types as well as names
// before it binds a handler.
TEST(BadComponentStreamEvent, MethodOfOtherParametersIsRefused) {
  TMemoryStream stream(
      Hex("'TPF0' 0B 'TSampleForm' 01 'F' 00 0D 'TSampleWidget' 01 'W' 08 'OnChange' 07 0A "
          "'WidgetPage' 00 00 00"));
  EXPECT_THROW(TOwned<TComponent>(stream.ReadComponent(nullptr)), EReadError);
}

// Tries each proper prefix, from the empty stream to one byte short. Reading into a target that
// the test owns lets it inspect what the failed read left behind: neither the target nor the
// components it has gained may keep a state flag.
TEST_F(ComponentReader, EveryTruncationIsAReadErrorThatLeavesNoComponentLoading) {
  for (size_t length = 0; length < bytes_.size(); ++length) {
    TOwned<TSampleForm> target(new TSampleForm(nullptr));
    LoadedLog().clear();
    TMemoryStream stream(Bytes(bytes_.begin(), bytes_.begin() + long(length)));
    EXPECT_THROW(stream.ReadComponent(target.get()), EReadError) << "length " << length;
    EXPECT_TRUE(LoadedLog().empty()) << "Loaded ran after a failed read, length " << length;
    EXPECT_TRUE(target->ComponentState().Empty()) << "length " << length;
    for (int i = 0; i < target->ComponentCount(); ++i)
      EXPECT_TRUE(target->Components(i)->ComponentState().Empty()) << "length " << length;
  }
}

// Ending the child lists of 200 widgets and the form takes 201 zeros. With 202 the input does not
// run out early, so the depth limit has to be what stops the read.
TEST(BadComponentStreamNesting, AbsurdNestingIsRefused) {
  std::string text = "'TPF0' 0B 'TSampleForm' 01 'F' 00";
  for (int i = 0; i < 200; ++i) text += " 0D 'TSampleWidget' 00 00";
  for (int i = 0; i < 202; ++i) text += " 00";
  TMemoryStream stream(Hex(text));
  try {
    TOwned<TComponent> root(stream.ReadComponent(nullptr));
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_NE(e.Message().find("nested too deeply"), std::string::npos) << e.Message();
  }
}

// A TSampleForm stream whose entry holds a chain of depth widgets, each inside
// the one before; with inner bytes the innermost entry also holds a
// TSampleHolder whose "Inner" stream they are.
Bytes FormStream(int depth, const Bytes& inner = {}) {
  // The first zero is an empty component name and the second ends the form's properties. Its child
  // list stays open for the entries appended below.
  Bytes bytes = Hex("'TPF0' 0B 'TSampleForm' 00 00");
  const auto append = [&](const Bytes& part) {
    bytes.insert(bytes.end(), part.begin(), part.end());
  };
  for (int i = 0; i < depth; ++i) append(Hex("0D 'TSampleWidget' 00 00"));
  if (!inner.empty()) {
    const uint32_t n = uint32_t(inner.size());
    append(Hex("0D 'TSampleHolder' 00 05 'Inner' 0A"));
    // A binary value's length is four bytes, lowest first: 300 would be 2C 01 00 00.
    append({uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)});
    append(inner);
    append(Hex("00 00"));
  }
  // One zero ends the child list of each widget in the chain, and one more ends the form's. With
  // depth 0 just the form's is left.
  append(Bytes(size_t(depth) + 1, 0x00));
  return bytes;
}

struct NestedCase {
  const char* name;
  Bytes stream;
  const char* error;  // empty when the stream reads
};
// gtest finds this through argument-dependent lookup and prints the case name instead of the
// struct's raw bytes. It must stay in the namespace of NestedCase.
void PrintTo(const NestedCase& c, std::ostream* os) { *os << c.name; }

class NestedReaders : public testing::TestWithParam<NestedCase> {};

// A reader started inside a read spends from the same budget: its depth adds
// to the enclosing one, and streams inside streams cannot make the input be
// read over and over.
TEST_P(NestedReaders, ShareTheBudgetOfTheWholeRead) {
  TMemoryStream stream(GetParam().stream);
  const std::string error = GetParam().error;
  try {
    TOwned<TComponent> root(stream.ReadComponent(nullptr));
    EXPECT_EQ(error, "") << "no error";
  } catch (const EReadError& e) {
    // Each string contains the empty string, so the search below would pass for a case that should
    // have read without error. This check is what fails it.
    EXPECT_NE(error, "") << e.Message();
    EXPECT_NE(e.Message().find(error), std::string::npos) << e.Message();
  }
}

// Wrapping a stream with FormStream(0, ...) adds 47 bytes, so the four streams of the last case
// are 19, 66, 113 and 160 bytes long. The inner three come to 198 together, more than the 160
// around them, although each one fits inside its parent.
INSTANTIATE_TEST_SUITE_P(
    Streams, NestedReaders,
    testing::Values(NestedCase{"WithinTheDepth", FormStream(20, FormStream(20)), ""},
                    NestedCase{"DepthsAddUp", FormStream(40, FormStream(40)), "nested too deeply"},
                    NestedCase{"StreamsInsideStreams",
                               FormStream(0, FormStream(0, FormStream(0, FormStream(0)))),
                               "Nested component streams hold more than the stream around them"}),
    [](const testing::TestParamInfo<NestedCase>& info) { return std::string(info.param.name); });

// Owning and naming stay cheap with many components: such a stream once
// took minutes.
TEST(ComponentReaderMany, ReadsAStreamOfTwentyThousandComponents) {
  constexpr int kCount = 20000;
  TOwned<TComponent> form(new TComponent(nullptr));
  form->SetName("Form1");
  for (int i = 1; i <= kCount; ++i)
    NewComponent<TSampleWidget>(form.get())->SetName("Widget" + std::to_string(i));
  TMemoryStream stream(ComponentBytes(form.get()));
  TOwned<TComponent> root(stream.ReadComponent(nullptr));
  ASSERT_EQ(root->ComponentCount(), kCount);
  // A lookup that walked the list would compare about 200 million names in this loop (20000 *
  // 20001 / 2), so the test stays quick only if FindComponent does better than that.
  for (int i = 1; i <= kCount; ++i) {
    const std::string name = "Widget" + std::to_string(i);
    ASSERT_EQ(root->Components(i - 1)->Name(), name);
    ASSERT_EQ(root->FindComponent(name), root->Components(i - 1));
  }
}

// A component that costs a read half of what it may spend, and a bit more.
class TCostlyComponent : public TComponent {
 public:
  ZELKOVA_CLASS_NAME(TCostlyComponent)
  using TComponent::TComponent;
  // Halving and adding one makes two of these exceed the limit whether it is odd or even. With a
  // limit of 100 each would cost 51: one fits, and two come to 102.
  int ReadCost() const override { return int(TReader::kMaxReadCost / 2 + 1); }
};

// Registers the class during static initialization, before the tests run, because the reader
// creates components from class names it finds in the registry.
const bool kCostlyComponentRegistered = [] {
  RegisterClass("TCostlyComponent", "TComponent",
                [](TComponent* owner) -> TComponent* { return new TCostlyComponent(owner); });
  return true;
}();

struct CostCase {
  const char* name;
  int count;
  const char* error;  // empty when the stream reads
};

class ComponentReaderCost : public testing::TestWithParam<CostCase> {};

// What one read may create is bounded: the entry that goes beyond is refused.
TEST_P(ComponentReaderCost, AReadCreatesComponentsWithinItsCost) {
  ASSERT_TRUE(kCostlyComponentRegistered);
  TOwned<TComponent> form(new TComponent(nullptr));
  form->SetName("Form1");
  for (int i = 1; i <= GetParam().count; ++i)
    (new TCostlyComponent(form.get()))->SetName("Costly" + std::to_string(i));
  TMemoryStream stream(ComponentBytes(form.get()));
  const std::string error = GetParam().error;
  try {
    TOwned<TComponent> root(stream.ReadComponent(nullptr));
    EXPECT_TRUE(error.empty()) << "read, expected: " << error;
    EXPECT_EQ(root->ComponentCount(), GetParam().count);
  } catch (const EReadError& e) {
    // An empty expectation is replaced by "no error", since HasSubstr("") would match whatever
    // message arrived and hide an unexpected failure.
    EXPECT_THAT(e.Message(), testing::HasSubstr(error.empty() ? "no error" : error));
  }
}

// Offset 49 is where the second costly entry begins: 4 for the signature, 11 + 6 + 1 for the
// form's class, name and property end, then 17 + 8 + 2 for the first costly entry.
INSTANTIATE_TEST_SUITE_P(
    Streams, ComponentReaderCost,
    testing::Values(CostCase{"WithinTheCost", 1, ""},
                    CostCase{"BeyondTheCost", 2,
                             "creates more components than one read may at offset 49"}),
    [](const testing::TestParamInfo<CostCase>& info) { return std::string(info.param.name); });

}  // namespace
