/*
 * Draws a button with glyph and caption, and turns accelerators and keys into clicks. The look
 * setters store a value and ask for a repaint; Paint then takes positions from Place, text from
 * MeasuredCaption and the image from PaintedGlyph. The last two each keep one result and compare
 * it with its inputs on every call, so no setter has to clear it. SetEnabled and the key handling
 * share focusLostToDisabling_, which lets a key press give the focus back after a click that
 * disabled the button for a while.
 */
#include "platform/forms/speed_button.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <utility>

#include "platform/forms/accelerator.h"
#include "platform/forms/application.h"

TSpeedButton::TSpeedButton(TComponent* owner)
    : TControl(owner, new QWidget), glyph_(std::make_unique<TBitmap>()) {
  Widget()->setAttribute(Qt::WA_Hover);
  // Reached with Tab, not taken by a click, so the mouse leaves the focus
  // where it was.
  Widget()->setFocusPolicy(Qt::TabFocus);
  SetBounds(0, 0, 23, 22);
}

TSpeedButton::~TSpeedButton() = default;

const QImage& TSpeedButton::GlyphAt2x() const {
  // The member is emptied before the function runs, so it runs once, and a call that comes back
  // here during the drawing returns the image as it stands.
  if (drawGlyphAt2x_) glyphAt2x_ = std::exchange(drawGlyphAt2x_, nullptr)();
  return glyphAt2x_;
}

void TSpeedButton::SetGlyphAt2x(const QImage& image) {
  glyphAt2x_ = image;
  // A drawing function left from before would replace this image at the next GlyphAt2x.
  drawGlyphAt2x_ = nullptr;
  Invalidate();
}

void TSpeedButton::SetGlyphAt2x(std::function<QImage()> draw) {
  glyphAt2x_ = QImage();
  drawGlyphAt2x_ = std::move(draw);
  Invalidate();
}

void TSpeedButton::SetNumGlyphs(int count) {
  if (count < 1 || count > 4) return;
  numGlyphs_ = count;
  Invalidate();
}

void TSpeedButton::SetLayout(TButtonLayout layout) {
  layout_ = layout;
  Invalidate();
}

void TSpeedButton::SetSpacing(int spacing) {
  spacing_ = spacing;
  Invalidate();
}

void TSpeedButton::SetMargin(int margin) {
  margin_ = margin;
  Invalidate();
}

void TSpeedButton::SetFlat(bool flat) {
  flat_ = flat;
  Invalidate();
}

void TSpeedButton::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Invalidate();
}

void TSpeedButton::SetEnabled(bool enabled) {
  // Asked before the base class acts, because Qt takes the focus away from a widget as it is
  // disabled.
  if (!enabled && Widget()->window()->focusWidget() == Widget()) focusLostToDisabling_ = true;
  TControl::SetEnabled(enabled);
}

bool TSpeedButton::DialogChar(char16_t key) {
  if (key == 0 || AcceleratorOf(Caption()) != key || !Enabled() || !Showing()) return false;
  Click();
  return true;
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    pressed_ = true;
    Repaint();
  }
  TControl::MouseDown(button, shift, x, y);
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && pressed_) {
    // Cleared before the base class handles the release, so code run from there finds Pressed
    // false.
    pressed_ = false;
    Invalidate();
  }
  TControl::MouseUp(button, shift, x, y);
}

bool TSpeedButton::WidgetEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
      hovered_ = event->type() == QEvent::Enter;
      Invalidate();
      return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      Invalidate();
      return false;
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      const bool press = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
                         key->key() == Qt::Key_Enter;
      // The keypad's Enter carries KeypadModifier, so that one is let through; with Shift, Ctrl or
      // Alt held the key doesn't press the button.
      if (!press || (key->modifiers() & ~Qt::KeypadModifier) || !Enabled()) return false;
      // If the click destroys the widget, this pointer turns null. It is tested first below, so
      // the button's own members aren't read after that.
      const QPointer<QWidget> widget = Widget();
      // Reset so that only a disabling during this click counts.
      focusLostToDisabling_ = false;
      CallHandler(this, [this] { Click(); });
      // A click that disabled the button for a moment, as a step under way
      // does, hands the focus back: the next key presses the button again.
      if (widget && focusLostToDisabling_ && widget->isEnabled() && widget->isVisible() &&
          widget->window()->focusWidget() != widget)
        widget->setFocus(Qt::OtherFocusReason);
      return true;
    }
    default:
      return false;
  }
}

