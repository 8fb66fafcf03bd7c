// TPanel and TCoolBar: plain containers for other controls.
//
// A panel fills itself with its colour, draws an outer and an inner bevel
// (none, lowered or raised) and its caption in the middle. A cool bar is the
// tool-bar container of the program's windows: aligned to the top, it draws
// the edges named in EdgeBorders and, with AutoSize, takes the height of its
// lowest child.
#pragma once

#include "platform/classes/collection.h"
#include "platform/forms/control.h"

enum TBevelCut : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public TWinControl {
 public:
  ZELKOVA_CLASS_NAME(TPanel)

  explicit TPanel(TComponent* owner);

  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut bevel);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut bevel);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int width);

 protected:
  bool PaintsItself() const override { return true; }
  void Paint(QPainter& painter) override;

 private:
  TBevelCut bevelOuter_ = bvRaised;
  TBevelCut bevelInner_ = bvNone;
  int bevelWidth_ = 1;
};

// A band of a cool bar; the bars of this library hold their controls
// directly, so a band stores nothing.
class TCoolBand : public TCollectionItem {
 public:
  ZELKOVA_CLASS_NAME(TCoolBand)
  using TCollectionItem::TCollectionItem;
};

enum TEdgeBorder : uint8_t { ebLeft, ebTop, ebRight, ebBottom };
using TEdgeBorders = TSet<TEdgeBorder>;

class TCoolBar : public TWinControl {
 public:
  ZELKOVA_CLASS_NAME(TCoolBar)

  explicit TCoolBar(TComponent* owner);

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  TEdgeBorders EdgeBorders() const { return edgeBorders_; }
  void SetEdgeBorders(TEdgeBorders borders);
  // With AutoSize: the height that holds every visible child.
  void AdjustSize();
  TCollection* Bands() { return &bands_; }

 protected:
  bool PaintsItself() const override { return true; }
  void Paint(QPainter& painter) override;

 private:
  bool autoSize_ = false;
  TEdgeBorders edgeBorders_{ebLeft, ebTop, ebRight};
  TCollection bands_{TCollection::Of<TCoolBand>()};
};

// Draws a bevel of the kind along the inside of Rect and returns the rectangle
// inside it.
class QRect;
QRect DrawBevel(QPainter& painter, const QRect& rect, TBevelCut cut, int width);
