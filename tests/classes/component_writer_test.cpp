/*
 * Compares what the writer produces with hand-written bytes, or with the text form where only the
 * presence of a property matters. The exact comparisons depend on the sample classes' property
 * order and defaults, so a change there has to be repeated here. Hex() builds the expected bytes,
 * and ToHex() turns both sides into text so that a mismatch can be read.
 */
#include <gtest/gtest.h>

#include "platform/classes/writer.h"
#include "tests/classes/sample_components.h"
#include "tests/classes/stream_bytes.h"

namespace {

// Mode, the font's name and height, and Panels are written even though the test leaves them alone;
// Count and Flag, also untouched, are absent. F4 is -12 as a signed byte.
TEST(ComponentWriter, WritesOnlyWhatDiffersFromTheDefaults) {
  TOwned<TSampleWidget> widget(new TSampleWidget(nullptr));
  widget->SetName("W");
  EXPECT_EQ(ToHex(ComponentBytes(widget.get())),
            ToHex(Hex("'TPF0' 0D 'TSampleWidget' 01 'W' "
                      "04 'Mode' 07 05 'smOne' "
                      "09 'Font.Name' 06 04 'Sans' 0B 'Font.Height' 02 F4 "
                      "06 'Panels' 0E 00 "
                      "00 00")));
}

// Numbers go low byte first: 2969 is 0B99 in hexadecimal and becomes 99 0B, and -200 becomes 38
// FF. The caption's length of 2 counts UTF-16 units, so four bytes follow. Style 2 has just bit 1
// set and is written as the name fsItalic, with an empty name ending the set. The two zeros after
// Width end the panel and the collection. The last three end the widget's properties, its children
// and the form's children.
TEST(ComponentWriter, WritesEveryKindOfValueInDeclarationOrder) {
  TOwned<TSampleForm> form(new TSampleForm(nullptr));
  form->SetName("F");
  auto* widget = new TSampleWidget(form.get());
  widget->SetName("W");
  widget->Tag = 7;
  widget->SetCount(2969);
  widget->Flag = false;
  widget->Mode = smThree;
  widget->Options = 1 << soBold | 1 << soUnderline;
  widget->Caption = "自動";
  widget->Ratio = 1.0;
  widget->Color = kSampleRed;
  widget->Font()->Style = 2;
  static_cast<TSamplePanel*>(widget->Panels()->Add())->Width = 300;
  widget->SetBuddy(widget);
  widget->OnChange = TNotifyEvent(form.get(), &TSampleForm::WidgetChange, "WidgetChange");
  widget->SetDesignInfo(16 | 6 << 16);
  widget->Payload = {0xAB, 0xCD};
  widget->ExtraText = "x";
  widget->ExtraNumber = -200;
  EXPECT_EQ(ToHex(ComponentBytes(form.get())),
            ToHex(Hex("'TPF0' 0B 'TSampleForm' 01 'F' 00 "
                      "0D 'TSampleWidget' 01 'W' "
                      "03 'Tag' 02 07 "
                      "05 'Count' 03 99 0B "
                      "04 'Flag' 08 "
                      "04 'Mode' 07 07 'smThree' "
                      "07 'Options' 0B 06 'soBold' 0B 'soUnderline' 00 "
                      "07 'Caption' 12 02 00 00 00 EA 81 D5 52 "
                      "05 'Ratio' 05 00 00 00 00 00 00 00 80 FF 3F "
                      "05 'Color' 07 05 'clRed' "
                      "09 'Font.Name' 06 04 'Sans' 0B 'Font.Height' 02 F4 "
                      "0A 'Font.Style' 0B 08 'fsItalic' 00 "
                      "06 'Panels' 0E 01 05 'Width' 03 2C 01 00 00 "
                      "05 'Buddy' 07 01 'W' "
                      "08 'OnChange' 07 0C 'WidgetChange' "
                      "04 'Left' 02 10 03 'Top' 02 06 "
                      "07 'Payload' 0A 02 00 00 00 AB CD "
                      "05 'Extra' 01 06 01 'x' 03 38 FF 00 "
                      "00 00 00")));
}

// The path leaves out the root's own name: inner is found through its owner outer, giving
// qvPrev1.Default without Form1.
TEST(ComponentWriter, ReferencesAreNamePathsFromTheRoot) {
  TOwned<TSampleForm> form(new TSampleForm(nullptr));
  form->SetName("Form1");
  auto* outer = new TSampleWidget(form.get());
  outer->SetName("qvPrev1");
  auto* inner = new TSampleWidget(outer);
  inner->SetName("Default");
  outer->SetBuddy(inner);
  const std::string text = BinaryToText(ComponentBytes(form.get()));
  EXPECT_NE(text.find("Buddy = qvPrev1.Default\n"), std::string::npos) << text;
  // Only the root's own components are its children in the stream.
  EXPECT_EQ(text.find("object Default"), std::string::npos) << text;
}

// The buddy and the OnChange handler belong to another form, and OnPage holds a lambda with
// neither an object nor a method name. A reader could not find any of them from this root, so the
// properties are omitted without an error.
TEST(ComponentWriter, LeavesOutEventsAndReferencesItCannotName) {
  TOwned<TSampleForm> form(new TSampleForm(nullptr));
  form->SetName("F");
  TOwned<TSampleForm> other(new TSampleForm(nullptr));
  other->SetName("Other");
  auto* widget = new TSampleWidget(form.get());
  widget->SetName("W");
  auto* stranger = new TSampleWidget(other.get());
  stranger->SetName("Stranger");
  widget->SetBuddy(stranger);
  widget->OnChange = TNotifyEvent(other.get(), &TSampleForm::WidgetChange, "WidgetChange");
  widget->OnPage = TEvent<TObject*, int>(nullptr, [](TObject*, int) {});
  const std::string text = BinaryToText(ComponentBytes(form.get()));
  EXPECT_EQ(text.find("Buddy"), std::string::npos) << text;
  EXPECT_EQ(text.find("OnChange"), std::string::npos) << text;
  EXPECT_EQ(text.find("OnPage"), std::string::npos) << text;
}

}  // namespace
