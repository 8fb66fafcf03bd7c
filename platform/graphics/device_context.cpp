#include "platform/graphics/device_context.h"

int GetDeviceCaps(HDC dc, int index) {
  if (!dc) return 0;
  const DeviceCaps& c = dc->Caps();
  switch (index) {
    case HORZRES: return c.horzRes;
    case VERTRES: return c.vertRes;
    case LOGPIXELSX: return c.logPixelsX;
    case LOGPIXELSY: return c.logPixelsY;
    case PHYSICALWIDTH: return c.physicalWidth;
    case PHYSICALHEIGHT: return c.physicalHeight;
    case PHYSICALOFFSETX: return c.physicalOffsetX;
    case PHYSICALOFFSETY: return c.physicalOffsetY;
    default: return 0;
  }
}
