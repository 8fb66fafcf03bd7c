// How each record changes a drawing state: the mapping, clip, colour, pen,
// brush, font and position records change it; the others leave it alone
// (LineTo and text output move the current position as noted). Shared by the
// device contexts and the player so that both keep the same state. A context
// passes on no record that changes nothing, so a recording holds only the
// changes; playback starts from the same initial state as the recording.
#pragma once

#include "platform/graphics/drawing_state.h"
#include "platform/graphics/metafile_records.h"

void ApplyRecord(DrawingState& state, const MetaRecord& record);
// False for a state record that would leave State as it is (a selection of
// what is already selected); true for every other record.
bool ChangesState(const DrawingState& state, const MetaRecord& record);
// True for a record that sets one value of the state that no other record's
// effect depends on (a selection, a colour, the background mode, the current
// position): a later record of its kind makes it void unless something was
// drawn in between.
inline bool SetsIndependentValue(const MetaRecord& record) {
  return std::holds_alternative<SetBkModeRecord>(record) ||
         std::holds_alternative<SetBkColorRecord>(record) ||
         std::holds_alternative<SetTextColorRecord>(record) ||
         std::holds_alternative<SelectPenRecord>(record) ||
         std::holds_alternative<SelectBrushRecord>(record) ||
         std::holds_alternative<SelectFontRecord>(record) ||
         std::holds_alternative<MoveToRecord>(record);
}
