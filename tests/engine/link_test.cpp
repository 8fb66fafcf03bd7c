// The link to a printer-settings component: the internal "Default", external
// components, their removal, a system without printers and the test page's
// portrait switch.
#include "platform/graphics/device_context.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/case_name.h"

TEST_F(EngineTest, ConstructionLinksDefaultOnTheCurrentPrinter) {
  TqvPrev* prev = NewPrev();
  ASSERT_NE(prev->DefaultSetPrinter(), nullptr);
  EXPECT_EQ(prev->DefaultSetPrinter()->Name(), "Default");
  EXPECT_EQ(prev->DefaultSetPrinter()->Owner(), prev);
  EXPECT_EQ(prev->qvSetPrinter(), prev->DefaultSetPrinter());
  EXPECT_FALSE(prev->NoPrinter());
  EXPECT_EQ(prev->DefaultSetPrinter()->PrinterName(), "Canon MF4570dn");
}

TEST_F(EngineTest, LinkingClearsTheDocumentPageSize) {
  TqvPrev* prev = NewPrev();
  prev->SetDocPageWidth(1000);
  prev->SetDocPageHeight(1000);
  auto* settings = new TqvSetPrinter(&form_);
  prev->SetqvSetPrinter(settings);
  EXPECT_EQ(prev->qvSetPrinter(), settings);
  EXPECT_EQ(prev->DocPageWidth(), 0);
  EXPECT_EQ(prev->DocPageHeight(), 0);
}

struct RemovalCase {
  const char* name;
  bool removeTheLinkedOne;
};

class RemovalTest : public EngineTest, public testing::WithParamInterface<RemovalCase> {};

// Whichever printer-settings component of the form goes, linked or not, the
// component falls back to its internal one.
TEST_P(RemovalTest, RemovingASettingsComponentRelinksDefault) {
  TqvPrev* prev = NewPrev();
  auto* linked = new TqvSetPrinter(&form_);
  auto* other = new TqvSetPrinter(&form_);
  prev->SetqvSetPrinter(linked);
  (GetParam().removeTheLinkedOne ? linked : other)->Free();
  EXPECT_EQ(prev->qvSetPrinter(), prev->DefaultSetPrinter());
}

// Made the way a form's stream makes them, the engine and the settings are
// told only of what their classes act on; the removals must still arrive.
TEST_P(RemovalTest, AnEngineMadeByAStreamRelinksDefault) {
  auto* prev = NewComponent<TqvPrev>(&form_);
  auto* linked = NewComponent<TqvSetPrinter>(&form_);
  auto* other = NewComponent<TqvSetPrinter>(&form_);
  NewComponent<TComponent>(&form_);
  prev->SetqvSetPrinter(linked);
  (GetParam().removeTheLinkedOne ? linked : other)->Free();
  EXPECT_EQ(prev->qvSetPrinter(), prev->DefaultSetPrinter());
}

INSTANTIATE_TEST_SUITE_P(Removal, RemovalTest,
                         testing::Values(RemovalCase{"Linked", true}, RemovalCase{"Other", false}),
                         [](const testing::TestParamInfo<RemovalCase>& info) {
                           return info.param.name;
                         });

TEST_F(EngineTest, LinkedComponentOfAnotherOwnerNotifiesItsRemoval) {
  TqvPrev* prev = NewPrev();
  TComponent elsewhere(nullptr);
  auto* settings = new TqvSetPrinter(&elsewhere);
  prev->SetqvSetPrinter(settings);
  settings->Free();
  EXPECT_EQ(prev->qvSetPrinter(), prev->DefaultSetPrinter());
}

TEST_F(EngineTest, DesignModeLinksAnInsertedSettingsComponent) {
  TqvPrev* prev = NewPrev();
  prev->SetDesigning(true);
  // Placed on the form once it exists: an insertion announced while the
  // component is still being constructed cannot tell its class yet.
  auto* placed = new TqvSetPrinter(nullptr);
  form_.InsertComponent(placed);
  EXPECT_EQ(prev->qvSetPrinter(), placed);
}

TEST_F(EngineTest, DesignModeLinksASettingsComponentForAnEngineMadeByAStream) {
  auto* prev = NewComponent<TqvPrev>(&form_);
  prev->SetDesigning(true);
  auto* placed = new TqvSetPrinter(nullptr);
  form_.InsertComponent(placed);
  EXPECT_EQ(prev->qvSetPrinter(), placed);
}

