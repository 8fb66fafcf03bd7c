// Finding printers by a text, selecting them, and when OnPrinterChange fires.
#include <gtest/gtest.h>

#include "platform/printing/printer.h"
#include "tests/setprinter/set_printer_fixture.h"

namespace {

class PrinterSelection : public SetPrinterTest {
 protected:
  void SetUp() override { UsePrinters("printers/two-printers.json"); }
};

// index and name are the two answers to one text and go together: a miss is -1 from one lookup and
// an empty string from the other.
struct FindCase {
  const char* text;
  int index;
  const char* name;
};

TEST_F(PrinterSelection, FindsPrintersByContainedName) {
  InspectableSetPrinter* component = NewComponent();
  const FindCase cases[] = {
      {"Canon MF4570dn", 0, "Canon MF4570dn"},
      {"Canon MF4570dn on USB001", 0, "Canon MF4570dn"},
      {"canon mf4570DN", 0, "Canon MF4570dn"},
      {"\\\\server\\PDF Writer", 1, "PDF Writer"},
      {"ＰＤＦ Writer", -1, ""},  // full-width letters are not folded to ASCII
      {"Canon", -1, ""},
      {"", -1, ""},
  };
  for (const FindCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(component->FindPrinterIndex(c.text), c.index);
    EXPECT_EQ(component->FindPrinterName(c.text), c.name);
  }
}

TEST_F(PrinterSelection, HiddenPrinterKeepsItsPositionAndShorterNameWins) {
  // Replaces the list from SetUp before the component is made, so that it counts this one from the
  // start.
  UsePrinters("printers/hp-pair.json");
  InspectableSetPrinter* component = NewComponent();
  const std::vector<std::string>& printers = Printer()->Printers();
  ASSERT_EQ(component->CountPrinters(), int(printers.size()));
  // The position is looked up rather than written as a number, because the component's index has
  // to be usable as an index into the printer object's own list.
  const auto hp = std::find(printers.begin(), printers.end(), "HP");
  ASSERT_NE(hp, printers.end());
  EXPECT_EQ(component->FindPrinterIndex("HP LaserJet"), int(hp - printers.begin()));
  // The name comes back as the printer is listed, without the port and without the rest of the
  // text.
  EXPECT_EQ(component->FindPrinterName("HP LaserJet on LPT1"), "HP");
}

TEST_F(PrinterSelection, EmptyTextDoesNotEnumerate) {
  InspectableSetPrinter* component = NewComponent();
  ASSERT_EQ(component->FPrinterCount, 2);
  // The component still holds the count of 2 from the old list. FPrinterCount changes only when
  // the component enumerates again, so it shows whether a lookup did.
  UsePrinters("printers/hp-pair.json");
  component->FindPrinterIndex("");
  component->FindPrinterName("");
  EXPECT_EQ(component->FPrinterCount, 2);
  // A text that is not empty has to be compared with the current list, so even a miss brings the
  // count up to date.
  component->FindPrinterIndex("no such printer");
  EXPECT_EQ(component->FPrinterCount, component->CountPrinters());
}

// Writing PrinterName: which printer the component ends with, whether the
// printer object was switched to it, and whether OnPrinterChange fired.
struct NameChangeCase {
  const char* title;
  const char* initial;  // the component's printer before the write; "" for none
  const char* value;
  unsigned state;            // component state flags during the write
  const char* expectedName;  // "" for the system's default printer
  bool selected;
  bool fired;
};

// Deriving from PrinterSelection brings in its SetUp, so each case runs with the two printers that
// "default" and "other" rely on.
class PrinterNameChange : public PrinterSelection,
                          public testing::WithParamInterface<NameChangeCase> {};

TEST_P(PrinterNameChange, SelectsAndFiresAsTheStateAllows) {
  const NameChangeCase& c = GetParam();
  // Index -1 puts the printer object on the system's default printer, whose name can then be read
  // back.
  Printer()->SetPrinterIndex(-1);
  const std::string defaultPrinter = CurrentPrinter();
  const std::string otherPrinter =
      defaultPrinter == "Canon MF4570dn" ? "PDF Writer" : "Canon MF4570dn";
  // Which printer is the default is known only at run time, so the cases write "default" and
  // "other" as placeholders. Any other text, such as a name with a port, passes through unchanged.
  auto resolve = [&](const std::string& name) {
    if (name == "default") return defaultPrinter;
    if (name == "other") return otherPrinter;
    return name;
  };

  InspectableSetPrinter* component = NewComponent();
  if (*c.initial) component->SetPrinterName(resolve(c.initial));
  int fired = 0;
  TObject* sender = nullptr;
  // Attached after the initial write, so that only the write under test is counted.
  component->OnPrinterChange = TNotifyEvent(nullptr, [&](TObject* s) {
    ++fired;
    sender = s;
  });
  // Make the printer object's current printer differ from the one the write
  // ends with, so that a selection shows.
  const std::string expected = *c.expectedName ? resolve(c.expectedName) : defaultPrinter;
  // With two printers there is one other choice. In SameName the write ends with the other
  // printer, so the printer object starts on the default; had the component not selected, it would
  // still be there afterwards.
  const std::string elsewhere = expected == defaultPrinter ? otherPrinter : defaultPrinter;
  Printer()->SetPrinterIndex(component->FindPrinterIndex(elsewhere));

  // The flags are set after the initial write, which therefore selects normally. A state of 0 sets
  // none.
  for (TComponentStateFlag flag : {csReading, csLoading, csDesigning})
    if (c.state & flag) component->SetComponentStateFlag(flag, true);
  component->SetPrinterName(resolve(c.value));

  EXPECT_EQ(component->FPrinterName, expected);
  EXPECT_EQ(CurrentPrinter() == expected, c.selected);
  EXPECT_EQ(fired, c.fired ? 1 : 0);
  if (c.fired) {
    EXPECT_EQ(sender, component);
  }
}

// The event follows a change of the resolved name, not of the text: "CANON mf4570dn" resolves to
// the printer already held and stays silent. An unknown name resolves to the default, which is a
// change from "other" but not from "default". Reading and loading hold back both the selection and
// the event, design mode only the event.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrinterNameChange,
    testing::Values(
        NameChangeCase{"FirstName", "", "other", 0, "other", true, true},
        NameChangeCase{"AnotherPrinter", "default", "other", 0, "other", true, true},
        NameChangeCase{"SameName", "other", "other", 0, "other", true, false},
        NameChangeCase{"SamePrinterOtherCase", "Canon MF4570dn", "CANON mf4570dn", 0,
                       "Canon MF4570dn", true, false},
        NameChangeCase{"SamePrinterWithPort", "Canon MF4570dn", "Canon MF4570dn on USB001", 0,
                       "Canon MF4570dn", true, false},
        NameChangeCase{"UnknownFromDefault", "default", "Brother HL", 0, "", true, false},
        NameChangeCase{"UnknownFromOther", "other", "Brother HL", 0, "", true, true},
        NameChangeCase{"WhileReading", "default", "other", csReading, "other", false, false},
        NameChangeCase{"WhileLoading", "default", "other", csLoading, "other", false, false},
        NameChangeCase{"InDesignMode", "default", "other", csDesigning, "other", true, false}),
    [](const testing::TestParamInfo<NameChangeCase>& info) {
      return std::string(info.param.title);
    });

