/*
 * Describes one fixed virtual printer to the Spooler base and turns each finished job into a PDF
 * on disk. The constructor hands the base a single driver built from BuiltinModel, together with
 * the printer's name. Submit and direct callers both end in Deliver, which picks the target: the
 * output folder when the job names no file, otherwise the named file, overwritten through
 * WriteCopy.
 */
#include "platform/printing/builtin/builtin_spooler.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cstdlib>

#include "platform/classes/exceptions.h"
#include "platform/printing/devmode.h"
#include "platform/printing/job_files.h"
#include "platform/printing/standard_papers.h"

namespace {

constexpr int kDpi = 600;
// A code added here needs an entry among the standard papers, because BuiltinModel reads name and
// size straight through the pointer StandardPaperByCode returns.
constexpr int16_t kPaperCodes[] = {DMPAPER_A4,     DMPAPER_A3,    DMPAPER_A5,
                                   DMPAPER_A6,     DMPAPER_B4,    DMPAPER_B5,
                                   DMPAPER_LETTER, DMPAPER_LEGAL, DMPAPER_JAPANESE_POSTCARD};

PrinterModel BuiltinModel() {
  PrinterModel model;
  model.name = kBuiltinPrinterName;
  model.dpiX = model.dpiY = kDpi;
  model.fields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_COPIES |
                 DM_DEFAULTSOURCE | DM_PRINTQUALITY | DM_COLOR | DM_YRESOLUTION | DM_COLLATE |
                 DM_FORMNAME;
  for (int16_t code : kPaperCodes) {
    const StandardPaper* standard = StandardPaperByCode(code);
    PaperModel paper;
    paper.code = uint16_t(code);
    paper.name = std::string(standard->name);
    paper.key = std::string(standard->pwgName);
    // Pixels at the model's own resolution: 210 mm is 21000 hundredths, about 4961 pixels at 600
    // dpi.
    paper.width = HundredthsMmToPixels(standard->width, kDpi);
    paper.height = HundredthsMmToPixels(standard->height, kDpi);
    model.papers.push_back(paper);
  }
  model.bins = {{uint16_t(DMBIN_AUTO), "Automatic", "auto"},
                {uint16_t(DMBIN_MANUAL), "Manual Feed", "manual"}};
  model.defaults.paper = uint16_t(DMPAPER_A4);
  model.defaults.bin = uint16_t(DMBIN_AUTO);
  model.defaults.color = DMCOLOR_COLOR;
  return model;
}

// Writes the file at Source into Target through a temporary file beside it,
// so that Target holds either its old content or the whole new one.
void WriteCopy(const std::string& source, const std::string& target) {
  QFile in(QString::fromStdString(source));
  QSaveFile out(QString::fromStdString(target));
  // The steps run in order and stop at the first failure. Comparing byte counts catches a short
  // write, and leaving without commit discards the temporary file.
  if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly) ||
      out.write(in.readAll()) != in.size() || !out.commit())
    throw EPrinter("Cannot write the printed document into " + target + ": " +
                   out.errorString().toStdString());
}

std::vector<std::unique_ptr<PrinterDriver>> BuiltinDrivers() {
  std::vector<std::unique_ptr<PrinterDriver>> drivers;
  // Pushed rather than listed in braces, since an initializer list would have to copy the
  // unique_ptr.
  drivers.push_back(std::make_unique<PrinterDriver>(BuiltinModel()));
  return drivers;
}

}  // namespace

BuiltinSpooler::BuiltinSpooler() : Spooler(BuiltinDrivers(), kBuiltinPrinterName) {}

std::string BuiltinPdfFolder() {
  for (const char* variable : {"ZELKOVA_PDF_DIR", "XDG_DOCUMENTS_DIR"}) {
    const char* folder = std::getenv(variable);
    // A variable set to empty text counts as unset, so the search goes on to the next.
    if (folder && *folder) return folder;
  }
  return QDir::home().filePath("ZelkovaPDF").toStdString();
}

void BuiltinSpooler::Submit(const FinishedJob& job) { Deliver(job); }

std::string BuiltinSpooler::Deliver(const FinishedJob& job) {
  if (job.outputFile.empty())
    return MovePdfIntoFolder(job.pdfPath, BuiltinPdfFolder(), JobFileStem(job.title)) + ".pdf";
  // Only reads the job's PDF, which stays where it was.
  WriteCopy(job.pdfPath, job.outputFile);
  return job.outputFile;
}
