/*
 * Exports a metafile's display list as the bytes of an enhanced metafile. MetafileToEmf checks the
 * frame and hands over to EmfWriter, whose Play walks the list with a DrawingState: a drawing
 * record goes through Draw to the DrawShape for its kind, and each record is then applied to the
 * state. Shapes are written in 0.01 mm of the page with the state's mapping already worked in.
 * Modes, colours, clip and objects are written just before a shape needs them, and only when they
 * differ from those in force. A nested picture runs through Play again with its own transform.
 */
#include "platform/graphics/emf_writer.h"

#include <QFile>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>

#include "platform/classes/exceptions.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/drawing_state.h"
#include "platform/graphics/emf_records.h"
#include "platform/graphics/record_state.h"
#include "platform/graphics/text_layout_cache.h"

namespace {

// Rounded into the range of device coordinates, so that differences fit.
int32_t Round(double value) { return RoundToDeviceRange(value); }

// 0.01 mm in micrometres, at most what an EMF field holds.
int32_t Micrometres(int hundredthsOfMm) {
  // Widened to 64 bits, since the product can exceed an int: 21000 becomes 210000, and a value
  // beyond the field is held at its limit.
  return int32_t(std::clamp<int64_t>(int64_t(hundredthsOfMm) * 10, INT32_MIN, INT32_MAX));
}

emf::PointL ToPoint(QPointF p) { return {Round(p.x()), Round(p.y())}; }

// Both corners mapped and rounded, then ordered.
emf::RectL ToRect(const QTransform& full, const TRect& rect) {
  const emf::PointL a = ToPoint(full.map(QPointF(rect.Left, rect.Top)));
  const emf::PointL b = ToPoint(full.map(QPointF(rect.Right, rect.Bottom)));
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

emf::ColorRef ToColorRef(TColor color) {
  const QColor c = ToQColor(color);
  return emf::ColorRef(c.red() | (c.green() << 8) | (c.blue() << 16));
}

uint32_t Rop2(TPenMode mode) {
  // The results are the format's raster operation codes, 1 to 16, spelled out so that the order of
  // TPenMode does not matter; pmCopy falls to the default, 13.
  switch (mode) {
    case pmBlack:
      return 1;
    case pmNotMerge:
      return 2;
    case pmMaskNotPen:
      return 3;
    case pmNotCopy:
      return 4;
    case pmMaskPenNot:
      return 5;
    case pmNot:
      return 6;
    case pmXor:
      return 7;
    case pmNotMask:
      return 8;
    case pmMask:
      return 9;
    case pmNotXor:
      return 10;
    case pmNop:
      return 11;
    case pmMergeNotPen:
      return 12;
    case pmMergePenNot:
      return 14;
    case pmMerge:
      return 15;
    case pmWhite:
      return 16;
    default:
      return 13;  // copy
  }
}

std::u16string Utf16(const QString& text) {
  return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size()));
}

// The text as shown: '&' markers removed, "&&" kept as '&'.
QString ShownText(const TextRun& run) {
  const QString text = QString::fromUtf8(run.text);
  if (!(run.options & TEXT_PREFIX)) return text;
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Skips the marker and takes what follows unread, so "A&&B" gives "A&B"; a final '&' has
    // nothing to mark and stays.
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

// Advances of each UTF-16 unit in Scale units per reference pixel, from one
// shaped line (the second unit of a pair advances 0), rounded so that they
// add up to the rounded width of the text so far.
std::vector<int32_t> Advances(const QString& text, const QFont& font, double scale) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  std::vector<int32_t> dx(size_t(text.size()), 0);
  if (!line.isValid()) return dx;
  int32_t placed = 0;
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype next = i + (text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1);
    // Rounds the position, not the step: ends at 1.4, 2.8 and 4.2 give 1, 3 and 4, hence advances
    // 1, 2 and 1, while steps of 1.4 rounded singly would add up to 3.
    const int32_t end = Round(line.cursorToX(int(next)) * scale);
    dx[size_t(i)] = end - placed;
    placed = end;
    i = next;
  }
  return dx;
}

