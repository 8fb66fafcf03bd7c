// Device-independent font metrics. A LOGFONTA is resolved to a font through
// Qt (and so fontconfig's aliases); its metrics come from the font's design
// tables (OS/2 ascent, descent and average width, hhea line gap, head units
// per em), unhinted, scaled to the em height the record asks for, in the
// record's own (logical) units. The same record thus measures the same at 96
// and at 600 dpi. An explicit lfWidth stretches the font horizontally so that
// its average character width is lfWidth.
#pragma once

#include <QFont>

#include "platform/graphics/font_records.h"

struct FontMetrics {
  double emHeight;  // logical units
  double ascent;    // logical units
  double descent;   // logical units
  double externalLeading;
  double averageWidth;  // after the horizontal stretch
  double maxWidth;      // after the horizontal stretch
  double stretch;       // horizontal factor (1 without an explicit width)
};

// The reference size at which text is shaped; logical sizes scale from it.
constexpr int kReferencePixelSize = 256;

// The Qt font of a record at the reference pixel size, unhinted.
QFont ReferenceFont(const LOGFONTA& logFont);
FontMetrics MeasureFont(const LOGFONTA& logFont);
// The record's metrics in the original layout (rounded to whole logical units).
TEXTMETRICA ToTextMetrics(const LOGFONTA& logFont, const FontMetrics& metrics);
// ToTextMetrics of the record's own metrics; a thread keeps those of the
// record it asked about last, since text comes in runs of one font.
TEXTMETRICA MeasureTextMetrics(const LOGFONTA& logFont);
