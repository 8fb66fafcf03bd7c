#include "platform/graphics/record_player.h"

#include <QPaintEngine>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "platform/graphics/cut_fill.h"
#include "platform/graphics/record_state.h"
#include "platform/graphics/text_layout_cache.h"

namespace {

int Round(double value) { return RoundToDeviceRange(value); }

QPoint ToDevice(const QTransform& full, TPoint logical) {
  const QPointF p = full.map(QPointF(logical.X, logical.Y));
  return QPoint(Round(p.x()), Round(p.y()));
}

// The device rectangle covered by a logical rectangle (right and bottom
// exclusive), corners ordered.
QRect DeviceRect(const QTransform& full, const TRect& rect) {
  const QPoint a = ToDevice(full, rect.TopLeft());
  const QPoint b = ToDevice(full, rect.BottomRight());
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
}

// The whole pixels a device rectangle touches, within the device range.
QRect AlignedPixels(const QRectF& rect) {
  return QRect(QPoint(Round(std::floor(rect.left())), Round(std::floor(rect.top()))),
               QPoint(Round(std::ceil(rect.right())) - 1, Round(std::ceil(rect.bottom())) - 1));
}

QPainter::CompositionMode PenComposition(TPenMode mode) {
  switch (mode) {
    case pmNot:
      return QPainter::RasterOp_NotDestination;
    case pmNotCopy:
      return QPainter::RasterOp_NotSource;
    case pmMergePenNot:
      return QPainter::RasterOp_SourceOrNotDestination;
    case pmMaskPenNot:
      return QPainter::RasterOp_SourceAndNotDestination;
    case pmMergeNotPen:
      return QPainter::RasterOp_NotSourceOrDestination;
    case pmMaskNotPen:
      return QPainter::RasterOp_NotSourceAndDestination;
    case pmMerge:
      return QPainter::RasterOp_SourceOrDestination;
    case pmNotMerge:
      return QPainter::RasterOp_NotSourceAndNotDestination;
    case pmMask:
      return QPainter::RasterOp_SourceAndDestination;
    case pmNotMask:
      return QPainter::RasterOp_NotSourceOrNotDestination;
    case pmXor:
      return QPainter::RasterOp_SourceXorDestination;
    case pmNotXor:
      return QPainter::RasterOp_NotSourceXorDestination;
    default:
      return QPainter::CompositionMode_SourceOver;
  }
}

QPainter::CompositionMode CopyComposition(uint32_t copyMode) {
  switch (copyMode) {
    case cmDstInvert:
      return QPainter::RasterOp_NotDestination;
    case cmMergePaint:
      return QPainter::RasterOp_NotSourceOrDestination;
    case cmNotSrcCopy:
      return QPainter::RasterOp_NotSource;
    case cmNotSrcErase:
      return QPainter::RasterOp_NotSourceAndNotDestination;
    case cmSrcAnd:
      return QPainter::RasterOp_SourceAndDestination;
    case cmSrcErase:
      return QPainter::RasterOp_SourceAndNotDestination;
    case cmSrcInvert:
      return QPainter::RasterOp_SourceXorDestination;
    case cmSrcPaint:
      return QPainter::RasterOp_SourceOrDestination;
    default:
      return QPainter::CompositionMode_SourceOver;
  }
}

// The painter in device pixels; a transform set again costs a graphics state
// in a PDF.
void ResetTransform(QPainter& painter) {
  if (!painter.combinedTransform().isIdentity()) painter.resetTransform();
}

// Source pixels this many device pixels across are sampled here on a raster
// device: Qt's fixed-point stretch can write outside its buffer far beyond
// that. Vector devices keep the image and its stretch, whatever their size.
constexpr double kLargestQtMagnification = 256;

// Image under Stretch (a scale and offset) into the device pixels Visible,
// each taking the source pixel under its centre.
void DrawMagnified(QPainter& painter, const QImage& image, const QTransform& stretch,
                   const QRect& visible) {
  if (visible.isEmpty()) return;
  const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage sampled(visible.size(), QImage::Format_ARGB32_Premultiplied);
  auto sourcePixel = [](double device, double offset, double scale, int count) {
    const double at = std::floor((device + 0.5 - offset) / scale);
    return int(std::clamp(at, 0.0, double(count - 1)));
  };
  std::vector<int> columns(size_t(visible.width()));
  for (int x = 0; x < visible.width(); ++x)
    columns[size_t(x)] =
        sourcePixel(visible.left() + x, stretch.dx(), stretch.m11(), source.width());
  for (int y = 0; y < visible.height(); ++y) {
    const int row = sourcePixel(visible.top() + y, stretch.dy(), stretch.m22(), source.height());
    const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(row));
    auto* to = reinterpret_cast<QRgb*>(sampled.scanLine(y));
    for (int x = 0; x < visible.width(); ++x) to[x] = from[columns[size_t(x)]];
  }
  painter.resetTransform();
  painter.drawImage(visible.topLeft(), sampled);
}

