// The device context of a metafile canvas: it has the metrics of the
// reference device and appends every record it receives to a display list,
// which it hands over when the recording closes.
#pragma once

#include <memory>

#include "platform/graphics/device_context.h"
#include "platform/graphics/display_list.h"

class RecordingDeviceContext : public DeviceContext {
 public:
  explicit RecordingDeviceContext(const DeviceCaps& referenceCaps)
      : DeviceContext(referenceCaps), list_(std::make_shared<DisplayList>()) {}

  // The finished list; the context records nothing afterwards.
  std::shared_ptr<const DisplayList> Finish() { return std::move(list_); }

 protected:
  void Output(const MetaRecord& record) override {
    if (list_) list_->Append(record);
  }

 private:
  std::shared_ptr<DisplayList> list_;
};
