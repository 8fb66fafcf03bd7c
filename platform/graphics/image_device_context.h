// A device context that draws into a QImage (a bitmap's canvas). Each record
// is painted with a painter opened for it alone, so the image is complete and
// readable between drawing calls.
#pragma once

#include <QImage>

#include "platform/graphics/device_context.h"

class ImageDeviceContext : public DeviceContext {
 public:
  // The image must outlive the context; its size and resolution give the
  // metrics.
  explicit ImageDeviceContext(QImage& image);
  // Takes the metrics from the image again after it was resized or replaced.
  void ImageChanged();

 protected:
  void Output(const MetaRecord& record) override;

 private:
  QImage& image_;
};