bool IsBroken(TPenStyle style) {
  return style == psDash || style == psDot || style == psDashDot || style == psDashDotDot;
}

// Dash patterns of a thin pen, in pen widths.
QList<qreal> DashPattern(TPenStyle style) {
  switch (style) {
    case psDash:
      return {18, 6};
    case psDot:
      return {3, 3};
    case psDashDot:
      return {9, 6, 3, 6};
    default:
      return {9, 3, 3, 3, 3, 3};
  }
}

QBrush ToQBrush(const BrushData& brush) {
  const QColor color = ToQColor(brush.color);
  switch (brush.style) {
    case bsHorizontal:
      return QBrush(color, Qt::HorPattern);
    case bsVertical:
      return QBrush(color, Qt::VerPattern);
    case bsFDiagonal:
      return QBrush(color, Qt::FDiagPattern);
    case bsBDiagonal:
      return QBrush(color, Qt::BDiagPattern);
    case bsCross:
      return QBrush(color, Qt::CrossPattern);
    case bsDiagCross:
      return QBrush(color, Qt::DiagCrossPattern);
    case bsClear:
      return QBrush();
    default:
      return QBrush(color);
  }
}

std::optional<QRegion> Intersect(const std::optional<QRegion>& a, const QRegion& b) {
  return a ? a->intersected(b) : b;
}

// Whether a clip (none: no clipping) leaves all of Pixels.
bool Holds(const std::optional<QRegion>& clip, const QRect& pixels) {
  if (!clip) return true;
  if (clip->rectCount() == 1) return clip->boundingRect().contains(pixels);
  return (QRegion(pixels) - *clip).isEmpty();
}

// Device pixels of a text's glyphs and background cell, without its opaque
// box; none where they are unknown.
std::optional<QRectF> TextDrawn(const LineLayout& line, const DrawingState& state,
                                const QTransform& cell) {
  std::optional<QRectF> drawn = line.InkBounds();
  if (drawn && state.bkMode == OPAQUE) *drawn |= QRectF(0, 0, line.Width(), line.Height());
  if (drawn) drawn = cell.mapRect(*drawn);
  return drawn;
}

// The whole pixels around what is drawn within Drawn, with a pixel more.
QRect PixelsAround(const QRectF& drawn) { return AlignedPixels(drawn).adjusted(-1, -1, 1, 1); }

}  // namespace

// Draws one record; every operator runs with the painter in device pixels and
// prepares the clip for what it draws.
struct RecordDrawer {
  RecordPlayer& player;
  const DrawingState& state;
  QPainter& painter;
  QTransform full;  // logical -> painter device

  RecordDrawer(RecordPlayer& p, const DrawingState& s)
      : player(p), state(s), painter(p.painter_), full(LogicalToDevice(s) * p.base_) {}

  // Pen width in device pixels: 0 is one pixel, others scale with the mapping.
  int PenWidth() const {
    if (state.pen.width == 0) return 1;
    return std::max(1, Round(state.pen.width * std::hypot(full.m11(), full.m12())));
  }
  bool PenVisible() const { return state.pen.style != psClear && state.pen.mode != pmNop; }
  QColor PenColor() const {
    if (state.pen.mode == pmBlack) return Qt::black;
    if (state.pen.mode == pmWhite) return Qt::white;
    return ToQColor(state.pen.color);
  }
  bool Dashed() const { return IsBroken(state.pen.style) && state.pen.width <= 1; }

