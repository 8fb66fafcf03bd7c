// What a recording keeps: state records that change nothing are left out, a
// setting made void by a later one before anything is drawn is replaced, and
// the kept records always lead to the state the recording context is in.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/graphics/drawing_functions.h"
#include "platform/graphics/metafile_canvas.h"
#include "platform/graphics/metafile_export.h"
#include "platform/graphics/record_state.h"
#include "platform/graphics/recording_device_context.h"

namespace {

// Feeds records to a RecordingDeviceContext and looks at the DisplayList that Finish() returns.
// The parameterised test counts the kept records and replays them with ApplyRecord onto a default
// DrawingState, which must end up equal to the recorder's own state. The later tests draw a page
// through a canvas to see the effect in pixels, and compare payload pointers across separate
// recorders to see that equal fonts and texts are shared. Most expectations are relative to the
// default DrawingState, from which the fonts and pens here are derived.
LOGFONTA TallerFont() {
  LOGFONTA font = DrawingState().font;
  font.lfHeight -= 1;
  return font;
}

// This pen and the red one each change a single field of the default pen, so a comparison that
// overlooked the width or the colour would drop a record that matters.
PenData WiderPen() {
  PenData pen = DrawingState().pen;
  pen.width += 1;
  return pen;
}

PenData RedPen() {
  PenData pen = DrawingState().pen;
  pen.color = clRed;
  return pen;
}

// Compares field by field so that a failure names the setting that differs. A field added to
// DrawingState is not covered until it gets a line here.
void ExpectSameState(const DrawingState& played, const DrawingState& recorded) {
  EXPECT_EQ(played.mapMode, recorded.mapMode);
  EXPECT_EQ(played.windowOrg, recorded.windowOrg);
  EXPECT_EQ(played.viewportOrg, recorded.viewportOrg);
  EXPECT_EQ(played.windowExt, recorded.windowExt);
  EXPECT_EQ(played.viewportExt, recorded.viewportExt);
  EXPECT_EQ(played.clip, recorded.clip);
  EXPECT_EQ(played.bkMode, recorded.bkMode);
  EXPECT_EQ(played.bkColor, recorded.bkColor);
  EXPECT_EQ(played.textColor, recorded.textColor);
  EXPECT_EQ(played.pen, recorded.pen);
  EXPECT_EQ(played.brush, recorded.brush);
  // The font is a plain C structure, compared byte by byte. That includes the face name beyond its
  // terminating zero, so the whole structure has to be carried over, not just the visible name.
  EXPECT_EQ(std::memcmp(&played.font, &recorded.font, sizeof played.font), 0);
  EXPECT_EQ(played.position, recorded.position);
}

// The records in before are emitted first, then the one under test. The expected number counts
// what is left of both together.
struct KeepCase {
  const char* name;
  std::vector<MetaRecord> before;
  MetaRecord record;
  size_t records;  // in the finished list
};

class RecordingKeeps : public testing::TestWithParam<KeepCase> {};

TEST_P(RecordingKeeps, OnlyWhatChangesTheStateAndPlaysToTheSameState) {
  const KeepCase& c = GetParam();
  RecordingDeviceContext recorder(ScreenCaps());
  for (const MetaRecord& record : c.before) recorder.Emit(record);
  recorder.Emit(c.record);
  // The state is copied before Finish() closes the recording, to be compared with the replay
  // below.
  const DrawingState recorded = recorder.State();
  const std::shared_ptr<const DisplayList> list = recorder.Finish();
  EXPECT_EQ(list->Records().size(), c.records);
  // Replay starts from the default state, the same one the recorder measures changes against. A
  // record wrongly left out shows up as a difference at the end, even if the count happens to be
  // right.
  DrawingState played;
  for (const MetaRecord& record : list->Records()) ApplyRecord(played, record);
  ExpectSameState(played, recorded);
}

// The counts follow from what each record does to the state. BkModeChangedBack ends with one
// record: the second setting takes the place of the first, and stays although it equals the
// default. In MapModeResetsExtents the mode is MM_TEXT already, but the extent of 10 by 10 goes
// back to 1 by 1, so both records stay. PenReplacedBeforeDrawing emits four records and keeps
// three, as the wider pen was never drawn with. Repeated clips and shapes are kept even when they
// are identical.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordingKeeps,
    testing::Values(
        KeepCase{"BkModeAsItIs", {}, SetBkModeRecord{OPAQUE}, 0},
        KeepCase{"BkModeChanged", {}, SetBkModeRecord{TRANSPARENT}, 1},
        KeepCase{"BkModeChangedBack", {SetBkModeRecord{TRANSPARENT}}, SetBkModeRecord{OPAQUE}, 1},
        KeepCase{"BkColourAsItIs", {}, SetBkColorRecord{clWhite}, 0},
        KeepCase{"TextColourChanged", {}, SetTextColorRecord{clRed}, 1},
        KeepCase{"PenAsItIs", {}, SelectPenRecord{DrawingState().pen}, 0},
        KeepCase{"PenWidthChanged", {}, SelectPenRecord{WiderPen()}, 1},
        KeepCase{"BrushAsItIs", {}, SelectBrushRecord{BrushData()}, 0},
        KeepCase{"BrushStyleChanged", {}, SelectBrushRecord{BrushData{clWhite, bsClear}}, 1},
        KeepCase{"FontAsItIs",
                 {},
                 SelectFontRecord{std::make_shared<const LOGFONTA>(DrawingState().font)},
                 0},
        KeepCase{"FontHeightChanged",
                 {},
                 SelectFontRecord{std::make_shared<const LOGFONTA>(TallerFont())},
                 1},
        KeepCase{"MoveToWhereItIs", {}, MoveToRecord{TPoint(0, 0)}, 0},
        KeepCase{"MoveToElsewhere", {}, MoveToRecord{TPoint(1, 0)}, 1},
        KeepCase{"MapModeAsItIs", {}, SetMapModeRecord{MM_TEXT}, 0},
        // MM_TEXT resets the extents, which is a change of its own.
        KeepCase{"MapModeResetsExtents",
                 {SetWindowExtRecord{TSize(10, 10)}},
                 SetMapModeRecord{MM_TEXT},
                 2},
        KeepCase{"WindowExtAsItIs", {}, SetWindowExtRecord{TSize(1, 1)}, 0},
        KeepCase{"ViewportOrgMoved", {}, SetViewportOrgRecord{TPoint(0, 5)}, 1},
        KeepCase{"SameClipAgain",
                 {IntersectClipRecord{TRect(0, 0, 5, 5)}},
                 IntersectClipRecord{TRect(0, 0, 5, 5)},
                 2},
        KeepCase{"ShapeAtTheSamePlace",
                 {RectangleRecord{TRect(0, 0, 5, 5)}},
                 RectangleRecord{TRect(0, 0, 5, 5)},
                 2},
        // A setting replaced before anything is drawn, across records that do
        // not depend on it.
        KeepCase{"PenReplacedBeforeDrawing",
                 {SelectPenRecord{WiderPen()}, SetMapModeRecord{MM_ANISOTROPIC},
                  IntersectClipRecord{TRect(0, 0, 5, 5)}},
                 SelectPenRecord{RedPen()},
                 3},
        KeepCase{"PenKeptAfterDrawing",
                 {SelectPenRecord{WiderPen()}, RectangleRecord{TRect(0, 0, 5, 5)}},
                 SelectPenRecord{RedPen()},
                 3},
        KeepCase{"MoveToReplacedBeforeDrawing",
                 {MoveToRecord{TPoint(1, 1)}, SetBkModeRecord{TRANSPARENT}},
                 MoveToRecord{TPoint(2, 2)},
                 2},
        KeepCase{"MoveToKeptBeforeLineTo",
                 {MoveToRecord{TPoint(1, 1)}, LineToRecord{TPoint(3, 3)}},
                 MoveToRecord{TPoint(1, 1)},
                 3},
        // Mapping records are never replaced: a clip in between depends on them.
        KeepCase{"ExtentKeptAcrossAClip",
                 {SetMapModeRecord{MM_ANISOTROPIC}, SetWindowExtRecord{TSize(10, 10)},
                  IntersectClipRecord{TRect(0, 0, 5, 5)}},
                 SetWindowExtRecord{TSize(20, 20)},
                 4}),
    [](const auto& info) { return std::string(info.param.name); });

