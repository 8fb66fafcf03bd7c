// TGraphic: what a canvas can draw stretched into a rectangle — a metafile, a
// bitmap or an icon. Each tells its size in pixels and how it goes into a
// device context as a record.
#pragma once

#include "platform/classes/component.h"
#include "platform/graphics/metafile_records.h"

class TGraphic : public TPersistent {
 public:
  ZELKOVA_CLASS_NAME(TGraphic)

  virtual bool Empty() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The record that draws the graphic into Rect (logical units); copy mode
  // applies to bitmaps.
  virtual MetaRecord StretchRecord(const TRect& rect, uint32_t copyMode) const = 0;
};