  // Prepares the clip for what the record draws inside Drawn (device pixels;
  // none: anywhere), narrowed to Box where given; false when nothing shows.
  bool Clip(const std::optional<QRectF>& drawn, const std::optional<QRect>& box = std::nullopt) {
    return player.PrepareClip(state, drawn, box);
  }
  // The bounds of what is drawn with a pen of width W around an area.
  static QRectF AroundArea(const QRectF& area, int w) {
    return area.adjusted(-w - 1, -w - 1, w + 1, w + 1);
  }

  void FillBrush(const QRect& rect, const BrushData& brush) {
    if (brush.style == bsClear || rect.isEmpty()) return;
    if (brush.style != bsSolid && state.bkMode == OPAQUE)
      painter.fillRect(rect, ToQColor(state.bkColor));
    painter.fillRect(rect, ToQBrush(brush));
  }

  // A thin pen along pixel centres (dashes, ellipses, slanted lines).
  QPen StrokePen(const QColor& color, bool dashed) const {
    QPen pen(color);
    pen.setWidth(PenWidth());
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (dashed) pen.setDashPattern(DashPattern(state.pen.style));
    return pen;
  }

  void StrokeLine(QPointF a, QPointF b) {
    if (Dashed() && state.bkMode == OPAQUE) {
      painter.setPen(StrokePen(ToQColor(state.bkColor), false));
      painter.drawLine(a, b);
    }
    painter.setPen(StrokePen(PenColor(), Dashed()));
    painter.drawLine(a, b);
  }

  // A solid band of the pen's width across the pixels from..to (inclusive)
  // of a row or column centred on the given pixel.
  static QRect Band(bool horizontal, int centre, int from, int to, int width) {
    const int start = centre - (width - 1) / 2;
    const int low = std::min(from, to);
    const int high = std::max(from, to);
    return horizontal ? QRect(QPoint(low, start), QPoint(high, start + width - 1))
                      : QRect(QPoint(start, low), QPoint(start + width - 1, high));
  }

  // The four bands around Edges as one stroked rectangle, for a PDF, which
  // writes it as one (and viewers render it as they do the bands); false
  // where the bands are to be drawn. Only for a pen of one pixel: wider bands
  // leave notches at the outer corners that a stroke fills.
  bool StrokeFrame(const QRect& edges, int w) {
    if (painter.paintEngine()->type() != QPaintEngine::Pdf || w != 1 || edges.width() <= 2 ||
        edges.height() <= 2)
      return false;
    painter.setPen(QPen(PenColor(), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(edges).adjusted(0.5, 0.5, -0.5, -0.5));
    return true;
  }

  // Bands in the pen's colour. A PDF gets the colour once and each band as a
  // fill of its own, which viewers render as they do any thin rectangle.
  void FillBands(std::initializer_list<QRect> bands) {
    if (painter.paintEngine()->type() != QPaintEngine::Pdf) {
      for (const QRect& band : bands) painter.fillRect(band, PenColor());
      return;
    }
    painter.setPen(Qt::NoPen);
    const QBrush colour(PenColor());
    if (painter.brush() != colour) painter.setBrush(colour);
    for (const QRect& band : bands) painter.drawRect(band);
  }

  void operator()(const LineToRecord& r) {
    if (!PenVisible()) return;
    const QPoint a = ToDevice(full, state.position);
    const QPoint b = ToDevice(full, r.point);
    if (a == b) return;
    if (!Clip(AroundArea(QRectF(a, b).normalized(), PenWidth()))) return;
    if (!Dashed() && (a.x() == b.x() || a.y() == b.y())) {
      // The end pixel is left out.
      if (a.y() == b.y())
        FillBands({Band(true, a.y(), a.x(), b.x() > a.x() ? b.x() - 1 : b.x() + 1, PenWidth())});
      else
        FillBands({Band(false, a.x(), a.y(), b.y() > a.y() ? b.y() - 1 : b.y() + 1, PenWidth())});
      return;
    }
    StrokeLine(QPointF(a) + QPointF(0.5, 0.5), QPointF(b) + QPointF(0.5, 0.5));
  }

  void operator()(const RectangleRecord& r) {
    const QRect area = DeviceRect(full, r.rect);
    if (area.isEmpty()) return;
    if (!Clip(AroundArea(area, PenVisible() ? PenWidth() : 0))) return;
    FillBrush(area, state.brush);
    if (!PenVisible()) return;
    const int w = PenWidth();
    if (Dashed()) {
      const QRectF centres = QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5);
      StrokeLine(centres.topLeft(), centres.topRight());
      StrokeLine(centres.topRight(), centres.bottomRight());
      StrokeLine(centres.bottomRight(), centres.bottomLeft());
      StrokeLine(centres.bottomLeft(), centres.topLeft());
      return;
    }
    // Centred on the edge pixels, or inside the area for psInsideFrame.
    QRect edges = area;
    if (state.pen.style == psInsideFrame) {
      const int inset = (w - 1) / 2;
      edges.adjust(inset, inset, -(w - 1 - inset), -(w - 1 - inset));
      if (edges.isEmpty()) edges = QRect(area.center(), area.center());
    }
    if (StrokeFrame(edges, w)) return;
    // Bottom to top, then left to right: the order in which a PDF's
    // compression finds the most of each band's numbers in the bands before.
    FillBands({Band(true, edges.bottom(), edges.left(), edges.right(), w),
               Band(true, edges.top(), edges.left(), edges.right(), w),
               Band(false, edges.left(), edges.top(), edges.bottom(), w),
               Band(false, edges.right(), edges.top(), edges.bottom(), w)});
  }

