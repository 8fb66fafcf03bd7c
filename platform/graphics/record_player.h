// Plays metafile records onto a QPainter. The player maps logical units
// through the record's drawing state to the recording device's pixels, and
// those through a base transform to the painter's device; shapes are placed
// on whole device pixels of the painter as the original platform places them
// (a rectangle covers Left..Right-1, a line leaves out its last pixel), text
// is laid out in logical units (text_layout.h) and then transformed, so it
// lands at the same place in page units at any resolution.
//
// The outer clip (painter device pixels) limits everything the player draws;
// a state's clip is intersected with it. The painter's clip is changed only
// where it would cut something of what a record draws (a PDF writes every
// change as a clip path with a graphics state); into a PDF, Play holds text
// back past the shapes after it that it does not meet, so that texts and
// shapes each come in runs under one transform. A nested picture is played
// with the frame of the picture mapped onto the transformed target rectangle:
// a rectangle with swapped corners mirrors it, both swapped turn it by 180°.
#pragma once

#include <QPainter>
#include <QRegion>
#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics/display_list.h"
#include "platform/graphics/drawing_state.h"

class LineLayout;

class RecordPlayer {
 public:
  // Base maps recording-device pixels to painter device pixels; the painter's
  // own world transform is left untouched at the end of every record. A known
  // ClipInForce (none inside: clipping off) is the painter's clip as it
  // stands, which Play then leaves alone where a record's clip is the same.
  RecordPlayer(QPainter& painter, const QTransform& base, std::optional<QRegion> outerClip,
               std::optional<std::optional<QRegion>> clipInForce = std::nullopt);

  // Draws one record as the state (the state before the record) says.
  void Draw(const MetaRecord& record, const DrawingState& state);

  // Plays a whole list from the initial drawing state.
  void Play(const DisplayList& list);

  QPainter& Painter() { return painter_; }
  const QTransform& Base() const { return base_; }

 private:
  friend struct RecordDrawer;
  static bool Draws(const MetaRecord& record);
  // Draws a record with the painter in device pixels (text in the transform
  // of its glyphs), leaving the painter's transform, hints, brush and clip as
  // the record needed them.
  void DrawInDevicePixels(const MetaRecord& record, const DrawingState& state);
  // The painter in device pixels, unsmoothed, composing as State's pen.
  void PrepareDevicePixels(const DrawingState& state);
  // Holds back a text record whose drawn pixels are known; false for others.
  bool HoldText(const MetaRecord& record, const DrawingState& state);
  // Draws the held texts before what is drawn within Drawn (device pixels;
  // none: anywhere) where they meet, then prepares the painter for State.
  void ReleaseHeldTexts(const DrawingState& state, const std::optional<QRectF>& drawn);
  void DrawHeldTexts();
  // The clip of a state: the outer clip and the state's, device pixels.
  std::optional<QRegion> ClipOf(const DrawingState& state) const;
  // Sets the painter clip for the state, narrowed to Box where given, unless
  // it is set already or would cut nothing of Drawn (device pixels; none:
  // unknown) where the clip in force cuts nothing either; false when nothing
  // can be drawn.
  bool PrepareClip(const DrawingState& state, const std::optional<QRectF>& drawn,
                   const std::optional<QRect>& box);

  QPainter& painter_;
  QTransform base_;
  std::optional<QRegion> outerClip_;
  std::optional<std::optional<QRegion>> clipInForce_;
  // The clip this player last set (none: clipping off); unknown while empty.
  std::optional<std::optional<QRegion>> appliedClip_;
  struct HeldText {
    const TextRecord* record;
    std::shared_ptr<const LineLayout> line;
    DrawingState state;
    QRect pixels;  // device pixels it may paint
  };
  std::vector<HeldText> heldTexts_;
};

// The painter's clip in device pixels; none when it does not clip.
std::optional<QRegion> PainterClipInDevice(QPainter& painter);

// Plays a picture onto a painter into Target (painter coordinates, as the
// painter's world transform maps them), honouring the painter's clip.
void PlayPicture(QPainter& painter, const MetafilePicture& picture, const QRectF& target);
