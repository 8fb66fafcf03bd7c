// TClipboard: the system clipboard, reached through Clipboard(), over Qt's
// clipboard.
//
// The clipboard formats of the class library are answered from the MIME types
// on the Qt clipboard:
// - a metafile (CF_ENHMETAFILE) goes on as a vector page: image/svg+xml from
//   the metafile's SVG export, application/pdf with one page of the frame's
//   physical size, and a PNG image of the page at 96 dpi for programs that
//   only paste bitmaps; CF_ENHMETAFILE is present when image/svg+xml is.
// - a bitmap (CF_BITMAP, also answered for CF_DIB) is Qt's clipboard image.
// - CF_PICTURE is present when either of them is; CF_TEXT when there is text.
// Assigning builds every format first, so a graphic that cannot be copied
// leaves the clipboard as it was.
#pragma once

#include <cstdint>

#include "platform/classes/component.h"
#include "platform/classes/exceptions.h"

class TBitmap;

// The class library's error for graphics it cannot read.
class EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};

constexpr uint16_t CF_TEXT = 1;
constexpr uint16_t CF_BITMAP = 2;
constexpr uint16_t CF_DIB = 8;
constexpr uint16_t CF_PALETTE = 9;
constexpr uint16_t CF_ENHMETAFILE = 14;
// Any picture the class library can read: a bitmap or a metafile.
constexpr uint16_t CF_PICTURE = 0xC000;

class TClipboard : public TPersistent {
 public:
  ZELKOVA_CLASS_NAME(TClipboard)

  // Empties the clipboard.
  void Clear();
  // Puts a TMetafile or a TBitmap on the clipboard in place of what it held.
  // Raises EInvalidGraphic for an empty graphic and EConvertError for any
  // other source.
  void Assign(const TPersistent* source) override;
  bool HasFormat(uint16_t format) const;
  // Loads the clipboard's bitmap into Bitmap; raises EInvalidGraphic
  // "Unsupported clipboard format" when the clipboard holds no image.
  void GetBitmap(TBitmap& bitmap) const;
};

// The process-wide clipboard object.
TClipboard* Clipboard();
