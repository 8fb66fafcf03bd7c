/*
 * Holds a page as a shared display list plus frame and resolution, and hands it out for playback
 * as a MetafilePicture. Recording and assignment replace the list pointer and leave the list
 * itself alone, so pictures and records made earlier keep their content.
 */
#include "platform/graphics/metafile.h"

#include "platform/graphics/record_player.h"

namespace {

// One empty list shared by all metafiles without records, which keeps records_ from being null.
const std::shared_ptr<const DisplayList>& NoRecords() {
  static const std::shared_ptr<const DisplayList> none = std::make_shared<const DisplayList>();
  return none;
}

}  // namespace

TMetafile::TMetafile() : records_(NoRecords()) {}

void TMetafile::SetMMWidth(int hundredthsOfMm) { mmWidth_ = hundredthsOfMm; }
void TMetafile::SetMMHeight(int hundredthsOfMm) { mmHeight_ = hundredthsOfMm; }

bool TMetafile::Empty() const { return !recorded_; }

// A frame 21000 wide (210 mm) at 96 dpi gives 793.7, so 794 pixels.
int TMetafile::Width() const { return MulDiv(mmWidth_, dpiX_, 2540); }
int TMetafile::Height() const { return MulDiv(mmHeight_, dpiY_, 2540); }

void TMetafile::Clear() {
  records_ = NoRecords();
  recorded_ = false;
  mmWidth_ = mmHeight_ = 0;
  dpiX_ = dpiY_ = 96;
}

void TMetafile::Assign(const TPersistent* source) {
  if (!source) {
    Clear();
    return;
  }
  if (auto* other = AssignedAs<TMetafile>(source)) {
    records_ = other->records_;
    recorded_ = other->recorded_;
    mmWidth_ = other->mmWidth_;
    mmHeight_ = other->mmHeight_;
    dpiX_ = other->dpiX_;
    dpiY_ = other->dpiY_;
    return;
  }
  TGraphic::Assign(source);
}

MetafilePicture TMetafile::Picture() const { return {records_, Width(), Height()}; }

// The picture's pixel size is fixed here; later changes to the frame don't reach the record. The
// copy mode has no use for a picture.
MetaRecord TMetafile::StretchRecord(const TRect& rect, uint32_t) const {
  return StretchPictureRecord{
      std::make_shared<const StretchedPicture>(StretchedPicture{rect, Picture()})};
}

void TMetafile::Draw(QPainter& painter, const QRectF& target) const {
  PlayPicture(painter, Picture(), target);
}

// A null list still counts as a recording, so Empty turns false. The frame in millimetres stays as
// set, but a new dpi changes Width and Height; a dpi of 0 or less keeps the former one.
void TMetafile::FinishRecording(std::shared_ptr<const DisplayList> records, int dpiX, int dpiY) {
  records_ = records ? std::move(records) : NoRecords();
  recorded_ = true;
  if (dpiX > 0) dpiX_ = dpiX;
  if (dpiY > 0) dpiY_ = dpiY;
}
