// TBrush: the fill attributes of a canvas. bsClear fills nothing; the hatch
// styles draw their lines in Color and, in OPAQUE background mode, their gaps
// in the background colour. Giving a clear brush a colour makes it solid;
// making a brush clear keeps its colour.
#pragma once

#include "platform/classes/component.h"
#include "platform/graphics/colors.h"

enum TBrushStyle : uint8_t {
  bsSolid,
  bsClear,
  bsHorizontal,
  bsVertical,
  bsFDiagonal,
  bsBDiagonal,
  bsCross,
  bsDiagCross,
};

struct BrushData {
  TColor color = clWhite;
  TBrushStyle style = bsSolid;
  friend bool operator==(const BrushData&, const BrushData&) = default;
};

class TBrush : public TPersistent {
 public:
  ZELKOVA_CLASS_NAME(TBrush)

  TColor Color() const { return data_.color; }
  void SetColor(TColor color);
  TBrushStyle Style() const { return data_.style; }
  void SetStyle(TBrushStyle style) { data_.style = style; }

  const BrushData& Data() const { return data_; }
  void Assign(const TPersistent* source) override;

 private:
  BrushData data_;
};
