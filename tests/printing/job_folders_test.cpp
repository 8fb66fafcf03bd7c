// Where finished jobs go: file names made from titles, the built-in PDF
// printer's folder, and the job folder of a printer description file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/printing/builtin/builtin_spooler.h"
#include "platform/printing/job_files.h"
#include "platform/printing/printer.h"
#include "tests/printing/printer_env.h"

namespace {

// A job title and the file name, without extension, that must be made from it.
struct StemCase {
  std::string title;
  std::string stem;
};

class JobFileStemTest : public ::testing::TestWithParam<StemCase> {};

TEST_P(JobFileStemTest, KeepsTheTextButNotThePath) {
  EXPECT_EQ(JobFileStem(GetParam().title), GetParam().stem);
}

// Separators and control characters become underscores, then leading dots and spaces go.
// "../../etc/passwd" turns into ".._.._etc_passwd" and then "_.._etc_passwd"; the dots in the
// middle stay, since without a slash they lead nowhere. A title with nothing left, such as "..",
// becomes "Untitled".
INSTANTIATE_TEST_SUITE_P(Titles, JobFileStemTest,
                         ::testing::Values(StemCase{"Report 2024", "Report 2024"},
                                           StemCase{"../../etc/passwd", "_.._etc_passwd"},
                                           StemCase{"a/b\\c", "a_b_c"},
                                           StemCase{"tab\there\nnew\x7f", "tab_here_new_"},
                                           StemCase{"", "Untitled"}, StemCase{"..", "Untitled"},
                                           StemCase{" . hidden", "hidden"},
                                           StemCase{"Zelkova印刷", "Zelkova印刷"},
                                           // 300 three-byte characters are cut to 66 whole ones.
                                           StemCase{[] {
                                                      std::string s;
                                                      for (int i = 0; i < 300; ++i) s += "あ";
                                                      return s;
                                                    }(),
                                                    [] {
                                                      std::string s;
                                                      // 66 characters of three bytes make 198 bytes. The
                                                      // cut falls between characters, so the name stays
                                                      // valid UTF-8.
                                                      for (int i = 0; i < 66; ++i) s += "あ";
                                                      return s;
                                                    }()}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// For the two optional members nullopt means that the variable is unset, while an empty string
// means that it is set to nothing.
struct FolderCase {
  std::optional<std::string> pdfDir;
  std::optional<std::string> documentsDir;
  std::string home;
  std::string folder;
};

class BuiltinFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(BuiltinFolder, FirstSetVariableWins) {
  const FolderCase& c = GetParam();
  ScopedVariable pdf("ZELKOVA_PDF_DIR", c.pdfDir);
  ScopedVariable documents("XDG_DOCUMENTS_DIR", c.documentsDir);
  ScopedVariable home("HOME", c.home);
  EXPECT_EQ(BuiltinPdfFolder(), c.folder);
}

// The order is ZELKOVA_PDF_DIR, XDG_DOCUMENTS_DIR, then a ZelkovaPDF folder under HOME. The third
// case shows that an empty variable counts as unset, so it does not end the search.
INSTANTIATE_TEST_SUITE_P(
    Environment, BuiltinFolder,
    ::testing::Values(FolderCase{"/srv/pdf", "/home/u/Docs", "/home/u", "/srv/pdf"},
                      FolderCase{std::nullopt, "/home/u/Docs", "/home/u", "/home/u/Docs"},
                      FolderCase{"", "", "/home/u", "/home/u/ZelkovaPDF"},
                      FolderCase{std::nullopt, std::nullopt, "/home/u", "/home/u/ZelkovaPDF"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// With no printer file and no scheduler, jobs go to the built-in printer,
// which makes its folder and keeps a hostile title inside it.
TEST(BuiltinPrinter, WritesTheJobIntoItsFolder) {
  QTemporaryDir root;
  // None of these three levels exists yet, so the printer has to create the whole path.
  const std::string folder = root.filePath("made/for/pdf").toStdString();
  ScopedVariable printers("ZELKOVA_PRINTERS", std::nullopt);
  ScopedVariable server("CUPS_SERVER", root.filePath("no-scheduler.sock").toStdString());
  ScopedVariable pdf("ZELKOVA_PDF_DIR", folder);
  // The reload has to follow the variables, because the choice of printers depends on them.
  ReloadSpooler();
  ASSERT_EQ(Printer()->Printers(), std::vector<std::string>{kBuiltinPrinterName});

  // The slashes become underscores and the leading dots are dropped, which leaves
  // "_outside_Invoice".
  Printer()->SetTitle("../outside/Invoice");
  Printer()->BeginDoc();
  Printer()->EndDoc();
  EXPECT_EQ(QDir(QString::fromStdString(folder)).entryList(QDir::Files),
            QStringList{"_outside_Invoice.pdf"});
  // Had the title's "../" been followed, an "outside" entry would stand here beside "pdf".
  EXPECT_EQ(QDir(root.filePath("made/for")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{"pdf"});
  ReloadSpooler();
}

// "jobDirectory" is read relative to the description file; ZELKOVA_JOB_DIR
// overrides it.
TEST(VirtualPrinterJobFolder, ComesFromTheFileUnlessTheEnvironmentNamesOne) {
  QTemporaryDir root;
  QFile file(root.filePath("printers.json"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"({"jobDirectory": "printed", "printers": [{"name": "P",
    "resolution": {"x": 72, "y": 72}, "fields": 2,
    "papers": [{"code": 9, "name": "A4", "width": 595, "height": 842}]}]})");
  file.close();
  // Clears a value the surrounding environment may carry, which would otherwise override the
  // folder named in the file.
  ScopedVariable jobs("ZELKOVA_JOB_DIR", std::nullopt);
  // Comes after file.close(), so that the whole description is on disk when it is loaded.
  ScopedPrinters printers(file.fileName().toStdString());

  Printer()->SetTitle("One");
  Printer()->BeginDoc();
  Printer()->EndDoc();
  EXPECT_TRUE(QFile::exists(root.filePath("printed/P - One.pdf")));

  {
    // Set without reloading the printers, so the variable has to take effect on a spooler that is
    // already loaded.
    ScopedVariable override("ZELKOVA_JOB_DIR", root.filePath("elsewhere").toStdString());
    // The title is still "One" from the first job, so both jobs ask for the same file name.
    Printer()->BeginDoc();
    Printer()->EndDoc();
  }
  EXPECT_TRUE(QFile::exists(root.filePath("elsewhere/P - One.pdf")));
  // "P - One.pdf" is already taken in the first folder, so a second job landing there would have
  // been numbered "(2)".
  EXPECT_FALSE(QFile::exists(root.filePath("printed/P - One (2).pdf")));
}

}  // namespace