TSize TSpeedButton::GlyphSize() const {
  if (glyph_->Empty()) return {};
  // A bitmap 32 wide with 2 images gives 16 each. SetNumGlyphs keeps the divisor at 1 or more.
  return {glyph_->Width() / numGlyphs_, glyph_->Height()};
}

const TSpeedButton::CaptionLayout& TSpeedButton::MeasuredCaption() const {
  const std::string& caption = Caption();
  QFont font = ScreenFont(*Font());
  // The font is looked up on each call, so a change of font or caption is noticed here.
  if (caption == captionLayout_.caption && font == captionLayout_.font) return captionLayout_;
  CaptionLayout layout;
  layout.caption = caption;
  layout.font = font;
  layout.text = CaptionText(caption);
  const QFontMetrics metrics(font);
  layout.size = metrics.size(Qt::TextSingleLine, layout.text);
  layout.ascent = metrics.ascent();
  const int accelerator = AcceleratorIndex(caption);
  // A negative index means no underline. Otherwise the underline starts after the width of the
  // characters before the marked one.
  if (accelerator >= 0) {
    layout.underlined = true;
    layout.underlineLeft = metrics.horizontalAdvance(layout.text.left(accelerator));
    layout.underlineWidth = metrics.horizontalAdvance(layout.text.mid(accelerator, 1));
  }
  captionLayout_ = std::move(layout);
  return captionLayout_;
}

TSize TSpeedButton::TextSize() const {
  const CaptionLayout& caption = MeasuredCaption();
  if (caption.text.isEmpty()) return {};
  return {caption.size.width(), caption.size.height()};
}

const QPixmap& TSpeedButton::PaintedGlyph(bool dense) {
  const QImage& source = dense ? GlyphAt2x() : glyph_->Image();
  const QStyle* style = Widget()->style();
  const int index = (!Enabled() && numGlyphs_ >= 2) ? 1 : 0;
  const bool greyed = !Enabled() && numGlyphs_ < 2;
  GlyphPixmap& cached = glyphPixmap_;
  // An image's cacheKey changes when its pixels do, so an edited glyph fails this test. The style
  // counts because it does the greying.
  if (cached.source == source.cacheKey() && cached.style == style &&
      cached.numGlyphs == numGlyphs_ && cached.index == index && cached.dense == dense &&
      cached.greyed == greyed && !cached.pixmap.isNull())
    return cached.pixmap;
  const TSize size = GlyphSize();
  // The dense sheet has the same order at twice the measures: for 16 by 16 images, index 1 is cut
  // at x 32, 32 by 32.
  QImage image = dense ? source.copy(2 * index * size.cx, 0, 2 * size.cx, 2 * size.cy)
                       : source.copy(index * size.cx, 0, size.cx, size.cy);
  if (dense) image.setDevicePixelRatio(2);
  QPixmap pixmap = QPixmap::fromImage(image);
  if (greyed) pixmap = style->generatedIconPixmap(QIcon::Disabled, pixmap, nullptr);
  cached = {source.cacheKey(), style, numGlyphs_, index, dense, greyed, std::move(pixmap)};
  return cached.pixmap;
}

