// The six margins: stored unchanged at run time, bounded by the printable
// area in design mode.
#include "tests/engine/engine_fixture.h"

struct MarginCase {
  const char* name;
  int index;
  int value;
  int runTime;  // what the margin reads back at run time
  int design;   // and in design mode (printable area 51..2049 x 51..2919)
};

class MarginTest : public EngineTest, public testing::WithParamInterface<MarginCase> {};

TEST_P(MarginTest, RunTimeStoresDesignModeBounds) {
  const MarginCase& c = GetParam();
  TqvPrev* running = NewPrev();
  running->SetMargin(c.index, c.value);
  EXPECT_EQ(running->GetMargin(c.index), c.runTime);

  TqvPrev* designed = NewPrev();
  designed->SetDesigning(true);
  designed->SetMargin(c.index, c.value);
  EXPECT_EQ(designed->GetMargin(c.index), c.design);
}

INSTANTIATE_TEST_SUITE_P(Margins, MarginTest,
                         testing::Values(MarginCase{"TopInsideUnprintable", 1, 10, 10, 51},
                                         MarginCase{"TopInsidePage", 1, 300, 300, 300},
                                         MarginCase{"BottomInsideUnprintable", 2, 0, 0, 50},
                                         MarginCase{"LeftInsideUnprintable", 3, -20, -20, 51},
                                         MarginCase{"RightInsideUnprintable", 4, 49, 49, 50},
                                         MarginCase{"RightInsidePage", 4, 921, 921, 921},
                                         // header and footer may not pass the top and bottom
                                         // margins, which design mode raises to 51 and 50 first
                                         MarginCase{"HeaderAboveTop", 5, 400, 400, 51},
                                         MarginCase{"FooterAboveBottom", 6, 70, 70, 50}),
                         [](const testing::TestParamInfo<MarginCase>& info) {
                           return info.param.name;
                         });

TEST_F(EngineTest, DesignModeLowersTheHeaderWithTheTopMargin) {
  TqvPrev* prev = NewPrev();
  prev->SetHeaderMargin(300);
  prev->SetTopMargin(400);
  prev->SetDesigning(true);
  prev->SetTopMargin(200);
  EXPECT_EQ(prev->TopMargin(), 200);
  EXPECT_EQ(prev->HeaderMargin(), 200);
}

TEST_F(EngineTest, RunTimeKeepsAHeaderLargerThanTheTopMargin) {
  TqvPrev* prev = NewPrev();
  prev->SetTopMargin(100);
  prev->SetHeaderMargin(500);
  EXPECT_EQ(prev->TopMargin(), 100);
  EXPECT_EQ(prev->HeaderMargin(), 500);
}
