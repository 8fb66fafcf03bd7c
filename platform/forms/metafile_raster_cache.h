// Renderings of the last metafiles an image control showed, kept as images
// in device pixels so that showing one of them again (a repaint, a scroll, a
// page shown again after another) costs a copy instead of a replay. A
// recording made again from the same inputs is recognised by its records.
//
// Only a rendering that covers its whole rectangle opaquely is kept: it then
// has the pixels a replay onto the screen would leave, whatever is beneath.
// A translucent one is drawn from its records each time.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <array>

#include "platform/graphics/metafile_records.h"

class TMetafile;

class MetafileRasterCache {
 public:
  // Draws the metafile into target (painter coordinates) from a kept
  // rendering, making it first if needed; false when the painter does not
  // map target onto whole device pixels or the rendering would be too big,
  // and the caller draws the metafile itself.
  bool Draw(QPainter& painter, const TMetafile& metafile, const QRect& target);
  // Whether Draw onto a device of that pixel ratio would copy a kept opaque
  // rendering of the given size, covering every pixel of it.
  bool KeepsOpaque(const TMetafile& metafile, QSize size, double devicePixelRatio) const;
  void Clear();

 private:
  struct Entry {
    MetafilePicture picture;
    QSize device;
    double devicePixelRatio = 0;
    QImage image;  // null for a rendering that is not opaque
  };
  Entry* Find(const MetafilePicture& picture, QSize device, double devicePixelRatio);
  int IndexOf(const MetafilePicture& picture, QSize device, double devicePixelRatio) const;
  static QImage Render(const TMetafile& metafile, QSize device, double devicePixelRatio);

  // The one shown and the one before it, most recent first.
  std::array<Entry, 2> entries_;
};