class EmfWriter {
 public:
  explicit EmfWriter(const TMetafile& page)
      : page_(page),
        toPage_(QTransform::fromScale(double(page.MMWidth()) / page.Width(),
                                      double(page.MMHeight()) / page.Height())) {}

  QByteArray Write() {
    // These records come first because the rest relies on them: one logical unit of the file is
    // 0.01 mm, and text is placed by its baseline. Write fills body_ and the counts, so a writer
    // serves for one call.
    Add(emf::SetMapModeRecord(MM_ANISOTROPIC));
    Add(emf::SetWindowExtRecord({page_.MMWidth(), page_.MMHeight()}));
    Add(emf::SetViewportExtRecord({page_.Width(), page_.Height()}));
    Add(emf::SetTextAlignRecord(emf::TA_BASELINE));
    Play(*page_.Records(), toPage_, std::nullopt);
    Add(emf::EofRecord());
    emf::Header header{};
    header.bounds = {0, 0, page_.Width() - 1, page_.Height() - 1};
    header.frame = {0, 0, page_.MMWidth() - 1, page_.MMHeight() - 1};
    header.devicePixels = {page_.Width(), page_.Height()};
    header.deviceMillimetres = {Round(page_.MMWidth() / 100.0), Round(page_.MMHeight() / 100.0)};
    header.deviceMicrometres = {Micrometres(page_.MMWidth()), Micrometres(page_.MMHeight())};
    header.description = std::u16string(u"Zelkova\0page\0\0", 14);
    header.handles = uint16_t(handles_);
    // The 1 added is the header itself. The header is then built twice: its length does not depend
    // on the byte count, so the first pass supplies the size that the second one writes.
    header.records = records_ + 1;
    header.bytes = uint32_t(emf::HeaderRecord(header).size() + body_.size());
    return emf::HeaderRecord(header) + body_;
  }

 private:
  // A kind of object (pen, brush, font) with two handles that take turns, so
  // that a new object is selected before the one it replaces is deleted.
  struct ObjectSlot {
    uint32_t first;
    uint32_t selected = 0;  // 0 = nothing written yet or a stock object
    std::optional<QByteArray> key;
  };

  void Add(const QByteArray& record) {
    body_ += record;
    ++records_;
  }

  // Selects the object that Create makes (given a handle), unless the same
  // object is selected already.
  void Select(ObjectSlot& slot, const std::function<QByteArray(uint32_t)>& create) {
    // Handle 0 makes the key independent of the turn: the same pen under handle 1 or 2 compares
    // equal.
    const QByteArray key = create(0);
    if (slot.key == key) return;
    // In the pen slot, the first pen gets 1, the next is created as 2 and selected before 1 is
    // deleted, and the third gets 1 again. An object must not be deleted while it is still
    // selected.
    const uint32_t handle = slot.selected == slot.first ? slot.first + 1 : slot.first;
    Add(create(handle));
    Add(emf::SelectObjectRecord(handle));
    Release(slot);
    slot.selected = handle;
    slot.key = key;
    handles_ = std::max(handles_, handle + 1);
  }

  void SelectStock(ObjectSlot& slot, uint32_t stock) {
    const QByteArray key = QByteArray::number(stock);
    if (slot.key == key) return;
    Add(emf::SelectObjectRecord(stock));
    Release(slot);
    slot.selected = 0;
    slot.key = key;
  }

  void Release(ObjectSlot& slot) {
    if (slot.selected) Add(emf::DeleteObjectRecord(slot.selected));
  }

  void SelectPen(const PenData& pen, const QTransform& full) {
    if (pen.style == psClear || pen.mode == pmNop) return SelectStock(pen_, emf::NULL_PEN);
    // A zero width is one pixel of the reference device.
    const int32_t width = std::max(
        1, Round(pen.width == 0 ? toPage_.m11() : pen.width * std::hypot(full.m11(), full.m12())));
    const TColor color = pen.mode == pmBlack ? clBlack : pen.mode == pmWhite ? clWhite : pen.color;
    Select(pen_, [&](uint32_t handle) {
      return emf::CreatePenRecord(handle, uint32_t(pen.style), width, ToColorRef(color));
    });
  }

