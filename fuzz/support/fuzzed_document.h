// Document files in fuzzer bytes, read within the fuzzer's memory limit.
#pragma once

#include <QByteArrayView>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/classes/exceptions.h"
#include "platform/graphics/document_file.h"

// Bitmaps of 16 megabytes at most.
inline const DocumentFileLimits& FuzzDocumentLimits() {
  static const DocumentFileLimits limits = [] {
    DocumentFileLimits fuzzing;
    fuzzing.maxBitmapPixels = fuzzing.maxTotalPixels = int64_t(1) << 22;
    return fuzzing;
  }();
  return limits;
}

// The pages of the document in Data, or none when the reader refuses it with
// EReadError, as it must for bytes that are not a document.
inline std::optional<DocumentPages> ReadFuzzedDocument(const uint8_t* data, size_t size) {
  try {
    return DocumentFromBytes(QByteArrayView(data, qsizetype(size)), FuzzDocumentLimits());
  } catch (const EReadError&) {
    return std::nullopt;
  }
}