// A pen changed and changed back draws each line in its own colour.
TEST(Recording, PenChangedBackDrawsInTheFirstColourAgain) {
  TMetafile page;
  page.SetMMWidth(2540);
  page.SetMMHeight(2540);
  {
    TMetafileCanvas canvas(&page, nullptr);
    for (const auto& [color, y] : {std::pair{clRed, 10}, {clBlack, 20}, {clRed, 30}}) {
      canvas.Pen()->SetColor(color);
      // The line has to be drawn before the next colour is set. A pen that nothing was drawn with
      // would be replaced, and the colours would no longer belong to separate lines.
      canvas.MoveTo(0, y);
      canvas.LineTo(50, y);
    }
  }
  const QImage image = RenderMetafileToImage(page, 96);
  EXPECT_EQ(image.pixel(20, 10), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(20, 20), qRgb(0, 0, 0));
  // The third pen equals the first, but black was used in between. Comparing with anything but the
  // current pen would drop the change and leave this line black.
  EXPECT_EQ(image.pixel(20, 30), qRgb(255, 0, 0));
}

// Pages that repeat a font or a text hold one payload of it; a text that
// differs in its characters, options or rectangle keeps its own.
TEST(Recording, RepeatedFontsAndTextsShareTheirPayload) {
  // Each call uses a recorder of its own, so a payload found in two results is shared between
  // recordings and not just within one.
  const auto record = [](const char* text, unsigned options, const TRect& rect) {
    RecordingDeviceContext recorder(ScreenCaps());
    // The font differs from the default on purpose: selecting the default one changes nothing and
    // would leave no record. It goes first and the text last, which is where the two lambdas below
    // look for them.
    recorder.Emit(SelectFontRecord{FontPayload(TallerFont())});
    recorder.Emit(TextRecord{TPoint(1, 2), text, options, rect});
    return recorder.Finish();
  };
  // Returns the address of the payload, so the comparisons below test identity and not equal
  // content. std::get throws if the first record is of another kind.
  const auto font = [](const std::shared_ptr<const DisplayList>& list) {
    return std::get<SelectFontRecord>(list->Records().front()).font.get();
  };
  const auto run = [](const std::shared_ptr<const DisplayList>& list) {
    return std::get<TextRecord>(list->Records().back()).run.get();
  };
  const TRect rect(0, 0, 50, 20);
  const auto first = record("Same", ETO_CLIPPED, rect);
  const auto again = record("Same", ETO_CLIPPED, rect);
  EXPECT_EQ(font(again), font(first));
  EXPECT_EQ(run(again), run(first));
  EXPECT_EQ(run(again)->text, "Same");
  // The first list stays alive throughout, so its payload address cannot be reused by a new one,
  // and different pointers do mean different payloads.
  EXPECT_NE(run(record("Other", ETO_CLIPPED, rect)), run(first));
  EXPECT_NE(run(record("Same", 0, rect)), run(first));
  // The rectangle is one unit taller and everything else is equal, which shows that it is part of
  // what identifies a text.
  EXPECT_NE(run(record("Same", ETO_CLIPPED, TRect(0, 0, 50, 21))), run(first));
}

