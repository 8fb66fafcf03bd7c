// TMetafileCanvas: a canvas that records into a metafile. Its device context
// has the metrics of the reference device (the screen when none is given) and
// appends every drawing call as a record. Freeing the canvas (Free or delete)
// closes the recording: the metafile's content is replaced by what was
// recorded, and its Width and Height become the frame in reference pixels.
#pragma once

#include <memory>

#include "platform/graphics/canvas.h"
#include "platform/graphics/metafile.h"

class RecordingDeviceContext;

class TMetafileCanvas : public TCanvas {
 public:
  ZELKOVA_CLASS_NAME(TMetafileCanvas)

  // Metafile must outlive the canvas. ReferenceDevice null = the screen.
  TMetafileCanvas(TMetafile* metafile, HDC referenceDevice);
  ~TMetafileCanvas() override;

 private:
  TMetafile* metafile_;
  std::unique_ptr<RecordingDeviceContext> recorder_;
};

// What a canvas for ReferenceDevice that records nothing does to Metafile when
// it is freed, without making one.
void CloseEmptyRecording(TMetafile* metafile, HDC referenceDevice);
