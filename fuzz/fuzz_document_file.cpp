// Fuzz target: arbitrary bytes as a document file (platform/graphics/
// document_file.h). Reading must succeed or raise EReadError, within the
// fuzzer's time and memory; a document that reads must write back to bytes
// that read again and write back the same, and each of its pages must draw
// onto a small image.
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/support/fuzz_failure.h"
#include "fuzz/support/fuzzed_document.h"
#include "fuzz/support/qt_fuzzing.h"
#include "platform/classes/exceptions.h"
#include "platform/graphics/document_file.h"

namespace {

QByteArray Rewritten(const DocumentPages& pages) {
  std::vector<const TMetafile*> list;
  for (const TOwned<TMetafile>& page : pages) list.push_back(page.get());
  return DocumentToBytes(list);
}

void DrawPages(const DocumentPages& pages) {
  QImage image(32, 32, QImage::Format_RGB32);
  for (const TOwned<TMetafile>& page : pages) {
    image.fill(Qt::white);
    QPainter painter(&image);
    page->Draw(painter, QRectF(0, 0, image.width(), image.height()));
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
  StartQtForFuzzing((*argv)[0]);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<DocumentPages> pages = ReadFuzzedDocument(data, size);
  if (!pages) return 0;
  const QByteArray written = Rewritten(*pages);
  try {
    if (Rewritten(DocumentFromBytes(written, FuzzDocumentLimits())) != written)
      FuzzFailure("a document reads back other than it was written");
  } catch (const EReadError&) {
    FuzzFailure("a written document cannot be read");
  }
  DrawPages(*pages);
  return 0;
}
