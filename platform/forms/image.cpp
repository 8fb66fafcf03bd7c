/*
 * Holds a picture as a private copy and paints it inside a control. Every replacement of the
 * graphic goes through TPicture::Changed, whose callback makes TImage recompute its opaque mark
 * and repaint. DestRect decides where the picture goes, for painting and for the opaque test
 * alike, so the two agree. Metafiles are drawn through the raster cache when it accepts them and
 * replayed from their records otherwise.
 */
#include "platform/forms/image.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "platform/classes/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/icon.h"
#include "platform/graphics/metafile.h"

// Returns null when the graphic is not a T, which lets SetGraphic try one class after another.
template <class T>
static std::unique_ptr<TGraphic> CopyAs(const TGraphic* graphic) {
  const auto* source = dynamic_cast<const T*>(graphic);
  if (!source) return nullptr;
  auto copy = std::make_unique<T>();
  copy->Assign(source);
  return copy;
}

// The copy is complete before graphic_ is replaced. A failed copy or an unsupported class
// therefore leaves the old picture in place, and passing the picture's own graphic works.
void TPicture::SetGraphic(const TGraphic* graphic) {
  std::unique_ptr<TGraphic> copy;
  if (graphic && !graphic->Empty()) {
    copy = CopyAs<TMetafile>(graphic);
    if (!copy) copy = CopyAs<TBitmap>(graphic);
    if (!copy) copy = CopyAs<TIcon>(graphic);
    if (!copy) throw EInvalidCast("Cannot show a graphic of class " + graphic->ClassName());
  }
  graphic_ = std::move(copy);
  Changed();
}

// Changed runs here only when a new object is made. The returned pointer belongs to the picture
// and dangles once another graphic replaces it.
TMetafile* TPicture::Metafile() {
  if (!dynamic_cast<TMetafile*>(graphic_.get())) {
    graphic_ = std::make_unique<TMetafile>();
    Changed();
  }
  return static_cast<TMetafile*>(graphic_.get());
}

TBitmap* TPicture::Bitmap() {
  if (!dynamic_cast<TBitmap*>(graphic_.get())) {
    graphic_ = std::make_unique<TBitmap>();
    Changed();
  }
  return static_cast<TBitmap*>(graphic_.get());
}

void TPicture::Assign(const TPersistent* source) {
  if (!source) {
    SetGraphic(nullptr);
  } else if (const auto* picture = dynamic_cast<const TPicture*>(source)) {
    SetGraphic(picture->Graphic());
  } else if (const auto* graphic = dynamic_cast<const TGraphic*>(source)) {
    SetGraphic(graphic);
  } else {
    TPersistent::Assign(source);
  }
}

void TPicture::Changed() {
  if (OnChange) OnChange();
}

TImage::TImage(TComponent* owner) : TControl(owner, new QWidget) {
  // The callback captures this, which is sound because picture_ is a member and does not outlive
  // the image.
  picture_.OnChange = [this] {
    UpdateOpaque();
    Invalidate();
  };
  SetBounds(0, 0, 105, 105);
}

void TImage::SetStretch(bool stretch) {
  stretch_ = stretch;
  UpdateOpaque();
  Invalidate();
}

void TImage::SetCenter(bool center) {
  center_ = center;
  UpdateOpaque();
  Invalidate();
}

TRect TImage::DestRect() const {
  if (stretch_) return Rect(0, 0, Width(), Height());
  const int width = picture_.Width(), height = picture_.Height();
  if (!center_) return Bounds(0, 0, width, height);
  // A picture 55 wide in a control 105 wide starts at 25. One 205 wide starts at -50 and overhangs
  // both sides equally.
  return Bounds((Width() - width) / 2, (Height() - height) / 2, width, height);
}

void TImage::Paint(QPainter& painter) {
  const TGraphic* graphic = picture_.Graphic();
  if (!graphic || graphic->Empty()) return;
  const TRect dest = DestRect();
  const QRect target(dest.Left, dest.Top, dest.Width(), dest.Height());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  if (const auto* metafile = dynamic_cast<const TMetafile*>(graphic)) {
    if (!rasters_.Draw(painter, *metafile, target)) metafile->Draw(painter, QRectF(target));
    // A mark gone stale (the metafile recorded again in place) kept Qt from
    // painting beneath: paint again with it.
    const bool markedOpaque = Widget()->testAttribute(Qt::WA_OpaquePaintEvent);
    UpdateOpaque();
    if (markedOpaque && !Widget()->testAttribute(Qt::WA_OpaquePaintEvent)) Invalidate();
  } else if (const auto* bitmap = dynamic_cast<const TBitmap*>(graphic)) {
    painter.drawImage(target, bitmap->Image());
  } else if (const auto* icon = dynamic_cast<const TIcon*>(graphic)) {
    icon->Icon().paint(&painter, target);
  }
}

void TImage::Resized() { UpdateOpaque(); }

void TImage::UpdateOpaque() {
  const auto* metafile = dynamic_cast<const TMetafile*>(picture_.Graphic());
  const TRect dest = DestRect();
  const QRect target(dest.Left, dest.Top, dest.Width(), dest.Height());
  // All conditions are needed: Qt paints nothing beneath an opaque widget, so a centred picture
  // smaller than the control would leave stale pixels around it. The rendering must also exist
  // already, at this size and pixel ratio.
  const bool opaque = metafile && !metafile->Empty() && target.contains(Widget()->rect()) &&
                      rasters_.KeepsOpaque(*metafile, target.size(), Widget()->devicePixelRatioF());
  if (Widget()->testAttribute(Qt::WA_OpaquePaintEvent) != opaque)
    Widget()->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}
