// The device context of a metafile canvas: it has the metrics of the
// reference device and appends every record it receives to a display list,
// which it hands over when the recording closes. A selection, colour,
// background mode or position that is set again before anything is drawn
// replaces the earlier record instead of adding one. Fonts and texts that
// repeat those of recent records share their payload (SharePayload).
#pragma once

#include <memory>

#include "platform/graphics/device_context.h"
#include "platform/graphics/display_list.h"
#include "platform/graphics/record_state.h"

class RecordingDeviceContext : public DeviceContext {
 public:
  explicit RecordingDeviceContext(const DeviceCaps& referenceCaps)
      : DeviceContext(referenceCaps), list_(std::make_shared<DisplayList>()) {}

  // The finished list; the context records nothing afterwards.
  std::shared_ptr<const DisplayList> Finish() {
    if (list_) list_->Finish();
    return std::move(list_);
  }

 protected:
  void Output(const MetaRecord& record) override {
    if (!list_) return;
    MetaRecord* earlier =
        SetsIndependentValue(record) ? list_->LastSinceDrawing(record.index()) : nullptr;
    MetaRecord& stored = earlier ? (*earlier = record) : list_->Append(record);
    SharePayload(stored);
  }

 private:
  std::shared_ptr<DisplayList> list_;
};
