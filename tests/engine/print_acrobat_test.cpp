// Acrobat printers: the preview operations print instead of showing a window,
// and while the job runs the thread's keyboard state reports Ctrl held down.
#include <QTimer>
#include <array>
#include <fstream>
#include <functional>

#include "components/QVPREVFRM.h"
#include "platform/forms/keyboard_state.h"
#include "tests/engine/print_fixture.h"
#include "tests/support/case_name.h"

namespace {

using KeyState = std::array<uint8_t, kKeyboardStateSize>;

KeyState CurrentKeyState() {
  KeyState state{};
  GetKeyboardState(state.data());
  return state;
}

void SetKeys(std::initializer_list<std::pair<int, uint8_t>> keys) {
  KeyState state = CurrentKeyState();
  for (const auto& [key, value] : keys) state[size_t(key)] = value;
  SetKeyboardState(state.data());
}

constexpr int kKeyA = 0x41;
constexpr int kKeyB = 0x42;

}  // namespace

class AcrobatTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    UsePrinterFile(SourcePath("tests/engine/acrobat-names.json"));
    SetKeyboardState(KeyState{}.data());
  }
  void TearDown() override {
    SetKeyboardState(KeyState{}.data());
    Application()->ProcessMessages();
    PrintTest::TearDown();
  }

  PrintProbe* RecordedOn(const std::string& printer) {
    PrintProbe* prev = NewRecordedPrev(1);
    prev->qvSetPrinter()->SetPrinterName(printer);
    EXPECT_EQ(prev->qvSetPrinter()->PrinterName(), printer);
    return prev;
  }
};

struct NameCase {
  const char* printer;
  bool acrobat;
};

class AcrobatNameTest : public AcrobatTest, public testing::WithParamInterface<NameCase> {};

// An Acrobat printer prints at once and opens no window; any other printer
// opens the window modally and prints nothing.
TEST_P(AcrobatNameTest, PreviewPrintsOnlyOnAnAcrobatPrinter) {
  PrintProbe* prev = RecordedOn(GetParam().printer);
  bool windowShown = false;
  QTimer::singleShot(0, [&] {
    windowShown = prev->FindComponent("qvPrevForm") != nullptr;
    prev->ClosePreview();
  });
  prev->Preview();
  Application()->ProcessMessages();  // the timer, when no modal loop ran it
  EXPECT_EQ(jobs_.Files().isEmpty(), !GetParam().acrobat);
  EXPECT_EQ(prev->DocPageWidth() == 0, !GetParam().acrobat)
      << "closing the window resets the document page size";
  EXPECT_EQ(windowShown, !GetParam().acrobat);
  EXPECT_TRUE(messages_.empty());
}

TEST_P(AcrobatNameTest, ModelessPreviewPrintsOnlyOnAnAcrobatPrinter) {
  PrintProbe* prev = RecordedOn(GetParam().printer);
  prev->PreviewModeless();
  EXPECT_EQ(jobs_.Files().isEmpty(), !GetParam().acrobat);
  auto* window = prev->FindComponent("qvPrevForm");
  EXPECT_EQ(window != nullptr, !GetParam().acrobat);
  prev->ClosePreview();
}

INSTANTIATE_TEST_SUITE_P(Printers, AcrobatNameTest,
                         testing::Values(NameCase{"acrobat distiller", true},
                                         NameCase{"Adobe ACROBAT PDF", true},
                                         NameCase{"My AcRoBaT", true},
                                         NameCase{"Acro Bat Printer", false},
                                         NameCase{"Office Laser", false}),
                         [](const auto& info) { return CaseName(info.param.printer); });

// Without a recorded document an Acrobat printer shows nothing and prints
// nothing, silently.
TEST_F(AcrobatTest, NothingRecordedDoesNothing) {
  auto* prev = new PrintProbe(&form_);
  prev->qvSetPrinter()->SetPrinterName("My AcRoBaT");
  prev->Preview();
  prev->PreviewModeless();
  EXPECT_TRUE(messages_.empty());
  EXPECT_TRUE(jobs_.Files().isEmpty());
  EXPECT_EQ(prev->FindComponent("qvPrevForm"), nullptr);
}

// During the job Ctrl reads 0x81 and every other key as before; afterwards
// the whole table is the one from before the job, whatever changed it
// meanwhile.
TEST_F(AcrobatTest, CtrlIsHeldDownForTheJobOnly) {
  PrintProbe* prev = RecordedOn("acrobat distiller");
  SetKeys({{VK_CONTROL, 0x01}, {kKeyA, 0x80}});
  const KeyState before = CurrentKeyState();
  KeyState during{};
  prev->OnPrint = TqvPrevPageEvent(nullptr, [&](TObject*, int) {
    during = CurrentKeyState();
    SetKeys({{kKeyB, 0x80}});
  });
  prev->Print();
  EXPECT_EQ(during[VK_CONTROL], 0x81);
  EXPECT_EQ(during[kKeyA], 0x80);
  EXPECT_EQ(during[kKeyB], 0x00);
  EXPECT_EQ(CurrentKeyState(), before);
}

struct FailureCase {
  const char* name;
  std::function<void(PrintProbe&)> breakJob;
};

class AcrobatFailureTest : public AcrobatTest, public testing::WithParamInterface<FailureCase> {};

// A job that fails, on a page or when it is handed to the printer, gives the
// keyboard state of before the job back all the same.
TEST_P(AcrobatFailureTest, FailedJobRestoresTheKeyboardState) {
  PrintProbe* prev = RecordedOn("acrobat distiller");
  SetKeys({{VK_CONTROL, 0x01}, {kKeyA, 0x80}});
  const KeyState before = CurrentKeyState();
  GetParam().breakJob(*prev);
  EXPECT_THROW(prev->Print(), Exception);
  EXPECT_FALSE(prev->Printing());
  EXPECT_EQ(CurrentKeyState(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, AcrobatFailureTest,
    testing::Values(FailureCase{"PageRaises",
                                [](PrintProbe& prev) {
                                  prev.OnPrint = TqvPrevPageEvent(nullptr, [](TObject*, int) {
                                    throw EInvalidOperation("stop");
                                  });
                                }},
                    FailureCase{"DeliveryFails",
                                [](PrintProbe&) {
                                  // A file where the job folder should be.
                                  const std::string file = testing::TempDir() + "not-a-folder";
                                  std::ofstream{file};
                                  setenv("ZELKOVA_JOB_DIR", file.c_str(), 1);
                                }}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(AcrobatTest, OtherPrintersLeaveTheKeyboardAlone) {
  PrintProbe* prev = RecordedOn("Office Laser");
  uint8_t ctrlDuring = 0xFF;
  prev->OnPrint =
      TqvPrevPageEvent(nullptr, [&](TObject*, int) { ctrlDuring = CurrentKeyState()[VK_CONTROL]; });
  prev->Print();
  EXPECT_EQ(ctrlDuring, 0x00);
}

// With an Acrobat printer ClosePreview leaves a window that is open alone.
TEST_F(AcrobatTest, ClosePreviewDoesNothingForAnAcrobatPrinter) {
  PrintProbe* prev = RecordedOn("Office Laser");
  prev->PreviewModeless();
  auto* window = dynamic_cast<TForm*>(prev->FindComponent("qvPrevForm"));
  ASSERT_NE(window, nullptr);
  prev->qvSetPrinter()->SetPrinterName("My AcRoBaT");
  prev->ClosePreview();
  EXPECT_TRUE(window->Visible());
  prev->qvSetPrinter()->SetPrinterName("Office Laser");
  prev->ClosePreview();
  EXPECT_FALSE(window->Visible());
}
