// page_export run as a program: it lists a document's pages, writes a page
// in the kind its output's extension names, and ends every fault with its
// exit code (2 for arguments, 1 for files and pages) and a message.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QFile>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/graphics/document_file.h"
#include "platform/graphics/metafile_canvas.h"
#include "tests/tools/tool_folder.h"
#include "tests/tools/tool_process.h"

namespace {

// A folder with a document of two pages (100 x 50 mm at 96 dpi and
// 210 x 297 mm at 300 dpi), removed with the fixture.
class PageExportTool : public ToolFolder {
 protected:
  void SetUp() override {
    ToolFolder::SetUp();
    TMetafile first;
    // Sizes are in hundredths of a millimetre: 10000 x 5000 is the 100.00 x 50.00 mm that the page
    // list prints.
    Record(first, 10000, 5000, 96);
    TMetafile second;
    Record(second, 21000, 29700, 300);
    SaveDocumentFile({&first, &second}, Path("doc.zdoc"));
    // The last three bytes are cut off, so the loader runs out of data and has to report an
    // offset.
    const QByteArray bytes = DocumentToBytes({&first});
    Write("truncated.zdoc", bytes.first(bytes.size() - 3).toStdString());
  }

  // Records a page with a shape and non-ASCII text, so that an export handles both. The canvas
  // refers to the reference device and is declared after it, so it is destroyed first; both are
  // gone before SetUp saves the page.
  static void Record(TMetafile& page, int mmWidth, int mmHeight, int dpi) {
    page.SetMMWidth(mmWidth);
    page.SetMMHeight(mmHeight);
    DeviceCaps caps;
    caps.logPixelsX = caps.logPixelsY = dpi;
    DeviceContext reference(caps);
    TMetafileCanvas canvas(&page, &reference);
    canvas.Brush()->SetColor(clRed);
    canvas.Rectangle(10, 10, 200, 100);
    canvas.TextOut(20, 120, "日本語");
  }

  // A file that cannot be opened gives an empty array, which fails the comparison with the
  // expected first bytes instead of stopping the test.
  QByteArray Contents(const std::string& name) const {
    QFile file(QString::fromStdString(Path(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  ToolRun Run(const std::vector<std::string>& arguments) const {
    return RunTool(ToolPath("page_export"), arguments);
  }
};

TEST_F(PageExportTool, HelpGoesToStandardOutput) {
  const ToolRun run = Run({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output.rfind("usage: page_export", 0), 0u) << run.output;
  EXPECT_NE(run.output.find("--dpi N"), std::string::npos);
  EXPECT_EQ(run.errors, "");
}

TEST_F(PageExportTool, ListsThePages) {
  const ToolRun run = Run({Path("doc.zdoc")});
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.output,
            "2 pages\n"
            "1: 100.00 x 50.00 mm, 96 x 96 dpi\n"
            "2: 210.00 x 297.00 mm, 300 x 300 dpi\n");
  EXPECT_EQ(run.errors, "");
}

// Each kind is recognised by its leading signature rather than by a full parse. An enhanced
// metafile has its signature at byte 40, after two 4-byte fields and two 16-byte rectangles. The
// upper-case .SVG shows that the case of the extension does not matter.
TEST_F(PageExportTool, WritesThePageInTheKindOfTheExtension) {
  struct Case {
    std::vector<std::string> arguments;
    const char* output;
    QByteArray start;  // the file's first bytes, from offset
    int offset;
  };
  const std::vector<Case> cases = {
      {{Path("doc.zdoc"), "2", Path("page.emf")}, "page.emf", " EMF", 40},
      {{Path("doc.zdoc"), "1", Path("page.SVG")}, "page.SVG", "<?xml", 0},
      {{Path("doc.zdoc"), "2", Path("page.pdf")}, "page.pdf", "%PDF-", 0},
      {{Path("doc.zdoc"), "1", Path("page.png")}, "page.png", "\x89PNG", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    const ToolRun run = Run(c.arguments);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // Joined, so that one check requires both streams to be empty.
    EXPECT_EQ(run.output + run.errors, "");
    EXPECT_EQ(Contents(c.output).mid(c.offset, c.start.size()), c.start);
  }
  // The PNG resolution: 100 x 50 mm at 150 dpi by default, at 254 dpi when asked.
  EXPECT_EQ(QImage(QString::fromStdString(Path("page.png"))).size(), QSize(591, 295));
  // An assertion, because the next check reads the file this run writes. 254 dpi is ten pixels a
  // millimetre, so 100 x 50 mm gives exactly 1000 x 500; at 150 dpi the sizes 590.55 and 295.28
  // round to 591 and 295.
  ASSERT_EQ(Run({"--dpi", "254", Path("doc.zdoc"), "1", Path("fine.png")}).exitCode, 0);
  EXPECT_EQ(QImage(QString::fromStdString(Path("fine.png"))).size(), QSize(1000, 500));
}

TEST_F(PageExportTool, EveryFaultEndsWithItsCodeAndAMessage) {
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    int exitCode;
    const char* reason;
  };
  const std::string doc = Path("doc.zdoc");
  const std::string png = Path("out.png");
  // The cases with code 2 are refused while the arguments are parsed, before the document is
  // opened; those with code 1 pass the parser and fail on loading, page lookup or writing. The
  // document has two pages, so page 3 is the first one it lacks.
  const std::vector<Case> cases = {
      {"no arguments", {}, 2, "wrong number of arguments"},
      {"two arguments", {doc, "1"}, 2, "wrong number of arguments"},
      {"a page that is no number", {doc, "one", png}, 2, "not one"},
      {"page 0", {doc, "0", png}, 2, "not 0"},
      {"another extension", {doc, "1", Path("out.jpg")}, 2, ".emf, .svg, .pdf or .png"},
      {"an unknown option", {"--size", "3", doc, "1", png}, 2, "unknown option --size"},
      {"a resolution of 0", {"--dpi", "0", doc, "1", png}, 2, "--dpi takes a whole number"},
      {"a resolution without value", {doc, "1", png, "--dpi"}, 2, "--dpi needs a value"},
      {"a resolution for an SVG", {"--dpi", "90", doc, "1", Path("out.svg")}, 2, "PNG output only"},
      {"a missing document", {Path("missing.zdoc")}, 1, "No such file or directory"},
      {"a folder as document", {folder_, "1", png}, 1, "Is a directory"},
      {"a truncated document", {Path("truncated.zdoc"), "1", png}, 1, "at offset"},
      {"a page the document lacks", {doc, "3", png}, 1, "has no page 3 (it has 2)"},
      {"an output that cannot be written", {doc, "1", Path("missing/out.png")}, 1, "Cannot write"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ToolRun run = Run(c.arguments);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitCode, c.exitCode);
    // Only the start and the reason are checked, not the number of lines: for wrong arguments the
    // usage text follows the message.
    EXPECT_EQ(run.errors.rfind("page_export: ", 0), 0u) << run.errors;
    EXPECT_NE(run.errors.find(c.reason), std::string::npos) << run.errors;
    EXPECT_EQ(run.output, "");
  }
  // Most cases name this same output, so one look after the loop shows that none of them left a
  // file there.
  EXPECT_FALSE(std::filesystem::exists(png));
}

}  // namespace
