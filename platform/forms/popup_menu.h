// TPopupMenu and TMenuItem: a context menu built from menu items.
//
// A menu item has a caption ("&" marks its accelerator, "-" makes a
// separator), an optional bitmap, a shortcut, enabled, visible and checked
// states, sub-items and an OnClick event. Popup shows the menu at a screen
// position as a Qt menu; when it closes, the chosen item's Click runs, then
// Popup returns.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/classes/component.h"
#include "platform/classes/events.h"
#include "platform/graphics/bitmap.h"

class QMenu;

// Key code in the low byte, modifiers in the high bits.
using TShortCut = uint16_t;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

enum TMenuAutoFlag : uint8_t { maAutomatic, maManual, maParent };

class TMenuItem : public TComponent {
 public:
  ZELKOVA_CLASS_NAME(TMenuItem)

  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption) { caption_ = caption; }
  TBitmap* Bitmap() { return &bitmap_; }
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut shortCut) { shortCut_ = shortCut; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  bool Checked() const { return checked_; }
  void SetChecked(bool checked) { checked_ = checked; }

  int Count() const { return int(items_.size()); }
  TMenuItem* Items(int index) const { return items_.at(size_t(index)); }
  // The item becomes a sub-item of this one (it keeps its owner); this one or
  // an item above it raises EInvalidOperation.
  void Add(TMenuItem* item);
  void Remove(TMenuItem* item);
  TMenuItem* Parent() const { return parent_; }
  bool IsLine() const { return caption_ == "-"; }

  // Runs OnClick when the item is enabled.
  virtual void Click();
  TNotifyEvent OnClick;

  // Adds the sub-items to a Qt menu; the item the user chooses is stored in
  // chosen.
  void FillMenu(QMenu& menu, TMenuItem*& chosen);

  // Streaming: sub-items are stored inside their item's (or menu's) entry; a
  // read item joins the item or popup menu whose entry holds it.
  bool HasParent() const override { return true; }
  void SetParentComponent(TComponent* parent) override;
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;

 private:
  std::string caption_;
  TBitmap bitmap_;
  TShortCut shortCut_ = 0;
  bool enabled_ = true;
  bool visible_ = true;
  bool checked_ = false;
  std::vector<TMenuItem*> items_;
  TMenuItem* parent_ = nullptr;
};

class TPopupMenu : public TComponent {
 public:
  ZELKOVA_CLASS_NAME(TPopupMenu)

  explicit TPopupMenu(TComponent* owner);
  ~TPopupMenu() override;

  // The root item; the menu's entries are its sub-items.
  TMenuItem* Items() { return items_.get(); }
  TMenuAutoFlag AutoHotkeys() const { return autoHotkeys_; }
  // Qt adds no accelerators of its own, so both settings show the captions
  // as they are.
  void SetAutoHotkeys(TMenuAutoFlag flag) { autoHotkeys_ = flag; }

  // Shows the menu with its top-left corner at (x, y) on the screen.
  virtual void Popup(int x, int y);
  // The menu while it is shown (for tests), else nullptr.
  QMenu* ShownMenu() const { return shown_; }

  TNotifyEvent OnPopup;

  // The menu's items are stored inside its entry.
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;

 private:
  std::unique_ptr<TMenuItem> items_;
  TMenuAutoFlag autoHotkeys_ = maAutomatic;
  QMenu* shown_ = nullptr;
};

// The Qt key sequence of a shortcut (empty for 0).
class QKeySequence;
QKeySequence KeySequenceOf(TShortCut shortCut);
