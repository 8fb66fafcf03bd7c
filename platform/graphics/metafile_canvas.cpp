#include "platform/graphics/metafile_canvas.h"

#include "platform/graphics/recording_device_context.h"

TMetafileCanvas::TMetafileCanvas(TMetafile* metafile, HDC referenceDevice)
    : metafile_(metafile),
      recorder_(std::make_unique<RecordingDeviceContext>(referenceDevice ? referenceDevice->Caps()
                                                                         : ScreenCaps())) {
  SetHandle(recorder_.get());
}

TMetafileCanvas::~TMetafileCanvas() {
  SetHandle(nullptr);
  const DeviceCaps& caps = recorder_->Caps();
  if (metafile_) metafile_->FinishRecording(recorder_->Finish(), caps.logPixelsX, caps.logPixelsY);
}
