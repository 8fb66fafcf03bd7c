/*
 * Turns recorded pages into one byte array and back. Saving goes from SaveDocumentFile through
 * DocumentToBytes to WriteRecords for each page; loading goes from LoadDocumentFile through
 * DocumentFromBytes and ReadPage to ReadRecords. One ReadBudget is passed by reference through all
 * pages, so its limits hold for the document as a whole. A fault throws out of the reader at once,
 * so a caller gets all the pages or none.
 */
#include "platform/graphics/document_file.h"

#include "platform/classes/exceptions.h"
#include "platform/classes/file_stream.h"
#include "platform/classes/memory_stream.h"
#include "platform/graphics/document_file_records.h"

namespace {

// The array has no terminating zero, so its length has to come from sizeof.
constexpr char kMagic[8] = {'Z', 'L', 'K', 'V', 'D', 'O', 'C', 0x1A};
// The frame and resolution (four values) and a record count.
constexpr int64_t kMinPageBytes = 20;
constexpr int32_t kMaxDpi = 100'000;

int32_t ReadNonNegative(ByteReader& in, const char* what, int32_t last) {
  // Taken before the read, so that the error points at the first byte of the value and not behind
  // it.
  const int64_t at = in.Offset();
  const int32_t value = in.I32();
  if (value < 0 || value > last)
    in.Fail(std::string(what) + " " + std::to_string(value) + " out of range 0.." +
                std::to_string(last),
            at);
  return value;
}

TOwned<TMetafile> ReadPage(ByteReader& in, ReadBudget& budget) {
  const int32_t mmWidth = ReadNonNegative(in, "page width", INT32_MAX);
  const int32_t mmHeight = ReadNonNegative(in, "page height", INT32_MAX);
  const int64_t at = in.Offset();
  const int32_t dpiX = ReadNonNegative(in, "resolution", kMaxDpi);
  const int32_t dpiY = ReadNonNegative(in, "resolution", kMaxDpi);
  if (dpiX == 0 || dpiY == 0) in.Fail("resolution 0", at);
  TOwned<TMetafile> page(new TMetafile);
  page->SetMMWidth(mmWidth);
  page->SetMMHeight(mmHeight);
  page->FinishRecording(ReadRecords(in, budget, 0), dpiX, dpiY);
  return page;
}

}  // namespace

QByteArray DocumentToBytes(const std::vector<const TMetafile*>& pages) {
  ByteWriter out;
  out.Bytes(QByteArrayView(kMagic, sizeof kMagic));
  out.U32(kDocumentFileVersion);
  out.U32(uint32_t(pages.size()));
  for (const TMetafile* page : pages) {
    out.I32(page->MMWidth());
    out.I32(page->MMHeight());
    out.I32(page->ReferenceDpiX());
    out.I32(page->ReferenceDpiY());
    WriteRecords(out, *page->Records());
  }
  return out.Result();
}

void SaveDocumentFile(const std::vector<const TMetafile*>& pages, const std::string& path) {
  // The bytes are complete before the file is created, so a failure while encoding does not touch
  // the path.
  const QByteArray bytes = DocumentToBytes(pages);
  TFileStream file(path, fmCreate);
  file.WriteBuffer(bytes.data(), bytes.size());
  file.Close();
}

DocumentPages DocumentFromBytes(QByteArrayView bytes, const DocumentFileLimits& limits) {
  ByteReader in(bytes);
  // The length is tested first so that a very short input is reported as a wrong signature, not as
  // missing bytes.
  if (in.Left() < int64_t(sizeof kMagic) ||
      in.Bytes(sizeof kMagic) != QByteArrayView(kMagic, sizeof kMagic))
    in.Fail("not a document file (no \"ZLKVDOC\" signature)", 0);
  const int64_t versionAt = in.Offset();
  const uint32_t version = in.U32();
  if (version != kDocumentFileVersion)
    in.Fail("version " + std::to_string(version) + " (this reader knows version " +
                std::to_string(kDocumentFileVersion) + ")",
            versionAt);
  // Count also bounds the reserve below by the size of the input: with 100 bytes left, at most 5
  // pages of 20 bytes can be announced.
  const uint32_t count = in.Count(kMinPageBytes, limits.maxPages, "pages");
  ReadBudget budget{limits};
  DocumentPages pages;
  pages.reserve(count);
  for (uint32_t i = 0; i < count; ++i) pages.push_back(ReadPage(in, budget));
  if (in.Left() != 0) in.Fail(std::to_string(in.Left()) + " bytes after the last page");
  return pages;
}

DocumentPages LoadDocumentFile(const std::string& path, const DocumentFileLimits& limits) {
  TMemoryStream file;
  file.LoadFromFile(path, limits.maxFileBytes);
  // The view borrows the stream's memory, which lives until the return. Texts, face names and
  // bitmaps are copied out while reading, so the pages do not refer to it.
  return DocumentFromBytes(
      QByteArrayView(reinterpret_cast<const char*>(file.Memory()), file.Bytes().size()), limits);
}