TEST_F(EngineTest, RunTimeDoesNotLinkAnInsertedSettingsComponent) {
  TqvPrev* prev = NewPrev();
  form_.InsertComponent(new TqvSetPrinter(nullptr));
  EXPECT_EQ(prev->qvSetPrinter(), prev->DefaultSetPrinter());
}

class ReapplyTest : public EngineTest, public testing::WithParamInterface<const char*> {};

// BeginDoc selects a linked external component's printer again: through
// ApplySettings unless the component is called "Default", and in every case
// through the snapshot it takes and restores at once.
TEST_P(ReapplyTest, BeginDocSelectsTheLinkedComponentsPrinter) {
  TqvPrev* prev = NewPrev();
  TComponent elsewhere(nullptr);
  auto* settings = new TqvSetPrinter(&elsewhere);
  settings->SetName(GetParam());
  settings->SetPrinterName("PDF Writer");
  prev->SetqvSetPrinter(settings);
  Printer()->SetPrinterIndex(0);
  ASSERT_EQ(Printer()->Printers()[size_t(Printer()->PrinterIndex())], "Canon MF4570dn");
  prev->BeginDoc();
  prev->EndDoc();
  EXPECT_EQ(Printer()->Printers()[size_t(Printer()->PrinterIndex())], "PDF Writer");
}

INSTANTIATE_TEST_SUITE_P(Names, ReapplyTest, testing::Values("Default", "Settings", "default"),
                         [](const auto& info) { return CaseName(info.param); });

TEST_F(EngineTest, WithoutPrintersTheInternalComponentStaysLinked) {
  UsePrinters("none.json");
  TqvPrev* prev = NewPrev();
  EXPECT_TRUE(prev->NoPrinter());
  prev->SetqvSetPrinter(new TqvSetPrinter(&form_));
  EXPECT_EQ(prev->qvSetPrinter(), prev->DefaultSetPrinter());
  prev->SetDesigning(true);
  form_.InsertComponent(new TqvSetPrinter(nullptr));
  EXPECT_EQ(prev->qvSetPrinter(), prev->DefaultSetPrinter());
}

// Without a printer the screen is the reference device: a page of the stored
// A4 size is 2099 x 2969 0.1 mm, about 793 x 1122 screen pixels at 96 dpi.
// Without stored design values there is no printable area to clip to.
TEST_F(EngineTest, WithoutPrintersRecordingUsesTheScreen) {
  UsePrinters("none.json");
  TqvPrev* prev = NewPrev();
  prev->SetViewClip(false);
  prev->SetDocPageWidth(2099);
  prev->SetDocPageHeight(2969);
  prev->BeginDoc();
  prev->SetFontSize(30.0);
  prev->DrawRectangle(150, 870, 300, 500);
  prev->DrawTextLT(150, 870, 300, 500, "ZelkovaLT");
  prev->EndDoc();
  EXPECT_EQ(prev->PageCount(), 1);
  EXPECT_NEAR(prev->MetafileWidthPx(), 2099 * 96 / 254.0, 1.0);
  EXPECT_NEAR(prev->MetafileHeightPx(), 2969 * 96 / 254.0, 1.0);
  const QImage image = RenderToImage(prev->StoredPage(1), 2099, 2969);
  EXPECT_TRUE(Inked(image, 500, 300));
}

// The test page's click: portrait first, then the document.
TEST_F(EngineTest, PortraitSwitchBeforeBeginDocRecordsAPortraitPage) {
  UsePrinters("landscape-default.json");
  ASSERT_GT(GetDeviceCaps(Printer()->Handle(), PHYSICALWIDTH),
            GetDeviceCaps(Printer()->Handle(), PHYSICALHEIGHT))
      << "the default printer must start in landscape";
  TqvPrev* prev = NewPrev();
  prev->qvSetPrinter()->SetOrientation(0);
  prev->BeginDoc();
  prev->DrawRectangle(150, 870, 300, 500);
  prev->EndDoc();
  EXPECT_GT(prev->DocPageHeight(), prev->DocPageWidth());
  EXPECT_GT(prev->StoredPage(1)->MMHeight(), prev->StoredPage(1)->MMWidth());
}
