// page_export: writes a page of a document file (platform/graphics/
// document_file.h) as an enhanced metafile, SVG, PDF or PNG file, or lists
// the document's pages.
//
//   page_export [--dpi N] DOCUMENT PAGE OUTPUT
//   page_export DOCUMENT
//
// The output's extension (.emf, .svg, .pdf, .png, in any case) chooses its
// kind; --dpi sets the resolution of a PNG (150 by default). Wrong arguments
// exit with status 2; a document that cannot be read or is malformed, a page
// it does not have and an output that cannot be written exit with status 1
// and a one-line message.
#include <QGuiApplication>
#include <cstdio>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "platform/classes/exceptions.h"
#include "platform/graphics/document_file.h"
#include "platform/graphics/emf_writer.h"
#include "platform/graphics/font_aliases.h"
#include "platform/graphics/metafile_export.h"

namespace {

constexpr char kUsage[] =
    "usage: page_export [--dpi N] DOCUMENT PAGE OUTPUT\n"
    "       page_export DOCUMENT\n";

constexpr char kHelp[] =
    "\n"
    "Writes page PAGE (1 is the first) of a document file as OUTPUT, whose\n"
    "extension chooses the kind: .emf (enhanced metafile), .svg, .pdf or .png.\n"
    "With the document alone it lists the pages: their count, then one line a\n"
    "page with its size in millimetres and its reference resolution.\n"
    "\n"
    "  --dpi N  resolution of a PNG output, 1..2400 (150 by default)\n"
    "\n"
    "A document that cannot be read or is malformed, a page it does not have\n"
    "and an output that cannot be written exit with status 1 and a message.\n"
    "Wrong arguments exit with status 2.\n";

constexpr int kDefaultDpi = 150;
constexpr int kMaxDpi = 2400;

enum class OutputKind { kEmf, kSvg, kPdf, kPng };

struct Arguments {
  std::string document;
  std::optional<int> page;
  std::string output;
  OutputKind kind = OutputKind::kPng;
  int dpi = kDefaultDpi;
};

int Usage(const std::string& problem) {
  std::cerr << "page_export: " << problem << "\n" << kUsage;
  return 2;
}

int Fail(std::string message) {
  // A message may quote the input: keep it on one line and free of terminal controls.
  for (char& c : message)
    if ((unsigned char)c < 0x20 || c == 0x7F) c = '?';
  std::cerr << "page_export: " << message << "\n";
  return 1;
}

// A whole decimal number in 1..last.
std::optional<int> ParseNumber(const std::string& text, int last) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const int value = std::stoi(text);
  if (value < 1 || value > last) return std::nullopt;
  return value;
}

std::optional<OutputKind> KindOf(const std::string& path) {
  const QString name = QString::fromStdString(path).toLower();
  if (name.endsWith(".emf")) return OutputKind::kEmf;
  if (name.endsWith(".svg")) return OutputKind::kSvg;
  if (name.endsWith(".pdf")) return OutputKind::kPdf;
  if (name.endsWith(".png")) return OutputKind::kPng;
  return std::nullopt;
}

// The problem with the arguments, or nothing.
std::optional<std::string> Parse(const std::vector<std::string>& args, Arguments& parsed) {
  std::vector<std::string> positional;
  bool dpiGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--dpi") {
      if (i + 1 == args.size()) return "--dpi needs a value";
      const std::optional<int> dpi = ParseNumber(args[++i], kMaxDpi);
      if (!dpi) return "--dpi takes a whole number from 1 to " + std::to_string(kMaxDpi);
      parsed.dpi = *dpi;
      dpiGiven = true;
    } else if (args[i].size() > 1 && args[i][0] == '-') {
      return "unknown option " + args[i];
    } else {
      positional.push_back(args[i]);
    }
  }
  if (positional.size() != 1 && positional.size() != 3) return "wrong number of arguments";
  parsed.document = positional[0];
  if (positional.size() == 1)
    return dpiGiven ? std::optional<std::string>("--dpi needs an output") : std::nullopt;
  parsed.page = ParseNumber(positional[1], 999'999'999);
  if (!parsed.page) return "the page must be a whole number from 1 on, not " + positional[1];
  parsed.output = positional[2];
  const std::optional<OutputKind> kind = KindOf(parsed.output);
  if (!kind) return "the output must end in .emf, .svg, .pdf or .png";
  parsed.kind = *kind;
  if (dpiGiven && parsed.kind != OutputKind::kPng) return "--dpi applies to a PNG output only";
  return std::nullopt;
}

void ListPages(const DocumentPages& pages) {
  std::cout << pages.size() << (pages.size() == 1 ? " page\n" : " pages\n");
  for (size_t i = 0; i < pages.size(); ++i) {
    const TMetafile& page = *pages[i];
    char line[160];
    std::snprintf(line, sizeof line, "%zu: %.2f x %.2f mm, %d x %d dpi\n", i + 1,
                  page.MMWidth() / 100.0, page.MMHeight() / 100.0, page.ReferenceDpiX(),
                  page.ReferenceDpiY());
    std::cout << line;
  }
}

void ExportPage(const TMetafile& page, const Arguments& args) {
  switch (args.kind) {
    case OutputKind::kEmf:
      return SaveMetafileToEmf(page, args.output);
    case OutputKind::kSvg:
      return SaveMetafileToSvg(page, args.output);
    case OutputKind::kPdf:
      return SaveMetafileToPdf(page, args.output);
    case OutputKind::kPng:
      return SaveMetafileToPng(page, args.output, args.dpi);
  }
}

// The program reports its own faults; Qt's notes about the environment (no
// runtime folder, ...) would only clutter them.
QtMessageHandler qtHandler = nullptr;

void KeepSeriousQtMessages(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) qtHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && args[0] == "--help") {
    std::cout << kUsage << kHelp;
    return 0;
  }
  Arguments parsed;
  if (const std::optional<std::string> problem = Parse(args, parsed)) return Usage(*problem);
  // Pages are drawn off screen: no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qtHandler = qInstallMessageHandler(KeepSeriousQtMessages);
  LoadFontAliases();
  QGuiApplication application(argc, argv);
  try {
    const DocumentPages pages = LoadDocumentFile(parsed.document);
    if (!parsed.page) {
      ListPages(pages);
      std::cout.flush();
      if (!std::cout) return Fail("Cannot write standard output");
      return 0;
    }
    if (*parsed.page > int(pages.size()))
      return Fail(parsed.document + " has no page " + std::to_string(*parsed.page) + " (it has " +
                  std::to_string(pages.size()) + ")");
    ExportPage(*pages[size_t(*parsed.page) - 1], parsed);
  } catch (const std::bad_alloc&) {
    return Fail("Out of memory");
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  return 0;
}
