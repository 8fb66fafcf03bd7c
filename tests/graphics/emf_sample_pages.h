// Pages for checking exported metafiles with other programs: a page of
// framed texts (Latin and Japanese, left, centred and right aligned) and
// shapes in 0.1 mm units, a page of framed bitmap, turned text, nested
// picture and clip, and random pages from a seed.
#pragma once

#include <cstddef>
#include <random>

#include "platform/graphics/metafile.h"

// 150 x 100 mm, recorded for a 600 dpi device. The frames are blue, the
// texts black; every text lies inside a frame.
void RecordTextAndShapesPage(TMetafile& page);

// 150 x 100 mm like the page above: four blue frames holding a bitmap with
// its top-left quarter black stretched onto a rectangle given right to left
// and bottom to top (so the black lands bottom right), text turned a quarter
// left, a nested picture whose top-left quarter is black and, last, a black
// fill clipped to a rectangle inside its frame.
void RecordPlacementPage(TMetafile& page);

// The framed pages by name.
struct FramedPage {
  const char* name;
  void (*record)(TMetafile& page);
  size_t frames;
};
inline constexpr FramedPage kFramedPages[] = {{"text-and-shapes", RecordTextAndShapesPage, 4},
                                              {"placement", RecordPlacementPage, 4}};

// Random size, reference resolution, mappings, clips, pens, brushes, fonts,
// shapes, texts, bitmaps and nested pictures.
void RecordRandomPage(TMetafile& page, std::mt19937& random);
