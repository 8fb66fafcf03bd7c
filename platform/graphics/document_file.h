// Document files: the recorded pages of a document in a versioned binary
// file, little-endian throughout:
//
//   magic "ZLKVDOC" 0x1A, u32 version (1), u32 page count, then per page
//   i32 MMWidth, i32 MMHeight (0.01 mm), i32 reference dpi x, i32 dpi y and
//   its records: u32 count, then per record a u8 tag and its values. Texts
//   and face names keep their bytes; a text and a bitmap's PNG bytes are a
//   u32 length and the bytes; a nested picture is its frame in reference
//   pixels (i32 width, i32 height) and its own records.
//
// The reader trusts nothing: every length and count is checked against the
// bytes left and against the limits below, every enumerated value against
// its range. A fault raises EReadError naming the byte offset where it is.
// Coordinates, extents, pen widths and font values are read as they are: the
// canvas records any int for them, and drawing copes with every one (device
// coordinates clamped, drawing_state.h; huge or stretched glyphs and shapes
// far beyond the device, glyph_outlines.h and cut_fill.h).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/classes/component.h"
#include "platform/graphics/metafile.h"

inline constexpr uint32_t kDocumentFileVersion = 1;

// Bounds of what a reader accepts.
struct DocumentFileLimits {
  int64_t maxFileBytes = int64_t(1) << 30;
  int64_t maxPages = 100'000;
  // Records of all pages and nested pictures together.
  int64_t maxRecords = int64_t(1) << 23;
  int maxNesting = 16;
  int64_t maxTextBytes = int64_t(1) << 20;
  int maxBitmapSide = 32768;
  int64_t maxBitmapPixels = int64_t(1) << 25;
  // Pixels of all bitmaps together.
  int64_t maxTotalPixels = int64_t(1) << 26;
};

using DocumentPages = std::vector<TOwned<TMetafile>>;

QByteArray DocumentToBytes(const std::vector<const TMetafile*>& pages);
// EFCreateError when the file cannot be created, EWriteError when it cannot
// be written.
void SaveDocumentFile(const std::vector<const TMetafile*>& pages, const std::string& path);

DocumentPages DocumentFromBytes(QByteArrayView bytes, const DocumentFileLimits& limits = {});
// EFOpenError when the file cannot be opened, EReadError when it cannot be
// read or is malformed.
DocumentPages LoadDocumentFile(const std::string& path, const DocumentFileLimits& limits = {});
