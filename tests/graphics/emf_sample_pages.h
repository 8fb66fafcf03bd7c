// Pages for checking exported metafiles with other programs: a page of
// framed texts (Latin and Japanese, left, centred and right aligned) and
// shapes in 0.1 mm units, and random pages from a seed.
#pragma once

#include <random>

#include "platform/graphics/metafile.h"

// 150 x 100 mm, recorded for a 600 dpi device. The frames are blue, the
// texts black; every text lies inside a frame.
void RecordTextAndShapesPage(TMetafile& page);

// Random size, reference resolution, mappings, clips, pens, brushes, fonts,
// shapes, texts, bitmaps and nested pictures.
void RecordRandomPage(TMetafile& page, std::mt19937& random);
