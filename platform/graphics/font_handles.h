// Font objects behind HFONT handles. CreateFontIndirectA registers a copy of a
// LOGFONTA and returns its handle; GetObjectA reads it back; DeleteObject
// removes it. Handles are keys into one table, never dereferenced, so an
// unknown or deleted handle is reported (0 bytes, FALSE) instead of crashing.
// A TFont that is given a handle (TFont::SetHandle) owns it from then on.
#pragma once

#include "platform/graphics/font_records.h"

using HFONT = struct FontObject*;
using HGDIOBJ = void*;

HFONT CreateFontIndirectA(const LOGFONTA* logFont);
// Copies up to Size bytes of the object's LOGFONTA into Buffer and returns the
// number of bytes copied; with Buffer null returns the size of the record; 0
// for an unknown handle.
int GetObjectA(HGDIOBJ object, int size, void* buffer);
BOOL DeleteObject(HGDIOBJ object);
