/*
 * Feeds printer files, broken and sound, to ReadPrinterFile and checks what it reports or returns.
 * Two parameterized suites cover the refusals: one writes JSON held in its cases to temporary
 * files, the other reads files kept in the test data folder. Both look for a fragment of the error
 * message that points at the offending member, so rewording a message or renaming a member can
 * break them. The plain tests cover a missing file, the spooler's behaviour on a broken one, the
 * shipped files and the choice of default printer.
 */
#include "platform/printing/virtual/printer_file.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>

#include "platform/classes/exceptions.h"
#include "platform/printing/printer.h"
#include "tests/printing/printer_env.h"
#include "tests/support/case_name.h"

namespace {

// A valid printer with one member replaced by Member (a JSON fragment).
std::string Printer(const std::string& member, const std::string& name = "P") {
  // The text before member ends in a comma, so member must be a complete "key": value fragment and
  // never empty. The only paper listed has code 9, which the cases about defaults rely on. The
  // result is a bare printer object; callers wrap it in {"printers": [...]}.
  return R"({"name": ")" + name +
         R"(", "resolution": {"x": 300, "y": 300}, "fields": 3,)"
         R"( "papers": [{"code": 9, "name": "A4", "width": 2480, "height": 3508}],)" +
         member + "}";
}

// One refused file: what becomes the test's name through CaseName, so it has to stay unique within
// the suite, text is the whole file, and mentions is a substring the error message must contain.
struct BadFile {
  const char* what;
  std::string text;
  const char* mentions;
};

// GoogleTest finds this by argument type and prints the short label instead of the members of the
// struct.
void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.what; }

class BadPrinterFiles : public testing::TestWithParam<BadFile> {};

}  // namespace

TEST_P(BadPrinterFiles, RaiseEPrinterNamingTheFileAndTheProblem) {
  // The running test's name is the test name, a slash and the case name. sizeof counts the
  // literal's closing NUL, so for these 39 letters it gives 40, which skips the slash as well and
  // leaves just the case name. Renaming the test means changing the literal too.
  const BadFile& bad = GetParam();
  // One file per case: the cases may run side by side in separate processes.
  const std::string path =
      WriteTempFile("bad-" +
                        std::string(testing::UnitTest::GetInstance()->current_test_info()->name())
                            .substr(sizeof("RaiseEPrinterNamingTheFileAndTheProblem")) +
                        ".json",
                    bad.text);
  // A plain try block is used because the message is examined afterwards. FAIL() returns from the
  // test when nothing was thrown, and an exception of another type fails the test by escaping it.
  try {
    ReadPrinterFile(path);
    FAIL() << "read without an error";
  } catch (const EPrinter& error) {
    EXPECT_NE(error.Message().find(path), std::string::npos) << error.Message();
    EXPECT_NE(error.Message().find(bad.mentions), std::string::npos) << error.Message();
  }
}

// Several cases sit just past a limit. The margins 50 and 50 use up a width of 100 exactly, so a
// sheet with nothing left to print on is refused. The paper name has 65 bytes against 64 allowed.
// The bin name has only 9 characters, but each takes 3 bytes in UTF-8, making 27 against 24: the
// limit counts bytes. For duplicates, the message must name the second entry, index 1, not the
// first.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadPrinterFiles,
    testing::Values(
        BadFile{"empty file", "", "not valid JSON"},
        BadFile{"truncated", R"({"printers": [{"name": )", "not valid JSON"},
        BadFile{"top-level list", "[]", "JSON object"},
        BadFile{"no printers member", "{}", "printers"},
        BadFile{"printer not an object", R"({"printers": [42]})", "printers[0]"},
        BadFile{"no name", R"({"printers": [{"resolution": {"x": 1, "y": 1}}]})", "name"},
        BadFile{"resolution zero",
                R"({"printers": [{"name": "P", "resolution": {"x": 0, "y": 300}}]})",
                "resolution.x"},
        BadFile{"fractional resolution",
                R"({"printers": [{"name": "P", "resolution": {"x": 300.5, "y": 300}}]})",
                "resolution.x"},
        BadFile{"no papers",
                R"({"printers": [{"name": "P", "resolution": {"x": 300, "y": 300},)"
                R"( "fields": 3, "papers": []}]})",
                "papers"},
        BadFile{"huge sheet",
                R"({"printers": [{"name": "P", "resolution": {"x": 300, "y": 300}, "fields": 3,)"
                R"( "papers": [{"code": 9, "name": "A4", "width": 1e12, "height": 10}]}]})",
                "papers[0].width"},
        BadFile{"margins eat the sheet",
                R"({"printers": [{"name": "P", "resolution": {"x": 300, "y": 300}, "fields": 3,)"
                R"( "papers": [{"code": 9, "name": "A4", "width": 100, "height": 100,)"
                R"( "margins": [50, 0, 50, 0]}]}]})",
                "margins"},
        BadFile{"paper name over 64 bytes",
                R"({"printers": [{"name": "P", "resolution": {"x": 300, "y": 300}, "fields": 3,)"
                R"( "papers": [{"code": 9, "name": ")" +
                    std::string(65, 'n') + R"(", "width": 100, "height": 100}]}]})",
                "papers[0].name"},
        BadFile{"bin name over 24 bytes",
                "{\"printers\": [" +
                    Printer(R"( "bins": [{"code": 7, "name": "トラクタトラクタト"}])") + "]}",
                "bins[0].name"},
        BadFile{"duplicate paper code",
                R"({"printers": [{"name": "P", "resolution": {"x": 300, "y": 300}, "fields": 3,)"
                R"( "papers": [{"code": 9, "name": "A4", "width": 100, "height": 100},)"
                R"( {"code": 9, "name": "A4 again", "width": 100, "height": 100}]}]})",
                "papers[1].code"},
        BadFile{"default paper not listed",
                "{\"printers\": [" + Printer(R"( "defaults": {"paper": 8})") + "]}",
                "defaults.paper"},
        BadFile{"default orientation 3",
                "{\"printers\": [" + Printer(R"( "defaults": {"orientation": 3})") + "]}",
                "defaults.orientation"},
        BadFile{"fields not a number",
                R"({"printers": [{"name": "P", "resolution": {"x": 300, "y": 300},)"
                R"( "fields": "lots"}]})",
                "fields"},
        BadFile{"private data too large",
                "{\"printers\": [" + Printer(R"( "driverExtra": 70000)") + "]}", "driverExtra"},
        BadFile{"two printers of one name",
                "{\"printers\": [" + Printer("\"hidden\": false") + ", " +
                    Printer("\"hidden\": true") + "]}",
                "printers[1].name"},
        BadFile{"two defaults",
                "{\"printers\": [" + Printer(R"("default": true)") + ", " +
                    Printer(R"("default": true)", "Q") + "]}",
                "printers[1].default"}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST(PrinterFile, MissingFileIsReported) {
  // Nothing creates this file, so the error comes from opening it and not from its content. The
  // message must still carry the path.
  const std::string path = testing::TempDir() + "no-such-printers.json";
  try {
    ReadPrinterFile(path);
    FAIL() << "read without an error";
  } catch (const EPrinter& error) {
    EXPECT_NE(error.Message().find(path), std::string::npos) << error.Message();
  }
}

