// Whether two display lists draw the same: the same records in the same
// order, payloads compared by value where they are not shared. Used to
// recognise a recording made again from the same inputs.
#pragma once

#include "platform/graphics/display_list.h"

bool SameDrawing(const DisplayList& a, const DisplayList& b);
bool SamePicture(const MetafilePicture& a, const MetafilePicture& b);