  void operator()(const EllipseRecord& r) {
    const QRect area = DeviceRect(full, r.rect);
    if (area.isEmpty()) return;
    if (!Clip(AroundArea(area, PenVisible() ? PenWidth() : 0))) return;
    const QRectF centres = QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5);
    if (state.brush.style != bsClear) {
      if (state.brush.style != bsSolid && state.bkMode == OPAQUE) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToQColor(state.bkColor));
        painter.drawEllipse(centres);
      }
      painter.setPen(Qt::NoPen);
      painter.setBrush(ToQBrush(state.brush));
      painter.drawEllipse(centres);
    }
    if (!PenVisible()) return;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(StrokePen(PenColor(), Dashed()));
    painter.drawEllipse(centres);
  }

  void operator()(const FillRectRecord& r) {
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QRect area = DeviceRect(full, r.rect);
    if (Clip(QRectF(area))) FillBrush(area, r.brush);
  }

  void operator()(const TextRecord& record) {
    const TextRun& r = *record.run;
    DrawText(record, *SharedLineLayout(state.font, r.text, (r.options & TEXT_PREFIX) != 0));
  }

  void DrawText(const TextRecord& record, const LineLayout& line) {
    const TextRun& r = *record.run;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The base transform (a stretch-draw, possibly mirrored) applies in full.
    const QTransform cell = TextCellToDevice(state, record.origin) * player.base_;
    const QRect box = DeviceRect(full, r.rect);
    if ((r.options & ETO_OPAQUE) && Clip(QRectF(box))) {
      ResetTransform(painter);
      painter.fillRect(box, ToQColor(state.bkColor));
    }
    const std::optional<QRectF> drawn = TextDrawn(line, state, cell);
    if (!Clip(drawn, (r.options & ETO_CLIPPED) ? std::optional<QRect>(box) : std::nullopt)) return;
    constexpr QPainter::RenderHints kSmooth = QPainter::Antialiasing | QPainter::TextAntialiasing;
    if ((painter.renderHints() & kSmooth) != kSmooth) painter.setRenderHints(kSmooth);
    if (state.bkMode == OPAQUE) {
      painter.setTransform(cell);
      FillRectCutToDevice(painter, QRectF(0, 0, line.Width(), line.Height()),
                          ToQColor(state.bkColor));
    }
    line.Draw(painter, cell, ToQColor(state.textColor));
  }

  void operator()(const StretchPictureRecord& record) {
    const StretchedPicture& r = *record.stretch;
    if (!r.picture.records || r.picture.widthPx <= 0 || r.picture.heightPx <= 0) return;
    player.ReleaseHeldTexts(state, std::nullopt);
    const QPointF a = full.map(QPointF(r.rect.Left, r.rect.Top));
    const QPointF b = full.map(QPointF(r.rect.Right, r.rect.Bottom));
    const QTransform inner((b.x() - a.x()) / r.picture.widthPx, 0, 0,
                           (b.y() - a.y()) / r.picture.heightPx, a.x(), a.y());
    // The picture's records set the clip as each needs it.
    const std::optional<QRegion> clip = player.ClipOf(state);
    if (clip && clip->isEmpty()) return;
    RecordPlayer(painter, inner, clip, player.appliedClip_).Play(*r.picture.records);
  }

  void operator()(const StretchBitmapRecord& record) {
    const StretchedBitmap& r = *record.stretch;
    if (r.image.isNull()) return;
    const QPointF a = full.map(QPointF(r.rect.Left, r.rect.Top));
    const QPointF b = full.map(QPointF(r.rect.Right, r.rect.Bottom));
    const QRect area =
        QRectF(ToDevice(full, r.rect.TopLeft()), ToDevice(full, r.rect.BottomRight()))
            .normalized()
            .toRect();
    if (!Clip(QRectF(area).adjusted(-1, -1, 1, 1))) return;
    if (r.copyMode == cmBlackness || r.copyMode == cmWhiteness) {
      painter.fillRect(area, r.copyMode == cmBlackness ? Qt::black : Qt::white);
      return;
    }
    if (painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
      painter.setCompositionMode(CopyComposition(r.copyMode));
    // Nearest pixel, as the original platform's default stretch mode.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QTransform stretch((b.x() - a.x()) / r.image.width(), 0, 0,
                             (b.y() - a.y()) / r.image.height(), a.x(), a.y());
    if (painter.paintEngine()->type() == QPaintEngine::Raster &&
        std::max(std::abs(stretch.m11()), std::abs(stretch.m22())) >= kLargestQtMagnification) {
      const QRect device(0, 0, painter.device()->width(), painter.device()->height());
      DrawMagnified(painter, r.image, stretch, area & device);
      return;
    }
    painter.setTransform(stretch);
    painter.drawImage(QRectF(0, 0, r.image.width(), r.image.height()), r.image);
  }

  // State records draw nothing.
  template <class StateRecord>
  void operator()(const StateRecord&) {}
};

