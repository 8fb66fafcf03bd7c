/*
 * Two visitors run over the record variant: one writes a record's values into a drawing state, the
 * other compares them with that state beforehand. ApplyRecord and ChangesState each run one of
 * them; DeviceContext::Emit runs both in a single dispatch, with Output in between. A record kind
 * without its own overload falls to the templates, which count it as a change but store nothing,
 * so a new state record needs an overload in both visitors.
 */
#include "platform/graphics/record_state.h"

#include <cstring>

#include "platform/graphics/device_context.h"

namespace {

struct StateChanger {
  DrawingState& state;

  void operator()(const SetMapModeRecord& r) {
    state.mapMode = r.mode;
    // Extents set before a switch to MM_TEXT are lost; the origins stay.
    if (r.mode == MM_TEXT) state.windowExt = state.viewportExt = TSize(1, 1);
  }
  void operator()(const SetWindowExtRecord& r) { state.windowExt = r.extent; }
  void operator()(const SetViewportExtRecord& r) { state.viewportExt = r.extent; }
  void operator()(const SetWindowOrgRecord& r) { state.windowOrg = r.origin; }
  void operator()(const SetViewportOrgRecord& r) { state.viewportOrg = r.origin; }
  void operator()(const IntersectClipRecord& r) {
    // Converted with the mapping in force now, so later mapping records do not move the clip.
    const QRect device = LogicalRectToDevice(state, r.rect);
    // No clip means unlimited, so the first rectangle is taken whole and later ones can only
    // shrink it: x 0..99, then 50..149, leaves 50..99. Disjoint rectangles leave an empty region,
    // which is still a clip.
    state.clip = state.clip ? state.clip->intersected(device) : device;
  }
  void operator()(const SetBkModeRecord& r) { state.bkMode = r.mode; }
  void operator()(const SetBkColorRecord& r) { state.bkColor = r.color; }
  void operator()(const SetTextColorRecord& r) { state.textColor = r.color; }
  void operator()(const SelectPenRecord& r) { state.pen = r.pen; }
  void operator()(const SelectBrushRecord& r) { state.brush = r.brush; }
  void operator()(const SelectFontRecord& r) { state.font = *r.font; }
  void operator()(const MoveToRecord& r) { state.position = r.point; }
  void operator()(const LineToRecord& r) { state.position = r.point; }
  // Shapes, text and pictures leave the state as it is.
  template <class Drawing>
  void operator()(const Drawing&) {}
};

struct ChangeFinder {
  const DrawingState& state;

  bool operator()(const SetMapModeRecord& r) const {
    if (r.mode != state.mapMode) return true;
    // Selecting MM_TEXT again still counts if an extent was set since, say to (100, 100), because
    // StateChanger would reset it to (1, 1).
    return r.mode == MM_TEXT &&
           (state.windowExt != TSize(1, 1) || state.viewportExt != TSize(1, 1));
  }
  bool operator()(const SetWindowExtRecord& r) const { return r.extent != state.windowExt; }
  bool operator()(const SetViewportExtRecord& r) const { return r.extent != state.viewportExt; }
  bool operator()(const SetWindowOrgRecord& r) const { return r.origin != state.windowOrg; }
  bool operator()(const SetViewportOrgRecord& r) const { return r.origin != state.viewportOrg; }
  bool operator()(const SetBkModeRecord& r) const { return r.mode != state.bkMode; }
  bool operator()(const SetBkColorRecord& r) const { return r.color != state.bkColor; }
  bool operator()(const SetTextColorRecord& r) const { return r.color != state.textColor; }
  bool operator()(const SelectPenRecord& r) const { return r.pen != state.pen; }
  bool operator()(const SelectBrushRecord& r) const { return r.brush != state.brush; }
  bool operator()(const SelectFontRecord& r) const {
    // Compares raw bytes, so a difference without meaning merely lets a redundant record through.
    return std::memcmp(r.font.get(), &state.font, sizeof state.font) != 0;
  }
  bool operator()(const MoveToRecord& r) const { return r.point != state.position; }
  // Clips, shapes, text and pictures always count.
  template <class Other>
  bool operator()(const Other&) const {
    return true;
  }
};

}  // namespace

bool ChangesState(const DrawingState& state, const MetaRecord& record) {
  return std::visit(ChangeFinder{state}, record);
}

void ApplyRecord(DrawingState& state, const MetaRecord& record) {
  std::visit(StateChanger{state}, record);
}

// Here, with the visitors it runs, so that one dispatch on the record's kind
// serves the change check and the state update.
void DeviceContext::Emit(const MetaRecord& record) {
  std::visit(
      [this, &record](const auto& kind) {
        if (!ChangeFinder{state_}(kind)) return;
        // Output must precede the update: for a line, state_.position is still its start here and
        // becomes its end afterwards.
        Output(record);
        StateChanger{state_}(kind);
      },
      record);
}
