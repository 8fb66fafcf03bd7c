// Saving the recorded document: all its pages as a document file, one page
// as an enhanced metafile.
#include <vector>

#include "components/qvPrev.h"
#include "platform/classes/exceptions.h"
#include "platform/graphics/document_file.h"
#include "platform/graphics/emf_writer.h"

// Both save methods pass through this check before they touch the stored pages. BeginDoc already
// sets dsRecorded, so that state alone can't tell a finished document from one still being
// recorded; the open canvas does, and is tested first.
void TCustomqvPrev::RequireClosedDocument(const char* operation) const {
  if (FCanvas)
    throw EInvalidOperation(std::string(operation) +
                            ": a page is being recorded (call EndDoc first)");
  if (FDocState != dsRecorded || FPages.empty())
    throw EInvalidOperation(std::string(operation) + ": no document is recorded");
}

void TCustomqvPrev::SaveDocumentToFile(const std::string& path) {
  RequireClosedDocument("SaveDocumentToFile");
  std::vector<const TMetafile*> pages;
  // The list borrows its pointers in page order; FPages keeps ownership and must not change during
  // the save.
  for (const TOwned<TMetafile>& page : FPages) pages.push_back(page.get());
  SaveDocumentFile(pages, path);
}

void TCustomqvPrev::SavePageAsEmf(int page, const std::string& path) {
  RequireClosedDocument("SavePageAsEmf");
  const TMetafile* stored = StoredPage(page);
  // Pages count from 1, so 0 is rejected too.
  if (!stored)
    throw EInvalidArgument("SavePageAsEmf: page " + std::to_string(page) + " is not in 1.." +
                           std::to_string(StoredPageCount()));
  SaveMetafileToEmf(*stored, path);
}
