// How each record changes a drawing state: the mapping, clip, colour, pen,
// brush, font and position records change it; the others leave it alone
// (LineTo and text output move the current position as noted). Shared by the
// device contexts and the player so that both keep the same state.
#pragma once

#include "platform/graphics/drawing_state.h"
#include "platform/graphics/metafile_records.h"

void ApplyRecord(DrawingState& state, const MetaRecord& record);
