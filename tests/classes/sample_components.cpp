/*
 * Registers the sample classes with the streaming system and implements the hooks that streaming
 * calls on them. Registration happens while the program starts, through constants whose
 * initializers do the work, so linking this file in is what makes the classes known by name.
 * During a read, published setters and the defined-property readers run first and Loaded comes
 * later; SetCount and Loaded record the component state they meet, for tests to inspect.
 */
#include "tests/classes/sample_components.h"

#include "platform/classes/published_properties.h"
#include "platform/classes/reader.h"
#include "platform/classes/writer.h"

// One log serves the whole process and entries pile up, so a test that counts them has to clear
// the log first. The static inside the function is built on the first call, whatever the order of
// initialization between files.
std::vector<LoadedRecord>& LoadedLog() {
  static std::vector<LoadedRecord> log;
  return log;
}

namespace {

[[maybe_unused]] const auto kFont =
    PublishedProperties<TSampleFont>("TSampleFont", "TPersistent")
        .String("Name", &TSampleFont::Name, &TSampleFont::Name)
        .Integer("Height", &TSampleFont::Height, &TSampleFont::Height, noDefault)
        .Set("Style", &TSampleFont::Style, &TSampleFont::Style, {"fsBold", "fsItalic"}, 0);

[[maybe_unused]] const auto kPanel =
    PublishedProperties<TSamplePanel>("TSamplePanel", "TCollectionItem")
        .Integer("Width", &TSamplePanel::Width, &TSamplePanel::Width, 50)
        .String("Text", &TSamplePanel::Text, &TSamplePanel::Text);

// The defaults repeat the initial values of the members: Count 0, Flag true, Options 0, Color
// kSampleFace. The two must change together, since a property left out of a stream as default
// keeps whatever the constructor gave it.
[[maybe_unused]] const auto kWidget =
    PublishedProperties<TSampleWidget>("TSampleWidget", "TComponent")
        .Integer("Count", &TSampleWidget::Count, &TSampleWidget::SetCount, 0)
        .Boolean("Flag", &TSampleWidget::Flag, &TSampleWidget::Flag, true)
        .Enumeration("Mode", &TSampleWidget::Mode, &TSampleWidget::Mode,
                     {"smOne", "smTwo", "smThree"}, noDefault)
        .Set("Options", &TSampleWidget::Options, &TSampleWidget::Options,
             {"soBold", "soItalic", "soUnderline"}, 0)
        .String("Caption", &TSampleWidget::Caption, &TSampleWidget::Caption)
        .Float("Ratio", &TSampleWidget::Ratio, &TSampleWidget::Ratio)
        .Integer("Color", &TSampleWidget::Color, &TSampleWidget::Color, kSampleFace)
        .Idents({{kSampleRed, "clRed"}, {kSampleFace, "clBtnFace"}})
        .Class("Font", &TSampleWidget::Font)
        .Collection("Panels", &TSampleWidget::Panels)
        .Component("Buddy", &TSampleWidget::Buddy, &TSampleWidget::SetBuddy)
        .Event("OnChange", &TSampleWidget::OnChange)
        .Event("OnPage", &TSampleWidget::OnPage);

// There is nothing to publish, but the class still needs registering to be found by name; its
// content comes through DefineProperties.
[[maybe_unused]] const auto kHolder =
    PublishedProperties<TSampleHolder>("TSampleHolder", "TComponent");

// Field lets a child named Widget1 be stored in the member, and the Method entries let event
// properties in a stream find their handlers by name.
[[maybe_unused]] const auto kForm = PublishedProperties<TSampleForm>("TSampleForm", "TComponent")
                                        .Field("Widget1", &TSampleForm::Widget1)
                                        .Method("WidgetChange", &TSampleForm::WidgetChange)
                                        .Method("WidgetPage", &TSampleForm::WidgetPage);

}  // namespace

TSampleWidget::TSampleWidget(TComponent* owner) : TComponent(owner) {}

// Count goes through a setter so that the state during the assignment can be observed. Both flags
// describe the latest call only.
void TSampleWidget::SetCount(int value) {
  count_ = value;
  countSetWhileReading = ComponentState().Contains(csReading);
  countSetWhileLoading = ComponentState().Contains(csLoading);
}

void TSampleWidget::DefineProperties(TFiler& filer) {
  TComponent::DefineProperties(filer);
  // The same call serves reading and writing; the last argument matters for writing, where it says
  // whether there is anything to store.
  filer.DefineBinaryProperty("Payload", this, &TSampleWidget::ReadPayload,
                             &TSampleWidget::WritePayload, !Payload.empty());
  filer.DefineProperty("Extra", this, &TSampleWidget::ReadExtra, &TSampleWidget::WriteExtra,
                       !Payload.empty());
}

void TSampleWidget::ReadPayload(TStream& stream) {
  // The size of the stream is taken as the length, so the stream must hold the payload alone, with
  // the position at its start.
  Payload.assign(size_t(stream.Size()), 0);
  stream.ReadBuffer(Payload.data(), stream.Size());
}

void TSampleWidget::WritePayload(TStream& stream) {
  stream.WriteBuffer(Payload.data(), int64_t(Payload.size()));
}

// Must take the items in the order WriteExtra puts them, string before integer, between the same
// list marks.
void TSampleWidget::ReadExtra(TReader& reader) {
  reader.ReadListBegin();
  ExtraText = reader.ReadString();
  ExtraNumber = reader.ReadInteger();
  reader.ReadListEnd();
}

void TSampleWidget::WriteExtra(TWriter& writer) {
  writer.WriteListBegin();
  writer.WriteString(ExtraText);
  writer.WriteInteger(ExtraNumber);
  writer.WriteListEnd();
}

void TSampleWidget::Loaded() {
  // Recorded before the inherited Loaded runs, because that call ends the loading state and the
  // log should show what the component met on entry. An unset buddy gives an empty name.
  LoadedLog().push_back({Name(), ComponentState().Contains(csLoading),
                         ComponentState().Contains(csReading), buddy_ ? buddy_->Name() : ""});
  TComponent::Loaded();
}

void TSampleForm::Loaded() {
  LoadedLog().push_back(
      {Name(), ComponentState().Contains(csLoading), ComponentState().Contains(csReading), ""});
  TComponent::Loaded();
}

void TSampleHolder::DefineProperties(TFiler& filer) {
  TComponent::DefineProperties(filer);
  // A separate reader works on the nested stream, and the component it creates outlives it in
  // Inner, replacing any earlier one. The null writer goes with the false flag: there is nothing
  // to write.
  filer.DefineBinaryProperty(
      "Inner", [this](TStream& stream) { Inner.reset(TReader(stream).ReadRootComponent(nullptr)); },
      nullptr, false);
}
