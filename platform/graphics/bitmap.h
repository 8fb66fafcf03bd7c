// TBitmap: a picture of pixels, held in a QImage (32-bit RGB), with a canvas
// that draws into it. Copies share pixels until one of them changes (Qt's
// implicit sharing). An empty bitmap has no pixels.
#pragma once

#include <QImage>
#include <memory>

#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"

class ImageDeviceContext;

class TBitmap : public TGraphic {
 public:
  ZELKOVA_CLASS_NAME(TBitmap)

  TBitmap();
  ~TBitmap() override;

  bool Empty() const override { return image_.isNull(); }
  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }
  // New pixels are white; existing ones keep their place.
  void SetSize(int width, int height);
  void SetWidth(int width) { SetSize(width, Height()); }
  void SetHeight(int height) { SetSize(Width(), height); }

  const QImage& Image() const { return image_; }
  void SetImage(const QImage& image);

  // The canvas draws straight into the pixels.
  TCanvas* Canvas();

  void Assign(const TPersistent* source) override;
  MetaRecord StretchRecord(const TRect& rect, uint32_t copyMode) const override;

  // Raises EReadError when the file is missing or not an image.
  void LoadFromFile(const std::string& path);
  // Raises EWriteError when the file cannot be written.
  void SaveToFile(const std::string& path) const;

 private:
  void Reattach();

  QImage image_;
  std::unique_ptr<ImageDeviceContext> dc_;
  std::unique_ptr<TCanvas> canvas_;
};
