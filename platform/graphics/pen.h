// TPen: the line attributes of a canvas. Width is in the logical units of the
// device context it is drawn on; width 0 is the thinnest line the device can
// draw (one device pixel). The broken styles (dash, dot, ...) are drawn only
// with widths 0 and 1; a wider pen of such a style draws a solid line, as on
// the original platform. Mode is the raster operation of the pen.
#pragma once

#include "platform/classes/component.h"
#include "platform/graphics/colors.h"

enum TPenStyle : uint8_t {
  psSolid,
  psDash,
  psDot,
  psDashDot,
  psDashDotDot,
  psClear,
  psInsideFrame,
};

enum TPenMode : uint8_t {
  pmBlack,
  pmWhite,
  pmNop,
  pmNot,
  pmCopy,
  pmNotCopy,
  pmMergePenNot,
  pmMaskPenNot,
  pmMergeNotPen,
  pmMaskNotPen,
  pmMerge,
  pmNotMerge,
  pmMask,
  pmNotMask,
  pmXor,
  pmNotXor,
};

// The value a pen is drawn with; what a device context selects.
struct PenData {
  TColor color = clBlack;
  int32_t width = 1;
  TPenStyle style = psSolid;
  TPenMode mode = pmCopy;
  friend bool operator==(const PenData&, const PenData&) = default;
};

class TPen : public TPersistent {
 public:
  ZELKOVA_CLASS_NAME(TPen)

  TColor Color() const { return data_.color; }
  void SetColor(TColor color) { data_.color = color; }
  int Width() const { return data_.width; }
  // Negative widths are stored as 0.
  void SetWidth(int width) { data_.width = width < 0 ? 0 : width; }
  TPenStyle Style() const { return data_.style; }
  void SetStyle(TPenStyle style) { data_.style = style; }
  TPenMode Mode() const { return data_.mode; }
  void SetMode(TPenMode mode) { data_.mode = mode; }

  const PenData& Data() const { return data_; }
  void Assign(const TPersistent* source) override;

 private:
  PenData data_;
};
