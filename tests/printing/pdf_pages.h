// Reads printed PDFs back with poppler's command-line tools (pdfinfo,
// pdftoppm), run without a shell. Tests skip when the tools are missing.
#pragma once

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QTemporaryDir>
#include <string>
#include <vector>

inline bool PdfToolsInstalled() {
  return QFileInfo::exists("/usr/bin/pdfinfo") && QFileInfo::exists("/usr/bin/pdftoppm");
}

// Standard output of a tool, empty when it fails or takes too long.
inline QByteArray RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  return process.readAllStandardOutput();
}

// The size of every page in points; empty when the file is no readable PDF.
inline std::vector<QSizeF> PdfPageSizes(const std::string& path) {
  const QByteArray info =
      RunTool("/usr/bin/pdfinfo", {"-f", "1", "-l", "100000", QString::fromStdString(path)});
  std::vector<QSizeF> sizes;
  static const QRegularExpression line(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)");
  for (auto match = line.globalMatch(QString::fromUtf8(info)); match.hasNext();) {
    const QRegularExpressionMatch m = match.next();
    sizes.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
  }
  return sizes;
}

// Page (from 1) rendered in grey at Dpi, without anti-aliasing; null when
// the page cannot be rendered.
inline QImage RenderPdfPage(const std::string& path, int page, int dpi) {
  QTemporaryDir folder;
  const QString prefix = folder.filePath("page");
  RunTool("/usr/bin/pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(page), "-l",
                                QString::number(page), "-gray", "-aa", "no", "-aaVector", "no",
                                "-singlefile", "-png", QString::fromStdString(path), prefix});
  return QImage(prefix + ".png");
}
