// The device context of a metafile canvas: it has the metrics of the
// reference device and appends every record it receives to a display list,
// which it hands over when the recording closes. A selection, colour,
// background mode or position that is set again before anything is drawn
// replaces the earlier record instead of adding one.
#pragma once

#include <memory>

#include "platform/graphics/device_context.h"
#include "platform/graphics/display_list.h"
#include "platform/graphics/record_state.h"

class RecordingDeviceContext : public DeviceContext {
 public:
  explicit RecordingDeviceContext(const DeviceCaps& referenceCaps) : DeviceContext(referenceCaps) {}

  // The finished list (one shared empty list when nothing was recorded); the
  // context records nothing afterwards.
  std::shared_ptr<const DisplayList> Finish() {
    finished_ = true;
    if (!list_) {
      static const std::shared_ptr<const DisplayList> none = std::make_shared<const DisplayList>();
      return none;
    }
    list_->Finish();
    return std::move(list_);
  }

 protected:
  void Output(const MetaRecord& record) override {
    if (finished_) return;
    if (!list_) list_ = std::make_shared<DisplayList>();
    MetaRecord* earlier =
        SetsIndependentValue(record) ? list_->LastSinceDrawing(record.index()) : nullptr;
    if (earlier)
      *earlier = record;
    else
      list_->Append(record);
  }

 private:
  // Made by the first record: an empty recording allocates nothing.
  std::shared_ptr<DisplayList> list_;
  bool finished_ = false;
};
