// A recorded page as an enhanced metafile file. Drawing is written in 0.01 mm
// of the page (an anisotropic mapping of the frame onto the reference
// device's pixels); the records' own mappings and nested pictures are resolved
// into that unit, so a nested picture is flattened into the page. Pens,
// brushes and fonts become created objects, selected when the drawing needs
// them and deleted when replaced; text is written as UTF-16 with its baseline
// origin and character advances (and a font width where its cell is stretched
// more one way than the other); bitmaps as 24-bit device-independent bitmaps
// on positive extents (turned where the rectangle is given backwards).
// Pages without a frame raise EInvalidOperation, failures to write EWriteError.
#pragma once

#include <QByteArray>
#include <string>

#include "platform/graphics/metafile.h"

QByteArray MetafileToEmf(const TMetafile& metafile);
void SaveMetafileToEmf(const TMetafile& metafile, const std::string& path);
