// Printers that write files: the built-in PDF printer writes the output file
// set on the printer object (replacing it) or a new file in its folder, and
// says where the job went; printers that print ignore the output file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/classes/exceptions.h"
#include "platform/printing/printer.h"
#include "tests/printing/printer_env.h"

namespace {

// The printer object is shared between tests, so the fixture sets its surroundings up and takes
// them down around each one. Members are built before the constructor body, so dir_ already has a
// path when Folder() is first called.
class BuiltinOutputFile : public testing::Test {
 protected:
  BuiltinOutputFile() { setenv("ZELKOVA_PDF_DIR", Folder().c_str(), 1); }
  ~BuiltinOutputFile() override {
    unsetenv("ZELKOVA_PDF_DIR");
    // Clears the choice while the built-in printer is still the only one: this body runs before
    // printers_ is destroyed and reloads the spooler. Otherwise the next test would begin with
    // this test's file.
    Printer()->SetOutputFile("");
  }
  std::string Folder() const { return dir_.filePath("pdf").toStdString(); }
  static void PrintOneSheet(const std::string& title) {
    Printer()->SetTitle(title);
    Printer()->BeginDoc();
    Printer()->EndDoc();
  }
  // Reads five bytes, the length of "%PDF-". A file that cannot be opened gives an empty array, so
  // the comparison fails instead of the helper.
  static QByteArray Head(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.read(5) : QByteArray();
  }

  ScopedPrinters printers_{ScopedPrinters::kBuiltinOnly};
  QTemporaryDir dir_;
};

TEST_F(BuiltinOutputFile, WithoutAFileTheJobGoesToTheFolderAndSaysWhere) {
  ASSERT_TRUE(Printer()->WritesFiles());
  Printer()->SetTitle("Report");
  EXPECT_EQ(Printer()->DefaultOutputFile(), Folder() + "/Report.pdf");
  PrintOneSheet("Report");
  EXPECT_EQ(Printer()->LastOutputFile(), Folder() + "/Report.pdf");
  PrintOneSheet("Report");
  // The first Report.pdf is kept: without a chosen file, a repeated title gets a number.
  EXPECT_EQ(Printer()->LastOutputFile(), Folder() + "/Report (2).pdf");
  EXPECT_EQ(Head(Printer()->LastOutputFile()), "%PDF-");
}

TEST_F(BuiltinOutputFile, TheChosenFileIsWrittenAndReplaced) {
  const std::string chosen = dir_.filePath("chosen.pdf").toStdString();
  {
    // The inner block closes the file, so the old content is on disk before the job replaces it.
    QFile old(QString::fromStdString(chosen));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old content");
  }
  Printer()->SetOutputFile(chosen);
  PrintOneSheet("Report");
  EXPECT_EQ(Printer()->LastOutputFile(), chosen);
  EXPECT_EQ(Head(chosen), "%PDF-");
  EXPECT_FALSE(QDir(QString::fromStdString(Folder())).exists("Report.pdf"));
}

TEST_F(BuiltinOutputFile, AJobThatFailsToArriveNamesNoFile) {
  // A job that succeeds first leaves a name behind, which shows that BeginDoc clears it.
  PrintOneSheet("Report");
  ASSERT_FALSE(Printer()->LastOutputFile().empty());
  // The parent folders do not exist. BeginDoc still succeeds; the error comes from EndDoc.
  Printer()->SetOutputFile(dir_.filePath("missing/folder/chosen.pdf").toStdString());
  Printer()->SetTitle("Report");
  Printer()->BeginDoc();
  EXPECT_TRUE(Printer()->LastOutputFile().empty());
  EXPECT_THROW(Printer()->EndDoc(), EPrinter);
  EXPECT_TRUE(Printer()->LastOutputFile().empty());
}

TEST(PrintingPrinters, IgnoreTheOutputFile) {
  ScopedPrinters printers("two-printers.json");
  QTemporaryDir dir;
  setenv("ZELKOVA_JOB_DIR", dir.path().toUtf8().constData(), 1);
  const std::string chosen = dir.filePath("chosen.pdf").toStdString();
  EXPECT_FALSE(Printer()->WritesFiles());
  EXPECT_EQ(Printer()->DefaultOutputFile(), "");
  Printer()->SetOutputFile(chosen);
  Printer()->BeginDoc();
  Printer()->EndDoc();
  Printer()->SetOutputFile("");
  unsetenv("ZELKOVA_JOB_DIR");
  EXPECT_EQ(Printer()->LastOutputFile(), "");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(chosen)));
}

}  // namespace
