// TMetafile: a recorded page — a display list in logical units with its
// mapping records, a frame (MMWidth x MMHeight in 0.01 mm) and the resolution
// of the reference device it was recorded for. Width and Height are the frame
// in pixels of that device: MMWidth * dpi / 2540 rounded to the nearest pixel
// (half away from zero), with 96 dpi before any recording. Playback maps the
// frame onto the target rectangle.
//
// A metafile's records are immutable once a recording has closed; Assign
// shares them (copy-on-write), so a copy costs a reference and stays as it is
// when the source is recorded again. A TMetafileCanvas records into a
// metafile; closing it replaces the content.
#pragma once

#include <QPainter>
#include <QRectF>
#include <memory>

#include "platform/graphics/display_list.h"
#include "platform/graphics/graphic.h"

class TMetafile : public TGraphic {
 public:
  ZELKOVA_CLASS_NAME(TMetafile)

  TMetafile();

  int MMWidth() const { return mmWidth_; }
  int MMHeight() const { return mmHeight_; }
  void SetMMWidth(int hundredthsOfMm);
  void SetMMHeight(int hundredthsOfMm);
  // Enhanced metafiles are the only kind; kept for code that asks.
  bool Enhanced() const { return true; }

  // True until a recording has closed into the metafile (or after Clear).
  bool Empty() const override;
  int Width() const override;
  int Height() const override;
  int ReferenceDpiX() const { return dpiX_; }
  int ReferenceDpiY() const { return dpiY_; }

  // Drops the records and the frame; Assign(nullptr) does the same.
  void Clear();
  void Assign(const TPersistent* source) override;

  // The records (never null; empty before any recording).
  const std::shared_ptr<const DisplayList>& Records() const { return records_; }
  MetafilePicture Picture() const;
  MetaRecord StretchRecord(const TRect& rect, uint32_t copyMode) const override;

  // Plays the page onto a painter into Target (painter coordinates).
  void Draw(QPainter& painter, const QRectF& target) const;

  // Called by TMetafileCanvas when its recording closes.
  void FinishRecording(std::shared_ptr<const DisplayList> records, int dpiX, int dpiY);

 private:
  std::shared_ptr<const DisplayList> records_;
  int mmWidth_ = 0;
  int mmHeight_ = 0;
  bool recorded_ = false;
  int dpiX_ = 96;
  int dpiY_ = 96;
};
