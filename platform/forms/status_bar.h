// TStatusBar: the line of text panels at the bottom of a window.
//
// Panels are laid out from the left, each as wide as its Width (the last one
// takes the rest); SimplePanel shows SimpleText across the whole bar instead.
// With SizeGrip, and when its window is resizable, a size grip in the
// bottom-right corner lets the user resize the window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/classes/collection.h"
#include "platform/forms/control.h"

class TStatusBar;
class QSizeGrip;

enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TStatusPanelStyle : uint8_t { psText, psOwnerDraw };

// One panel: an item of the bar's Panels collection.
class TStatusPanel : public TCollectionItem {
 public:
  ZELKOVA_CLASS_NAME(TStatusPanel)

  explicit TStatusPanel(TCollection* panels) : TCollectionItem(panels) {}

  int Width() const { return width_; }
  void SetWidth(int width);
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  TStatusPanelStyle Style() const { return style_; }
  void SetStyle(TStatusPanelStyle style);

 private:
  int width_ = 50;
  std::string text_;
  TAlignment alignment_ = taLeftJustify;
  TStatusPanelStyle style_ = psText;
};

// The panels of a bar; a panel's new text, alignment or style repaints that
// panel, any other change the whole bar.
class TStatusPanels : public TCollection {
 public:
  ZELKOVA_CLASS_NAME(TStatusPanels)

  explicit TStatusPanels(TStatusBar* bar) : TCollection(Of<TStatusPanel>()), bar_(bar) {}

  // Raises EListError for an index out of range.
  TStatusPanel* Items(int index) const {
    return static_cast<TStatusPanel*>(TCollection::Items(index));
  }
  TStatusPanel* operator[](int index) const { return Items(index); }
  TStatusPanel* Add() { return static_cast<TStatusPanel*>(TCollection::Add()); }

 protected:
  void Update(TCollectionItem* item) override;

 private:
  friend class TStatusPanel;
  TStatusBar* bar_;
};

class TStatusBar : public TWinControl {
 public:
  ZELKOVA_CLASS_NAME(TStatusBar)

  explicit TStatusBar(TComponent* owner);
  ~TStatusBar() override;

  TStatusPanels* Panels() { return &panels_; }
  bool SimplePanel() const { return simplePanel_; }
  void SetSimplePanel(bool simple);
  const std::string& SimpleText() const { return simpleText_; }
  void SetSimpleText(const std::string& text);
  bool SizeGrip() const { return sizeGrip_; }
  void SetSizeGrip(bool sizeGrip);
  // The grip is shown: SizeGrip and a resizable window.
  bool SizeGripShown() const;

  // The rectangle of panel Index in the bar.
  TRect PanelRect(int index) const;

 protected:
  bool PaintsItself() const override { return true; }
  void Paint(QPainter& painter) override;
  void Resized() override;

 private:
  void PlaceGrip();

  TStatusPanels panels_;
  bool simplePanel_ = false;
  std::string simpleText_;
  bool sizeGrip_ = true;
  QSizeGrip* grip_;
};
