// The PPD names of a destination's options and of its media sources.
#include "platform/printing/cups/cups_ppd_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One destination option and the question put to it: the IPP attribute asked for and the value
// expected back.
struct PpdCase {
  std::string option;  // "Name=Choice" as lpoptions holds it
  std::string ippName;
  std::string ippValue;
};

}  // namespace

TEST(CupsPpdOptions, PpdChoicesStandForTheirIppValues) {
  // Sides, colour mode and quality are translated into IPP words, so Gray and FastGray both become
  // monochrome. Page sizes and input slots keep their PPD spelling: ByPassTray stays ByPassTray.
  const std::vector<PpdCase> cases = {
      {"PageSize=A5", "media", "A5"},
      {"PageRegion=Legal", "media", "Legal"},
      {"Duplex=None", "sides", "one-sided"},
      {"Duplex=DuplexNoTumble", "sides", "two-sided-long-edge"},
      {"Duplex=DuplexTumble", "sides", "two-sided-short-edge"},
      {"Duplex=Booklet", "sides", ""},
      {"ColorModel=Gray", "print-color-mode", "monochrome"},
      {"ColorModel=FastGray", "print-color-mode", "monochrome"},
      {"ColorModel=RGB", "print-color-mode", "color"},
      {"ColorModel=CMYK", "print-color-mode", "color"},
      {"cupsPrintQuality=Draft", "print-quality", "draft"},
      {"cupsPrintQuality=High", "print-quality", "high"},
      {"InputSlot=ByPassTray", "media-source", "ByPassTray"},
      {"Duplex=DuplexNoTumble", "media", ""},
  };
  for (const PpdCase& c : cases) {
    cups_option_t* options = nullptr;
    // CUPS allocates the option array here, and the count belongs with it: both are needed to free
    // it.
    const int count = cupsParseOptions(c.option.c_str(), 0, &options);
    cups_dest_t dest{};
    // The destination only borrows the array, so it must not be used after the options are freed
    // at the end of the pass.
    dest.num_options = count;
    dest.options = options;
    // EXPECT rather than ASSERT, so a failed case still reaches the freeing call and the remaining
    // cases run.
    EXPECT_EQ(IppValueOfPpdOption(dest, c.ippName), c.ippValue) << c.option << " " << c.ippName;
    cupsFreeOptions(count, options);
  }
}

// The InputSlot spellings are those of the PPDs CUPS makes for IPP printers.
TEST(CupsPpdOptions, MediaSourcesHaveTheirInputSlotSpelling) {
  for (const auto& [keyword, slot] :
       std::vector<std::pair<std::string, std::string>>{{"photo", "Photo"},
                                                        {"tray-1", "Tray1"},
                                                        {"by-pass-tray", "ByPassTray"},
                                                        {"large-capacity", "LargeCapacity"},
                                                        {"main-roll", "MainRoll"}}) {
    // The hyphens go and each word starts with a capital: by-pass-tray becomes ByPassTray.
    EXPECT_EQ(PpdInputSlot(keyword), slot) << keyword;
    EXPECT_TRUE(SameMediaSource(keyword, slot)) << keyword;
  }
  // A match on the beginning alone would take Tray10 for tray 1.
  EXPECT_FALSE(SameMediaSource("tray-1", "Tray10"));
  EXPECT_FALSE(SameMediaSource("", ""));
}