  void SelectBrush(const BrushData& brush) {
    // Hatch numbers count from bsHorizontal, so the hatched styles must stay together in the
    // format's order.
    if (brush.style == bsClear) return SelectStock(brush_, emf::NULL_BRUSH);
    const bool solid = brush.style == bsSolid;
    Select(brush_, [&](uint32_t handle) {
      return emf::CreateBrushRecord(handle, solid ? emf::BS_SOLID : emf::BS_HATCHED,
                                    ToColorRef(brush.color),
                                    solid ? 0 : uint32_t(brush.style - bsHorizontal));
    });
  }

  // No width keeps the font's own proportions.
  void SelectFont(const LOGFONTA& font, double height, std::optional<double> width) {
    // A height or width of 0 would ask for a default size: at least 1.
    emf::LogFontW logFont{-std::max(1, Round(height)),
                          width ? std::max(1, Round(*width)) : 0,
                          font.lfEscapement,
                          font.lfOrientation,
                          font.lfWeight,
                          font.lfItalic,
                          font.lfUnderline,
                          font.lfStrikeOut,
                          font.lfCharSet,
                          font.lfOutPrecision,
                          font.lfClipPrecision,
                          font.lfQuality,
                          font.lfPitchAndFamily,
                          Utf16(QString::fromUtf8(
                              font.lfFaceName, qsizetype(strnlen(font.lfFaceName, LF_FACESIZE))))};
    // The negative height set above asks for the size of the em and not of the cell, which also
    // includes the internal leading.
    Select(font_, [&](uint32_t handle) { return emf::CreateFontRecord(handle, logFont); });
  }

  template <class Value>
  void Set(std::optional<Value>& written, Value value, QByteArray (*record)(Value)) {
    if (written == value) return;
    Add(record(value));
    written = value;
  }

  // The colours, modes and clip of the state, as far as they differ from
  // what was written last.
  void Prepare(const DrawingState& state, const std::optional<QRectF>& clip) {
    Set<uint32_t>(bkMode_, uint32_t(state.bkMode), emf::SetBkModeRecord);
    Set<uint32_t>(bkColor_, ToColorRef(state.bkColor), emf::SetBkColorRecord);
    Set<uint32_t>(textColor_, ToColorRef(state.textColor), emf::SetTextColorRecord);
    Set<uint32_t>(rop2_, Rop2(state.pen.mode), emf::SetRop2Record);
    if (clip == clip_) return;
    // Intersecting can only narrow a clip, so a new one starts from a reset; for no clip the reset
    // is enough.
    Add(emf::ResetClipRecord());
    if (clip)
      Add(emf::IntersectClipRecord(
          {Round(clip->left()), Round(clip->top()), Round(clip->right()), Round(clip->bottom())}));
    clip_ = clip;
  }

  // Device units of the header's bounds for a rectangle in 0.01 mm.
  emf::RectL DeviceBounds(const QRectF& area) const {
    const QRectF device = toPage_.inverted().mapRect(area);
    return {Round(device.left()), Round(device.top()), Round(device.right()),
            Round(device.bottom())};
  }

  // Plays a list whose device pixels Base maps into 0.01 mm of the page.
  void Play(const DisplayList& list, const QTransform& base, std::optional<QRectF> outerClip) {
    // Each list starts from a default state, a nested one too, while the written state tracked in
    // the members carries on across lists because the file has just one.
    DrawingState state;
    for (const MetaRecord& record : list.Records()) {
      if (std::visit([](const auto& r) { return r.kDraws; }, record)) {
        std::optional<QRectF> clip = outerClip;
        if (state.clip) {
          const QRectF own = base.mapRect(QRectF(*state.clip));
          clip = clip ? clip->intersected(own) : own;
        }
        if (!clip || !clip->isEmpty()) Draw(record, state, base, clip);
      }
      // Comes after drawing: a line starts at the position that stood before its record.
      ApplyRecord(state, record);
    }
  }