TEST(PrinterFile, BrokenFileFailsEveryUseOfTheSpoolerUntilReplaced) {
  // The path holds a slash, so ScopedPrinters takes it as it is instead of looking in printers/.
  // Its constructor reloads the spooler without raising; the error appears when the printers are
  // asked for.
  ScopedPrinters printers(WriteTempFile("broken.json", "{\"printers\": [1]}"));
  // The leading :: selects the platform's printer object, not the JSON helper of the same name
  // above. The call is repeated because a first failure must not leave an empty list that the
  // second call would return as valid.
  EXPECT_THROW(::Printer()->Printers(), EPrinter);
  EXPECT_THROW(::Printer()->Printers(), EPrinter);
}

TEST(PrinterFile, ShippedFilesAllRead) {
  // EXPECT_NO_THROW lets the loop go on after a failure, and the streamed name tells which file it
  // was. A file added to printers/ is covered only once it is listed here.
  for (const char* name :
       {"two-printers.json", "hp-pair.json", "dot-matrix.json", "no-orientation.json",
        "acrobat.json", "landscape-default.json", "none.json", "japanese-name.json"})
    EXPECT_NO_THROW(ReadPrinterFile(SourcePath(std::string("printers/") + name))) << name;
}

TEST(PrinterFile, DefaultIsTheMarkedPrinterOrElseTheFirst) {
  // The second file marks no printer as default, so its first printer, which the helper names "P",
  // is expected.
  EXPECT_EQ(ReadPrinterFile(SourcePath("printers/hp-pair.json")).defaultPrinter, "HP LaserJet");
  EXPECT_EQ(ReadPrinterFile(WriteTempFile("unmarked.json",
                                          "{\"printers\": [" + Printer("\"port\": \"a\"") + "]}"))
                .defaultPrinter,
            "P");
}

namespace {

// Mentions is matched as a substring, so a case may give just the member or the member with the
// reason, as the NUL cases do.
struct HostileFile {
  const char* file;  // in tests/printing/data/hostile
  const char* mentions;
};

void PrintTo(const HostileFile& hostile, std::ostream* out) { *out << hostile.file; }

class HostilePrinterFiles : public testing::TestWithParam<HostileFile> {};

}  // namespace

// Numbers far out of any range and NUL characters in names are refused when
// the file is read, naming the member.
TEST_P(HostilePrinterFiles, AreRefusedWhenRead) {
  const std::string path =
      SourcePath("tests/printing/data/hostile/" + std::string(GetParam().file));
  // Unlike the suite above, this one checks only the fragment and not that the path is in the
  // message.
  try {
    ReadPrinterFile(path);
    FAIL() << "read without an error";
  } catch (const EPrinter& error) {
    EXPECT_NE(error.Message().find(GetParam().mentions), std::string::npos) << error.Message();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostilePrinterFiles,
    testing::Values(HostileFile{"huge-paper-code.json", "papers[0].code"},
                    HostileFile{"huge-negative-resolution.json", "resolution.x"},
                    HostileFile{"beyond-double-resolution.json", "resolution"},
                    HostileFile{"huge-fields.json", "fields"},
                    HostileFile{"huge-margin.json", "papers[0].margins"},
                    HostileFile{"huge-default-copies.json", "defaults.copies"},
                    HostileFile{"nul-in-printer-name.json",
                                "printers[0].name: must not hold a NUL"},
                    HostileFile{"nul-in-port.json", "printers[0].port: must not hold a NUL"},
                    HostileFile{"nul-in-paper-name.json", "papers[0].name: must not hold a NUL"}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in case names. The loop stops at
      // the first dot and drops the hyphens, so "huge-margin.json" becomes "hugemargin"; two files
      // that differ only in hyphens would clash.
      std::string name;
      // The cast matters because std::isalnum is undefined for negative values, which a plain char
      // can hold.
      for (const char* c = info.param.file; *c && *c != '.'; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });
