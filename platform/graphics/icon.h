// TIcon: a window icon held in a QIcon. Empty until one is loaded or assigned;
// Width and Height are those of its largest image (0 when empty); drawing it
// uses the image nearest the target size.
#pragma once

#include <QIcon>
#include <string>

#include "platform/graphics/graphic.h"

class TIcon : public TGraphic {
 public:
  ZELKOVA_CLASS_NAME(TIcon)

  bool Empty() const override { return icon_.isNull(); }
  int Width() const override;
  int Height() const override;

  const QIcon& Icon() const { return icon_; }
  void SetIcon(const QIcon& icon) { icon_ = icon; }
  void Clear() { icon_ = QIcon(); }

  // Assign copies another TIcon; nullptr clears.
  void Assign(const TPersistent* source) override;
  MetaRecord StretchRecord(const TRect& rect, uint32_t copyMode) const override;

  // Raises EReadError when the file is missing or holds no image.
  void LoadFromFile(const std::string& path);

 private:
  QIcon icon_;
};