TSpeedButton::Placement TSpeedButton::Place() const {
  const TSize glyph = GlyphSize();
  const TSize text = TextSize();
  const bool horizontal = layout_ == blGlyphLeft || layout_ == blGlyphRight;
  const int extent = horizontal ? Width() : Height();
  const int glyphExtent = horizontal ? glyph.cx : glyph.cy;
  const int textExtent = horizontal ? text.cx : text.cy;

  // With glyph or caption missing there is no gap, not even an automatic one of -1.
  int spacing = (glyphExtent == 0 || textExtent == 0) ? 0 : spacing_;
  int margin = margin_;
  if (margin == -1) {
    if (spacing == -1) {
      // Equal space before, between and after: 100 pixels with a glyph of 16 and text of 54 leave
      // 30, so 10 each.
      margin = (extent - glyphExtent - textExtent) / 3;
      spacing = margin;
    } else {
      // The 1 rounds an odd rest up: a glyph of 16 alone in 23 pixels gets margin 4.
      margin = (extent - (glyphExtent + spacing + textExtent) + 1) / 2;
    }
  } else if (spacing == -1) {
    // A fixed margin with automatic spacing centres the text in what is left beyond the glyph.
    spacing = (extent - (margin + glyphExtent) - textExtent) / 2;
  }

  int glyphAt = margin, textAt = margin + glyphExtent + spacing;
  if (layout_ == blGlyphRight || layout_ == blGlyphBottom) {
    // Measured from the far edge: with extent 100, margin 10, glyph 16, spacing 4 and text 54, the
    // glyph starts at 74 and the text at 16.
    glyphAt = extent - margin - glyphExtent;
    textAt = glyphAt - spacing - textExtent;
  }
  Placement placement;
  if (horizontal) {
    placement.glyph = Bounds(glyphAt, (Height() - glyph.cy) / 2, glyph.cx, glyph.cy);
    placement.text = Bounds(textAt, (Height() - text.cy) / 2, text.cx, text.cy);
  } else {
    placement.glyph = Bounds((Width() - glyph.cx) / 2, glyphAt, glyph.cx, glyph.cy);
    placement.text = Bounds((Width() - text.cx) / 2, textAt, text.cx, text.cy);
  }
  return placement;
}

void TSpeedButton::Paint(QPainter& painter) {
  QWidget* widget = Widget();
  const QRect area = widget->rect();
  if (!Transparent()) painter.fillRect(area, ToQColor(Color()));
  // Disabling doesn't clear pressed_, so a button disabled while held down must be kept from
  // looking pressed.
  const bool down = pressed_ && Enabled();
  if (!flat_ || (hovered_ && Enabled()) || down) {
    QStyleOptionButton option;
    option.initFrom(widget);
    option.rect = area;
    option.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
    widget->style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, widget);
  }
  if (widget->hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(widget);
    focus.rect = area.adjusted(3, 3, -3, -3);
    widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, widget);
  }

  Placement placement = Place();
  const int offset = down ? 1 : 0;
  if (!glyph_->Empty()) {
    // The ratio is tested first, so at scale 1 a pending drawing function isn't run. A dense image
    // of the wrong size falls back to the plain glyph.
    const bool dense = painter.paintEngine()->paintDevice()->devicePixelRatioF() > 1 &&
                       GlyphAt2x().size() == 2 * glyph_->Image().size();
    // At scale 1.5 a 32-pixel image lands on 24 device pixels and needs smoothing.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, dense);
    painter.drawPixmap(placement.glyph.Left + offset, placement.glyph.Top + offset,
                       PaintedGlyph(dense));
  }
  const CaptionLayout& caption = MeasuredCaption();
  if (caption.text.isEmpty()) return;
  painter.setFont(caption.font);
  const int x = placement.text.Left + offset;
  // drawText places text by its baseline, not its top.
  const int baseline = placement.text.Top + offset + caption.ascent;
  painter.setPen(Enabled() ? ToQColor(Font()->Color())
                           : widget->palette().color(QPalette::Disabled, QPalette::WindowText));
  painter.drawText(x, baseline, caption.text);
  if (caption.underlined) {
    const int left = x + caption.underlineLeft;
    // drawLine includes both ends, so 6 pixels from 10 end at 15.
    painter.drawLine(left, baseline + 1, left + caption.underlineWidth - 1, baseline + 1);
  }
}
