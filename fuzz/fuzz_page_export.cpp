// Fuzz target: arbitrary bytes as a document file, whose pages are exported
// as page_export writes them: as an enhanced metafile, an SVG file and a PDF
// file (platform/graphics/emf_writer.h, metafile_export.h). Reading must
// succeed or raise EReadError; each page of a document that read must export
// to every kind, or raise EInvalidOperation when it has no frame.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/fuzz_failure.h"
#include "fuzz/support/fuzzed_document.h"
#include "fuzz/support/qt_fuzzing.h"
#include "platform/classes/exceptions.h"
#include "platform/graphics/document_file.h"
#include "platform/graphics/emf_writer.h"
#include "platform/graphics/metafile_export.h"

namespace {

void ExportPage(const TMetafile& page) {
  try {
    if (MetafileToEmf(page).isEmpty()) FuzzFailure("a page exports to an empty metafile");
  } catch (const EInvalidOperation&) {
    return;
  }
  try {
    SaveMetafileToSvg(page, "/dev/null");
    SaveMetafileToPdf(page, "/dev/null");
  } catch (const Exception&) {
    FuzzFailure("a page with a frame cannot be exported");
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
  for (const TOwned<TMetafile>& page : *pages) ExportPage(*page);
  return 0;
}
