#include "platform/graphics/record_state.h"

namespace {

struct StateChanger {
  DrawingState& state;

  void operator()(const SetMapModeRecord& r) {
    state.mapMode = r.mode;
    if (r.mode == MM_TEXT) state.windowExt = state.viewportExt = TSize(1, 1);
  }
  void operator()(const SetWindowExtRecord& r) { state.windowExt = r.extent; }
  void operator()(const SetViewportExtRecord& r) { state.viewportExt = r.extent; }
  void operator()(const SetWindowOrgRecord& r) { state.windowOrg = r.origin; }
  void operator()(const SetViewportOrgRecord& r) { state.viewportOrg = r.origin; }
  void operator()(const IntersectClipRecord& r) {
    const QRect device = LogicalRectToDevice(state, r.rect);
    state.clip = state.clip ? state.clip->intersected(device) : device;
  }
  void operator()(const SetBkModeRecord& r) { state.bkMode = r.mode; }
  void operator()(const SetBkColorRecord& r) { state.bkColor = r.color; }
  void operator()(const SetTextColorRecord& r) { state.textColor = r.color; }
  void operator()(const SelectPenRecord& r) { state.pen = r.pen; }
  void operator()(const SelectBrushRecord& r) { state.brush = r.brush; }
  void operator()(const SelectFontRecord& r) { state.font = r.font; }
  void operator()(const MoveToRecord& r) { state.position = r.point; }
  void operator()(const LineToRecord& r) { state.position = r.point; }
  // Shapes, text and pictures leave the state as it is.
  template <class Drawing>
  void operator()(const Drawing&) {}
};

}  // namespace

void ApplyRecord(DrawingState& state, const MetaRecord& record) {
  std::visit(StateChanger{state}, record);
}
