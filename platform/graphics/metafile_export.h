// Export of a recorded page: to a QImage or PNG file at a resolution (the
// page's frame in pixels at that resolution, on white paper unless the page
// fills it), to an SVG file and to a one-page PDF file of the frame's size.
// Failures to write raise EWriteError.
#pragma once

#include <QImage>
#include <string>

#include "platform/graphics/metafile.h"

QImage RenderMetafileToImage(const TMetafile& metafile, int dpi);
void SaveMetafileToPng(const TMetafile& metafile, const std::string& path, int dpi);
void SaveMetafileToSvg(const TMetafile& metafile, const std::string& path);
void SaveMetafileToPdf(const TMetafile& metafile, const std::string& path);
