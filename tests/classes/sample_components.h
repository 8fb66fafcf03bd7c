// Small registered classes that use every kind of published property, for
// the stream tests: a form-like root with a published field and methods, a
// widget with a nested font, a collection of panels, a reference, events and
// defined properties, and a holder of a nested component stream.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/classes/collection.h"
#include "platform/classes/component.h"
#include "platform/classes/events.h"

class TReader;
class TWriter;
class TStream;

// What Loaded saw, in call order, for the tests of the loading sequence.
struct LoadedRecord {
  std::string name;
  bool stillLoading;
  bool stillReading;
  std::string buddyName;  // the resolved reference at that time
};
std::vector<LoadedRecord>& LoadedLog();

enum TSampleMode { smOne, smTwo, smThree };
enum TSampleOption { soBold, soItalic, soUnderline };

inline constexpr int32_t kSampleRed = 0x0000FF;
inline constexpr int32_t kSampleFace = int32_t(0x8000000F);

class TSampleFont : public TPersistent {
 public:
  ZELKOVA_CLASS_NAME(TSampleFont)
  std::string Name = "Sans";
  int Height = -12;
  uint8_t Style = 0;
};

class TSamplePanel : public TCollectionItem {
 public:
  ZELKOVA_CLASS_NAME(TSamplePanel)
  using TCollectionItem::TCollectionItem;
  int Width = 50;
  std::string Text;
};

class TSampleWidget : public TComponent {
 public:
  ZELKOVA_CLASS_NAME(TSampleWidget)
  explicit TSampleWidget(TComponent* owner);

  int Count() const { return count_; }
  void SetCount(int value);
  bool Flag = true;
  TSampleMode Mode = smOne;
  uint16_t Options = 0;
  std::string Caption;
  double Ratio = 0;
  int32_t Color = kSampleFace;
  TSampleFont* Font() { return &font_; }
  TCollection* Panels() { return &panels_; }
  TSampleWidget* Buddy() const { return buddy_; }
  void SetBuddy(TSampleWidget* buddy) { buddy_ = buddy; }
  TNotifyEvent OnChange;
  TEvent<TObject*, int> OnPage;

  // Defined properties: "Payload" (binary) and "Extra" (a list of a string
  // and an integer), written only when Payload is not empty.
  std::vector<uint8_t> Payload;
  std::string ExtraText;
  int ExtraNumber = 0;

  // States seen by SetCount while it ran.
  bool countSetWhileReading = false;
  bool countSetWhileLoading = false;

  void DefineProperties(TFiler& filer) override;
  void Loaded() override;

 private:
  void ReadPayload(TStream& stream);
  void WritePayload(TStream& stream);
  void ReadExtra(TReader& reader);
  void WriteExtra(TWriter& writer);

  int count_ = 0;
  TSampleFont font_;
  TCollection panels_{TCollection::Of<TSamplePanel>()};
  TSampleWidget* buddy_ = nullptr;
};

class TSampleForm : public TComponent {
 public:
  ZELKOVA_CLASS_NAME(TSampleForm)
  using TComponent::TComponent;

  TSampleWidget* Widget1 = nullptr;
  std::vector<std::string> calls;
  void WidgetChange(TObject*) { calls.push_back("WidgetChange"); }
  void WidgetPage(TObject*, int page) { calls.push_back("WidgetPage " + std::to_string(page)); }
  void Loaded() override;
};

// A component whose binary defined property "Inner" holds a component stream
// of its own, which a reader of its own reads into a new component (as the
// preview component keeps its printer settings). It is never written.
class TSampleHolder : public TComponent {
 public:
  ZELKOVA_CLASS_NAME(TSampleHolder)
  using TComponent::TComponent;

  TOwned<TComponent> Inner;

  void DefineProperties(TFiler& filer) override;
};
