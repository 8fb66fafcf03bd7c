// TImage: a control that shows a picture — a metafile, a bitmap or an icon.
//
// The picture is played back in the control's paint event onto the widget's
// painter: a metafile is drawn from its records at the size it is shown, so it
// stays sharp at any zoom and device pixel ratio; the last renderings are kept
// for repaints and for a page shown again. With Stretch the picture
// fills the control; without it, it keeps its own size (centred with Center).
// While a kept opaque rendering fills the control, the widget is marked
// opaque, so that Qt paints nothing beneath it.
#pragma once

#include <memory>

#include "platform/forms/control.h"
#include "platform/forms/metafile_raster_cache.h"
#include "platform/graphics/graphic.h"

class TMetafile;
class TBitmap;

// Holds one graphic of any kind, as a copy.
class TPicture : public TPersistent {
 public:
  ZELKOVA_CLASS_NAME(TPicture)

  TGraphic* Graphic() const { return graphic_.get(); }
  // Copies a TMetafile, TBitmap or TIcon (sharing its data); nullptr or an
  // empty graphic clears the picture.
  void SetGraphic(const TGraphic* graphic);
  // The picture as a metafile or bitmap; the picture becomes an empty one of
  // that kind if it holds another.
  TMetafile* Metafile();
  TBitmap* Bitmap();
  int Width() const { return graphic_ ? graphic_->Width() : 0; }
  int Height() const { return graphic_ ? graphic_->Height() : 0; }

  void Assign(const TPersistent* source) override;

  // Called on every change of the picture.
  std::function<void()> OnChange;

 private:
  void Changed();
  std::unique_ptr<TGraphic> graphic_;
};

class TImage : public TControl {
 public:
  ZELKOVA_CLASS_NAME(TImage)

  explicit TImage(TComponent* owner);

  TPicture* Picture() { return &picture_; }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);
  // Kept as stored; the picture fills the bounds when stretched.
  bool Proportional() const { return proportional_; }
  void SetProportional(bool proportional) { proportional_ = proportional; }
  bool Center() const { return center_; }
  void SetCenter(bool center);
  // Where the picture goes inside the control.
  TRect DestRect() const;

 protected:
  bool PaintsItself() const override { return true; }
  void Paint(QPainter& painter) override;
  void Resized() override;

 private:
  void UpdateOpaque();

  TPicture picture_;
  MetafileRasterCache rasters_;
  bool stretch_ = false;
  bool center_ = false;
  bool proportional_ = false;
};
