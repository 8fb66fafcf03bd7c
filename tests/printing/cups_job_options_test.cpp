// The job options of a device mode: every field a CUPS driver declares
// reaches the job as its IPP attribute.
#include "platform/printing/cups/cups_job_options.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// These tests turn a device mode into CUPS job options and look up single options by name in the
// result. CupsLikeModel() describes a made-up printer, from which each test builds a driver and
// takes its default block. The first test edits one field at a time and merges it through the
// driver, the second sends the defaults untouched, and the third writes the copies after the
// defaults with no merge.
PrinterModel CupsLikeModel() {
  PrinterModel model;
  model.name = "Office";
  // The two resolutions differ so that swapped axes would show. The paper sizes below are dots at
  // these values: Letter is 8.5 × 600 = 5100 by 11 × 300 = 3300.
  model.dpiX = 600;
  model.dpiY = 300;
  model.fields = kCupsDeviceModeFields;
  model.papers = {
      {uint16_t(DMPAPER_A4), "A4", 4961, 3508, 0, 0, 0, 0, "iso_a4_210x297mm"},
      {uint16_t(DMPAPER_LETTER), "Letter", 5100, 3300, 0, 0, 0, 0, "na_letter_8.5x11in"}};
  model.bins = {{uint16_t(DMBIN_AUTO), "Automatic", "auto"},
                {uint16_t(DMBIN_MANUAL), "Manual Feed", "manual"}};
  // The cases choose Letter and the manual bin, so a value that merely stayed at these defaults
  // cannot pass for an edit that arrived.
  model.defaults.paper = uint16_t(DMPAPER_A4);
  model.defaults.bin = uint16_t(DMBIN_AUTO);
  return model;
}

// Gives the first match, and a marker for an absent option, so that a missing option is told apart
// from one sent with an empty value.
std::string OptionValue(const std::vector<CupsOption>& options, const std::string& name) {
  for (const auto& [option, value] : options)
    if (option == name) return value;
  return "(not sent)";
}

struct FieldCase {
  uint32_t field;
  std::function<void(DEVMODEA&)> edit;
  const char* option;
  const char* value;
};

}  // namespace

TEST(CupsJobOptions, EveryDeclaredFieldReachesTheJob) {
  const PrinterDriver driver(CupsLikeModel());
  const std::vector<FieldCase> cases = {
      {DM_ORIENTATION, [](DEVMODEA& m) { m.dmOrientation = DMORIENT_LANDSCAPE; },
       "orientation-requested", "4"},
      {DM_PAPERSIZE, [](DEVMODEA& m) { m.dmPaperSize = DMPAPER_LETTER; }, "media",
       "na_letter_8.5x11in"},
      {DM_FORMNAME, [](DEVMODEA& m) { std::strcpy(m.dmFormName, "Letter"); }, "media",
       "na_letter_8.5x11in"},
      {DM_COPIES, [](DEVMODEA& m) { m.dmCopies = 7; }, "copies", "7"},
      {DM_DEFAULTSOURCE, [](DEVMODEA& m) { m.dmDefaultSource = DMBIN_MANUAL; }, "media-source",
       "manual"},
      {DM_PRINTQUALITY, [](DEVMODEA& m) { m.dmPrintQuality = DMRES_DRAFT; }, "print-quality", "3"},
      {DM_YRESOLUTION, [](DEVMODEA&) {}, "printer-resolution", "600x300dpi"},
      {DM_COLOR, [](DEVMODEA& m) { m.dmColor = DMCOLOR_MONOCHROME; }, "print-color-mode",
       "monochrome"},
      {DM_DUPLEX, [](DEVMODEA& m) { m.dmDuplex = DMDUP_HORIZONTAL; }, "sides",
       "two-sided-short-edge"},
      {DM_COLLATE, [](DEVMODEA& m) { m.dmCollate = DMCOLLATE_TRUE; }, "multiple-document-handling",
       "separate-documents-collated-copies"},
  };
  uint32_t covered = 0;
  for (const FieldCase& c : cases) {
    // A fresh block for each case, so no edit carries over into the next.
    std::vector<uint8_t> block = driver.DefaultBlock();
    auto& mode = *reinterpret_cast<DEVMODEA*>(block.data());
    // Names the edited field alone, so the merge has just this one to take from the caller.
    mode.dmFields = c.field;
    c.edit(mode);
    // Merge() reads mode out of the old block before the assignment replaces it. After this line
    // mode must not be used, which is why merged is taken anew.
    block = driver.Merge(mode);
    const auto& merged = *reinterpret_cast<const DEVMODEA*>(block.data());
    EXPECT_EQ(OptionValue(CupsJobOptions(driver, merged), c.option), c.value)
        << "field 0x" << std::hex << c.field;
    covered |= c.field;
  }
  // A bit left over is a field the driver declares but no case tests: without the DM_DUPLEX entry,
  // that bit would remain and fail here.
  EXPECT_EQ(kCupsDeviceModeFields & ~covered, 0u) << "declared fields without a case";
}

TEST(CupsJobOptions, DefaultsSendTheResolutionAndUncollatedOneSidedCopies) {
  const PrinterDriver driver(CupsLikeModel());
  const std::vector<uint8_t> block = driver.DefaultBlock();
  const auto& mode = *reinterpret_cast<const DEVMODEA*>(block.data());
  const std::vector<CupsOption> options = CupsJobOptions(driver, mode);
  EXPECT_EQ(OptionValue(options, "printer-resolution"), "600x300dpi");
  // With the default block the resolution is sent and no print quality goes beside it.
  EXPECT_EQ(OptionValue(options, "print-quality"), "(not sent)");
  EXPECT_EQ(OptionValue(options, "multiple-document-handling"),
            "separate-documents-uncollated-copies");
  EXPECT_EQ(OptionValue(options, "sides"), "one-sided");
  EXPECT_EQ(OptionValue(options, "copies"), "1");
}

// A block whose copies field holds nonsense (a caller wrote it after the
// merge) still sends a count CUPS can take.
TEST(CupsJobOptions, CopiesStayWithinWhatCupsTakes) {
  const PrinterDriver driver(CupsLikeModel());
  std::vector<uint8_t> block = driver.DefaultBlock();
  auto& mode = *reinterpret_cast<DEVMODEA*>(block.data());
  for (auto [copies, sent] : {std::pair{int16_t(0), "1"}, std::pair{int16_t(-5), "1"},
                              std::pair{int16_t(32000), "9999"}}) {
    // Written straight into the block, so the limits must come from CupsJobOptions() itself: 0 and
    // -5 are raised to 1, and 32000 is cut to 9999.
    mode.dmCopies = copies;
    EXPECT_EQ(OptionValue(CupsJobOptions(driver, mode), "copies"), sent) << copies;
  }
}
