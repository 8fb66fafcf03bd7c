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

#include "platform/forms/control.h"

class TStatusBar;
class QSizeGrip;

enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };

class TStatusPanel {
 public:
  explicit TStatusPanel(TStatusBar* bar) : bar_(bar) {}

  int Width() const { return width_; }
  void SetWidth(int width);
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

 private:
  TStatusBar* bar_;
  int width_ = 50;
  std::string text_;
  TAlignment alignment_ = taLeftJustify;
};

class TStatusPanels {
 public:
  explicit TStatusPanels(TStatusBar* bar) : bar_(bar) {}

  int Count() const { return int(panels_.size()); }
  // Raises EListError for an index out of range.
  TStatusPanel* Items(int index) const;
  TStatusPanel* operator[](int index) const { return Items(index); }
  TStatusPanel* Add();
  void Clear();

 private:
  TStatusBar* bar_;
  std::vector<std::unique_ptr<TStatusPanel>> panels_;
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