RecordPlayer::RecordPlayer(QPainter& painter, const QTransform& base,
                           std::optional<QRegion> outerClip,
                           std::optional<std::optional<QRegion>> clipInForce)
    : painter_(painter),
      base_(base),
      outerClip_(std::move(outerClip)),
      clipInForce_(std::move(clipInForce)) {}

std::optional<QRegion> RecordPlayer::ClipOf(const DrawingState& state) const {
  if (!state.clip) return outerClip_;
  const QRectF mapped = base_.mapRect(QRectF(*state.clip));
  const QRect device(QPoint(Round(mapped.left()), Round(mapped.top())),
                     QPoint(Round(mapped.right()) - 1, Round(mapped.bottom()) - 1));
  return Intersect(outerClip_, QRegion(device));
}

bool RecordPlayer::PrepareClip(const DrawingState& state, const std::optional<QRectF>& drawn,
                               const std::optional<QRect>& box) {
  ReleaseHeldTexts(state, drawn);
  std::optional<QRegion> clip = ClipOf(state);
  if (box) clip = Intersect(clip, QRegion(*box));
  if (clip && clip->isEmpty()) return false;
  // A clip set again costs a clip path and a graphics state in a PDF; so does
  // one that would cut nothing, where the clip in force cuts nothing either.
  if (appliedClip_ && *appliedClip_ == clip) return true;
  if (appliedClip_ && drawn) {
    const QRect pixels = PixelsAround(*drawn);
    if (Holds(clip, pixels) && Holds(*appliedClip_, pixels)) return true;
  }
  if (clip) {
    ResetTransform(painter_);
    painter_.setClipRegion(*clip);
  } else
    painter_.setClipping(false);
  appliedClip_ = std::move(clip);
  return true;
}