TEST_F(PrinterSelection, UnknownNameWhileReadingStillSwitchesToTheDefault) {
  Printer()->SetPrinterIndex(-1);
  const std::string defaultPrinter = CurrentPrinter();
  InspectableSetPrinter* component = NewComponent();
  const std::string other = defaultPrinter == "PDF Writer" ? "Canon MF4570dn" : "PDF Writer";
  // Starting on the other printer makes the switch to the default visible. A known name would
  // leave the printer object where it is while csReading is set; the fallback for an unknown one
  // does not wait.
  Printer()->SetPrinterIndex(component->FindPrinterIndex(other));
  component->SetComponentStateFlag(csReading, true);
  component->SetPrinterName("Brother HL");
  EXPECT_EQ(component->FPrinterName, defaultPrinter);
  EXPECT_EQ(CurrentPrinter(), defaultPrinter);
}

TEST_F(PrinterSelection, LoadedSelectsTheStoredPrinterOrTheDefault) {
  Printer()->SetPrinterIndex(-1);
  const std::string defaultPrinter = CurrentPrinter();
  const std::string other = defaultPrinter == "PDF Writer" ? "Canon MF4570dn" : "PDF Writer";
  // The order matters: the first round leaves the printer object on the other printer, so that the
  // second has to move it back to the default.
  for (const std::string& stored : {other, std::string("Brother HL")}) {
    SCOPED_TRACE(stored);
    InspectableSetPrinter* component = NewComponent();
    // Set past the setter, so that nothing is selected until Loaded runs.
    component->FPrinterName = stored;
    component->Loaded();
    const std::string expected = stored == other ? other : defaultPrinter;
    EXPECT_EQ(component->FPrinterName, expected);
    EXPECT_EQ(CurrentPrinter(), expected);
    // The applied name is the resolved one, so "Brother HL" does not survive in it.
    EXPECT_EQ(component->FAppliedPrinterName, expected);
    EXPECT_EQ(component->PrinterName(), expected);
  }
}

}  // namespace