  void Draw(const MetaRecord& record, const DrawingState& state, const QTransform& base,
            const std::optional<QRectF>& clip) {
    const QTransform full = LogicalToDevice(state) * base;
    // The overload for the record's kind is chosen at compile time; a kind without one falls to
    // the empty template below, so a new drawing record needs its own DrawShape.
    std::visit(
        [&](const auto& r) {
          using Kind = std::decay_t<decltype(r)>;
          if constexpr (std::is_same_v<Kind, StretchPictureRecord>) {
            // A picture skips Prepare, since the shapes inside it bring their own state and clip.
            DrawPicture(*r.stretch, full, clip);
          } else {
            Prepare(state, clip);
            DrawShape(r, state, full, base);
          }
        },
        record);
  }

  void DrawShape(const LineToRecord& r, const DrawingState& state, const QTransform& full,
                 const QTransform&) {
    SelectPen(state.pen, full);
    const emf::PointL from = ToPoint(full.map(QPointF(state.position.X, state.position.Y)));
    // position_ is where the last written line ended. A path 0,0 to 10,0 to 10,5 thus needs one
    // move and two lines; the comparison uses rounded points, which are what the file holds.
    if (!position_ || position_->x != from.x || position_->y != from.y)
      Add(emf::MoveToRecord(from));
    position_ = ToPoint(full.map(QPointF(r.point.X, r.point.Y)));
    Add(emf::LineToRecord(*position_));
  }

  void DrawShape(const RectangleRecord& r, const DrawingState& state, const QTransform& full,
                 const QTransform&) {
    SelectPen(state.pen, full);
    SelectBrush(state.brush);
    Add(emf::RectangleRecord(ToRect(full, r.rect)));
  }

  void DrawShape(const EllipseRecord& r, const DrawingState& state, const QTransform& full,
                 const QTransform&) {
    SelectPen(state.pen, full);
    SelectBrush(state.brush);
    Add(emf::EllipseRecord(ToRect(full, r.rect)));
  }

  void DrawShape(const FillRectRecord& r, const DrawingState&, const QTransform& full,
                 const QTransform&) {
    SelectStock(pen_, emf::NULL_PEN);
    SelectBrush(r.brush);
    Add(emf::RectangleRecord(ToRect(full, r.rect)));
  }

  void DrawShape(const TextRecord& record, const DrawingState& state, const QTransform& full,
                 const QTransform& base) {
    const TextRun& run = *record.run;
    const std::shared_ptr<const LineLayout> line =
        SharedLineLayout(state.font, run.text, (run.options & TEXT_PREFIX) != 0);
    // Placed as the player places it; the base applies in full.
    const QTransform cell = TextCellToDevice(state, record.origin) * base;
    // Lengths of the cell's unit vectors, which stay right when the text is turned; m11 alone
    // would be 0 at 90 degrees.
    const double scaleX = std::hypot(cell.m11(), cell.m12());
    const double scaleY = std::hypot(cell.m21(), cell.m22());
    const FontMetrics& metrics = line->Metrics();
    // A cell stretched more one way than the other narrows or widens the
    // glyphs: the average width says by how much.
    const bool stretched = std::abs(scaleX - scaleY) > 0.01 * scaleY;
    std::optional<double> width;
    if (state.font.lfWidth)
      width = state.font.lfWidth * scaleX;
    else if (stretched)
      width = metrics.averageWidth * scaleX;
    SelectFont(state.font, metrics.emHeight * scaleY, width);

    const QString shown = ShownText(run);
    emf::TextOut text{};
    // The left end of the baseline, to agree with the alignment set in Write.
    text.reference = ToPoint(cell.map(QPointF(0, metrics.ascent)));
    text.options = run.options & (ETO_OPAQUE | ETO_CLIPPED);
    if (text.options) text.rect = ToRect(full, run.rect);
    text.text = Utf16(shown);
    // The line is shaped at the reference size; the factor takes it to the font's size and
    // stretch, then to 0.01 mm.
    text.dx = Advances(shown, ReferenceFont(state.font),
                       metrics.emHeight / kReferencePixelSize * metrics.stretch * scaleX);
    text.bounds = DeviceBounds(cell.mapRect(QRectF(0, 0, line->Width(), line->Height())));
    Add(emf::ExtTextOutRecord(text));
  }