void RecordPlayer::DrawInDevicePixels(const MetaRecord& record, const DrawingState& state) {
  // Text sets the transform and hints it needs, left alone where they stand;
  // a rectangle sets the brush its bands need, which a PDF then gets once
  // for the frames that follow one another.
  if (!std::holds_alternative<TextRecord>(record)) PrepareDevicePixels(state);
  if (!std::holds_alternative<RectangleRecord>(record)) painter_.setBrush(Qt::NoBrush);
  std::visit(RecordDrawer(*this, state), record);
}

void RecordPlayer::PrepareDevicePixels(const DrawingState& state) {
  ResetTransform(painter_);
  if (painter_.testRenderHint(QPainter::Antialiasing))
    painter_.setRenderHint(QPainter::Antialiasing, false);
  if (painter_.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
    painter_.setCompositionMode(PenComposition(state.pen.mode));
}

bool RecordPlayer::HoldText(const MetaRecord& record, const DrawingState& state) {
  const auto* text = std::get_if<TextRecord>(&record);
  if (!text) return false;
  const TextRun& r = *text->run;
  const std::shared_ptr<const LineLayout> line =
      SharedLineLayout(state.font, r.text, (r.options & TEXT_PREFIX) != 0);
  std::optional<QRectF> drawn =
      TextDrawn(*line, state, TextCellToDevice(state, text->origin) * base_);
  if (!drawn) return false;
  if (r.options & ETO_OPAQUE) *drawn |= QRectF(DeviceRect(LogicalToDevice(state) * base_, r.rect));
  heldTexts_.push_back({text, line, state, PixelsAround(*drawn)});
  return true;
}

void RecordPlayer::ReleaseHeldTexts(const DrawingState& state, const std::optional<QRectF>& drawn) {
  if (heldTexts_.empty()) return;
  if (drawn) {
    const QRect pixels = PixelsAround(*drawn);
    if (std::none_of(heldTexts_.begin(), heldTexts_.end(),
                     [&](const HeldText& text) { return text.pixels.intersects(pixels); }))
      return;
  }
  DrawHeldTexts();
  PrepareDevicePixels(state);
}

void RecordPlayer::DrawHeldTexts() {
  std::vector<HeldText> texts;
  texts.swap(heldTexts_);
  for (const HeldText& text : texts) {
    painter_.setBrush(Qt::NoBrush);
    RecordDrawer(*this, text.state).DrawText(*text.record, *text.line);
  }
}

bool RecordPlayer::Draws(const MetaRecord& record) {
  return std::visit([](const auto& r) { return r.kDraws; }, record);
}

void RecordPlayer::Draw(const MetaRecord& record, const DrawingState& state) {
  if (!Draws(record)) return;
  painter_.save();
  appliedClip_ = clipInForce_;
  DrawInDevicePixels(record, state);
  painter_.restore();
  appliedClip_ = clipInForce_;
}

// One saved painter state for the whole list: the records after the first
// set only what they change, a PDF gets no graphics state per record. Into a
// PDF, text whose glyphs are known is held back until a record draws where
// it is, or until the end: the texts then go one after the other under one
// transform, and the shapes between them under another.
void RecordPlayer::Play(const DisplayList& list) {
  DrawingState state;
  painter_.save();
  appliedClip_ = clipInForce_;
  const bool holdsText = painter_.paintEngine()->type() == QPaintEngine::Pdf;
  for (const MetaRecord& record : list.Records()) {
    if (Draws(record) && !(holdsText && HoldText(record, state))) {
      if (std::holds_alternative<TextRecord>(record)) DrawHeldTexts();
      DrawInDevicePixels(record, state);
    }
    ApplyRecord(state, record);
  }
  DrawHeldTexts();
  painter_.restore();
  appliedClip_ = clipInForce_;
}

std::optional<QRegion> PainterClipInDevice(QPainter& painter) {
  if (!painter.hasClipping()) return std::nullopt;
  return painter.worldTransform().map(painter.clipRegion());
}

void PlayPicture(QPainter& painter, const MetafilePicture& picture, const QRectF& target) {
  if (!picture.records || picture.widthPx <= 0 || picture.heightPx <= 0) return;
  const QTransform frame(target.width() / picture.widthPx, 0, 0, target.height() / picture.heightPx,
                         target.x(), target.y());
  RecordPlayer(painter, frame * painter.worldTransform(), PainterClipInDevice(painter))
      .Play(*picture.records);
}
