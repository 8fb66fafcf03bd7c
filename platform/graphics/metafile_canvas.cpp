/*
 * Connects a canvas to a recorder for its lifetime and passes the result to the metafile at the
 * end. Until the destructor runs, the metafile keeps its former content.
 */
#include "platform/graphics/metafile_canvas.h"

#include "platform/graphics/recording_device_context.h"

namespace {

DeviceCaps ReferenceCaps(HDC referenceDevice) {
  return referenceDevice ? referenceDevice->Caps() : ScreenCaps();
}

void CloseRecording(TMetafile* metafile, RecordingDeviceContext& recorder) {
  const DeviceCaps& caps = recorder.Caps();
  if (metafile) metafile->FinishRecording(recorder.Finish(), caps.logPixelsX, caps.logPixelsY);
}

}  // namespace

TMetafileCanvas::TMetafileCanvas(TMetafile* metafile, HDC referenceDevice)
    : metafile_(metafile),
      recorder_(std::make_unique<RecordingDeviceContext>(ReferenceCaps(referenceDevice))) {
  SetHandle(recorder_.get());
}

TMetafileCanvas::~TMetafileCanvas() {
  // The recorder, a member, is destroyed before the TCanvas base, so the base must let go of the
  // handle first.
  SetHandle(nullptr);
  CloseRecording(metafile_, *recorder_);
}

// The null list becomes the shared empty one in FinishRecording.
void CloseEmptyRecording(TMetafile* metafile, HDC referenceDevice) {
  if (!metafile) return;
  const DeviceCaps caps = ReferenceCaps(referenceDevice);
  metafile->FinishRecording(nullptr, caps.logPixelsX, caps.logPixelsY);
}