// A text on every page (a footer) keeps its one payload however many texts of
// their own the pages have besides.
TEST(Recording, ATextOnEveryPageKeepsOnePayloadAmongNewTexts) {
  // Holding the finished lists keeps their payloads alive until the comparison, so equal addresses
  // cannot come from memory that was freed and used again.
  std::vector<std::shared_ptr<const DisplayList>> pages;
  for (int page = 1; page <= 10; ++page) {
    RecordingDeviceContext recorder(ScreenCaps());
    // Ten pages bring ten different texts, each recorded between two uses of the footer. The
    // footer's payload must still be found after each of them.
    recorder.Emit(TextRecord{TPoint(1, 2), "Page " + std::to_string(page), 0, TRect()});
    // The footer is emitted last because the lambda below takes the last record of each page.
    recorder.Emit(TextRecord{TPoint(1, 40), "Footer", 0, TRect()});
    pages.push_back(recorder.Finish());
  }
  const auto footer = [](const std::shared_ptr<const DisplayList>& list) {
    return std::get<TextRecord>(list->Records().back()).run.get();
  };
  // Every page is compared with the first, so a payload made anew halfway through fails from that
  // page on.
  for (const auto& page : pages) EXPECT_EQ(footer(page), footer(pages.front()));
}

}  // namespace
