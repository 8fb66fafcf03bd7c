/*
 * Compares two recordings record by record. SameDrawing walks both lists in step and hands each
 * pair of equal kind to a SameRecord overload, with the template serving the kinds of one value.
 * Payloads held by pointer are compared by address first and by content only when the addresses
 * differ. A nested picture leads back through SamePicture into SameDrawing, so the recursion goes
 * as deep as the pictures are nested.
 */
#include "platform/graphics/display_list_compare.h"

#include <cstring>

namespace {

// A record of one value. A record that gains a member no longer binds here,
// so it cannot be compared without it.
template <class Record>
bool SameRecord(const Record& a, const Record& b) {
  const auto& [x] = a;
  const auto& [y] = b;
  return x == y;
}

bool SameRecord(const FillRectRecord& a, const FillRectRecord& b) {
  const auto& [rectA, brushA] = a;
  const auto& [rectB, brushB] = b;
  return rectA == rectB && brushA == brushB;
}

bool SameRecord(const SelectFontRecord& a, const SelectFontRecord& b) {
  // The comparison covers the whole structure, including the bytes of the face name after its
  // terminating zero. Fonts that differ only there count as different.
  return a.font == b.font || std::memcmp(a.font.get(), b.font.get(), sizeof(LOGFONTA)) == 0;
}

bool SameRecord(const TextRecord& a, const TextRecord& b) {
  if (a.origin != b.origin) return false;
  if (a.run == b.run) return true;
  const auto& [textA, optionsA, rectA] = *a.run;
  const auto& [textB, optionsB, rectB] = *b.run;
  return textA == textB && optionsA == optionsB && rectA == rectB;
}

bool SameRecord(const StretchPictureRecord& a, const StretchPictureRecord& b) {
  if (a.stretch == b.stretch) return true;
  const auto& [rectA, pictureA] = *a.stretch;
  const auto& [rectB, pictureB] = *b.stretch;
  return rectA == rectB && SamePicture(pictureA, pictureB);
}

bool SameRecord(const StretchBitmapRecord& a, const StretchBitmapRecord& b) {
  if (a.stretch == b.stretch) return true;
  const auto& [rectA, imageA, modeA] = *a.stretch;
  const auto& [rectB, imageB, modeB] = *b.stretch;
  return rectA == rectB && modeA == modeB && imageA == imageB;
}

}  // namespace

bool SameDrawing(const DisplayList& a, const DisplayList& b) {
  if (&a == &b) return true;
  const std::vector<MetaRecord>& first = a.Records();
  const std::vector<MetaRecord>& second = b.Records();
  if (first.size() != second.size()) return false;
  for (size_t i = 0; i < first.size(); ++i) {
    // Must come before the visit: std::get throws when the second record holds another kind than
    // the first.
    if (first[i].index() != second[i].index()) return false;
    const bool same = std::visit(
        [&](const auto& record) {
          return SameRecord(record, std::get<std::decay_t<decltype(record)>>(second[i]));
        },
        first[i]);
    if (!same) return false;
  }
  return true;
}

bool SamePicture(const MetafilePicture& a, const MetafilePicture& b) {
  if (a.widthPx != b.widthPx || a.heightPx != b.heightPx) return false;
  if (a.records == b.records) return true;
  // Two null lists were already equal above, so a null here means only one side has a list. A null
  // list and an empty one count as different.
  return a.records && b.records && SameDrawing(*a.records, *b.records);
}