  void DrawShape(const StretchBitmapRecord& record, const DrawingState&, const QTransform& full,
                 const QTransform&) {
    const StretchedBitmap& r = *record.stretch;
    if (r.image.isNull()) return;
    // The corners stay unordered here, since their order tells which way to mirror: with x running
    // from 100 to 0 the image is mirrored left to right, while ToRect still gives 0 to 100. A
    // mapping with a negative scale has the same effect.
    const emf::PointL a = ToPoint(full.map(QPointF(r.rect.Left, r.rect.Top)));
    const emf::PointL b = ToPoint(full.map(QPointF(r.rect.Right, r.rect.Bottom)));
    const QRectF area = QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized();
    // Readers differ on negative extents: a rectangle given right to left or
    // bottom to top turns the image instead.
    Add(emf::StretchDibRecord(DeviceBounds(area), ToRect(full, r.rect),
                              r.image.mirrored(b.x < a.x, b.y < a.y), r.copyMode));
  }

  // State records draw nothing.
  template <class StateRecord>
  void DrawShape(const StateRecord&, const DrawingState&, const QTransform&, const QTransform&) {}

  // A nested picture: its frame onto the mapped rectangle, within the clip.
  void DrawPicture(const StretchedPicture& r, const QTransform& full,
                   const std::optional<QRectF>& clip) {
    if (!r.picture.records || r.picture.widthPx <= 0 || r.picture.heightPx <= 0) return;
    const QPointF a = full.map(QPointF(r.rect.Left, r.rect.Top));
    const QPointF b = full.map(QPointF(r.rect.Right, r.rect.Bottom));
    // A picture 200 pixels wide between 1000 and 5000 gets scale 20, so its pixel 50 lands at
    // 2000. Corners in reverse order give a negative scale, which mirrors the content.
    const QTransform inner((b.x() - a.x()) / r.picture.widthPx, 0, 0,
                           (b.y() - a.y()) / r.picture.heightPx, a.x(), a.y());
    Play(*r.picture.records, inner, clip);
  }

  const TMetafile& page_;
  const QTransform toPage_;  // reference pixels -> 0.01 mm
  QByteArray body_;
  uint32_t records_ = 0;
  uint32_t handles_ = 1;  // handle 0 stands for the metafile itself
  // Each slot owns two handles: pens 1 and 2, brushes 3 and 4, fonts 5 and 6. A further kind would
  // start at 7.
  ObjectSlot pen_{1, 0, {}};
  ObjectSlot brush_{3, 0, {}};
  ObjectSlot font_{5, 0, {}};
  std::optional<uint32_t> bkMode_, bkColor_, textColor_, rop2_;
  std::optional<emf::PointL> position_;
  std::optional<QRectF> clip_;
};

}  // namespace

QByteArray MetafileToEmf(const TMetafile& metafile) {
  // The writer divides by width and height and inverts the page scale, so all four must be
  // positive before it is built.
  if (metafile.MMWidth() <= 0 || metafile.MMHeight() <= 0 || metafile.Width() <= 0 ||
      metafile.Height() <= 0)
    throw EInvalidOperation("Metafile has no frame to export");
  return EmfWriter(metafile).Write();
}

void SaveMetafileToEmf(const TMetafile& metafile, const std::string& path) {
  // The bytes are ready before the file is opened, so a metafile without a frame throws and leaves
  // an existing file as it was.
  const QByteArray bytes = MetafileToEmf(metafile);
  QFile file(QString::fromStdString(path));
  // The flush brings out errors that buffering would hold back until the file closes.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
    throw EWriteError("Cannot write " + path);
}
