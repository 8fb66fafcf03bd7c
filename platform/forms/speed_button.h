// TSpeedButton: a tool button drawn by the control itself, with a caption
// ("&" marks the Alt accelerator) and a glyph.
//
// The glyph bitmap holds NumGlyphs images of equal width side by side: the
// normal one, then the one shown while the button is disabled (without it the
// normal image is shown greyed). Layout puts the glyph left, right, above or
// below the caption; Spacing is the gap between them and Margin the distance
// from the edge (-1: glyph and caption centred together). A flat button shows
// its border only under the mouse; a transparent one lets its parent show
// through. A click with the left button inside the button runs Click; so do
// Space and Enter while the button has the focus, which Tab gives it.
#pragma once

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <functional>
#include <memory>

#include "platform/forms/control.h"
#include "platform/graphics/bitmap.h"

class QStyle;

enum TButtonLayout : uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

class TSpeedButton : public TControl {
 public:
  ZELKOVA_CLASS_NAME(TSpeedButton)

  explicit TSpeedButton(TComponent* owner);
  ~TSpeedButton() override;

  TBitmap* Glyph() { return glyph_.get(); }
  // Redraws the button with the glyph's new pixels.
  void GlyphChanged() { Invalidate(); }
  // The glyph drawn at twice its size, for screens of more than one device
  // pixel per pixel (scale factors 1.5 and 2): shown there, scaled to the
  // glyph's size, instead of Glyph scaled up. Ignored unless it is exactly
  // twice Glyph's width and height; at scale 1 Glyph shows pixel for pixel.
  const QImage& GlyphAt2x() const;
  void SetGlyphAt2x(const QImage& image);
  // The same, drawn by Draw when it is first needed.
  void SetGlyphAt2x(std::function<QImage()> draw);
  int NumGlyphs() const { return numGlyphs_; }
  // Values outside 1..4 are ignored.
  void SetNumGlyphs(int count);
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout layout);
  int Spacing() const { return spacing_; }
  void SetSpacing(int spacing);
  int Margin() const { return margin_; }
  void SetMargin(int margin);
  bool Flat() const { return flat_; }
  void SetFlat(bool flat);
  // Kept as stored; the buttons of this library are never grouped.
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int groupIndex) { groupIndex_ = groupIndex; }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  // True while the left button is held down over it.
  bool Pressed() const { return pressed_; }

  // Notes when disabling the button takes the focus away from it.
  void SetEnabled(bool enabled) override;
  bool DialogChar(char16_t key) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

  // Where the glyph and the caption go inside the button (for painting and
  // tests).
  struct Placement {
    TRect glyph;
    TRect text;
  };
  Placement Place() const;

 protected:
  bool PaintsItself() const override { return true; }
  void Paint(QPainter& painter) override;
  bool WidgetEvent(QEvent* event) override;

 private:
  // The caption as painted, measured in its screen font; kept while caption
  // and font stay the same.
  struct CaptionLayout {
    std::string caption;
    QFont font;
    QString text;
    QSize size;
    int ascent = 0;
    // The accelerator's underline, if any: offset from the text's left and
    // width.
    bool underlined = false;
    int underlineLeft = 0;
    int underlineWidth = 0;
  };
  // The glyph image shown, converted for painting; kept while its source and
  // the button's state stay the same.
  struct GlyphPixmap {
    qint64 source = 0;
    const QStyle* style = nullptr;
    int numGlyphs = 0;
    int index = -1;
    bool dense = false;
    bool greyed = false;
    QPixmap pixmap;
  };

  TSize GlyphSize() const;
  TSize TextSize() const;
  const CaptionLayout& MeasuredCaption() const;
  const QPixmap& PaintedGlyph(bool dense);

  std::unique_ptr<TBitmap> glyph_;
  mutable QImage glyphAt2x_;
  mutable std::function<QImage()> drawGlyphAt2x_;
  int numGlyphs_ = 1;
  TButtonLayout layout_ = blGlyphLeft;
  int spacing_ = 4;
  int margin_ = -1;
  bool flat_ = false;
  bool transparent_ = true;
  int groupIndex_ = 0;
  bool pressed_ = false;
  bool hovered_ = false;
  // The focus went away because the button was disabled.
  bool focusLostToDisabling_ = false;
  mutable CaptionLayout captionLayout_;
  GlyphPixmap glyphPixmap_;
};
