/*
 * Reports device metrics by index and supplies those of the screen; the base context's output does
 * nothing.
 */
#include "platform/graphics/device_context.h"

#include <QGuiApplication>
#include <QScreen>

void DeviceContext::Output(const MetaRecord&) {}

int GetDeviceCaps(HDC dc, int index) {
  if (!dc) return 0;
  const DeviceCaps& c = dc->Caps();
  switch (index) {
    case HORZSIZE:
      // An inch is 25.4 mm, written as 254 / 10 to stay in integers: 1920 pixels at 96 per inch
      // give 487680 / 960 = 508. A zero resolution gives 0 rather than a division by zero.
      return c.logPixelsX ? c.horzRes * 254 / (c.logPixelsX * 10) : 0;
    case VERTSIZE:
      return c.logPixelsY ? c.vertRes * 254 / (c.logPixelsY * 10) : 0;
    case HORZRES:
      return c.horzRes;
    case VERTRES:
      return c.vertRes;
    case BITSPIXEL:
      return 24;
    case LOGPIXELSX:
      return c.logPixelsX;
    case LOGPIXELSY:
      return c.logPixelsY;
    case PHYSICALWIDTH:
      return c.physicalWidth;
    case PHYSICALHEIGHT:
      return c.physicalHeight;
    case PHYSICALOFFSETX:
      return c.physicalOffsetX;
    case PHYSICALOFFSETY:
      return c.physicalOffsetY;
    default:
      return 0;
  }
}

DeviceCaps ScreenCaps() {
  QSize size(1920, 1080);
  // The application object is tested first, since screens are known through it.
  if (qGuiApp && QGuiApplication::primaryScreen()) size = QGuiApplication::primaryScreen()->size();
  DeviceCaps caps;
  caps.logPixelsX = caps.logPixelsY = 96;
  caps.physicalWidth = caps.horzRes = size.width();
  caps.physicalHeight = caps.vertRes = size.height();
  return caps;
}
