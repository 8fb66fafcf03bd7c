// Reads printed PDFs back with poppler's command-line tools (pdfinfo,
// pdftoppm), run without a shell. Tests skip when the tools are missing.
#pragma once

#include <QFileInfo>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QTemporaryDir>
#include <algorithm>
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

// The centre of the black pixels within WindowMm (millimetres; the whole
// sheet when empty) of a sheet rendered at 5 pixels per millimetre (127 dpi),
// in millimetres from its top-left corner; (-1, -1) when the window holds none.
inline QPointF InkCentreMm(const QImage& sheet, const QRect& windowMm = {}) {
  const QRect window = windowMm.isEmpty() ? sheet.rect()
                                          : QRect(windowMm.topLeft() * 5, windowMm.size() * 5);
  double sumX = 0, sumY = 0;
  int count = 0;
  for (int y = std::max(0, window.top()); y <= std::min(sheet.height() - 1, window.bottom()); ++y)
    for (int x = std::max(0, window.left()); x <= std::min(sheet.width() - 1, window.right()); ++x)
      if (qGray(sheet.pixel(x, y)) < 128) {
        sumX += x + 0.5;
        sumY += y + 0.5;
        ++count;
      }
  if (count == 0) return {-1, -1};
  return {sumX / count / 5, sumY / count / 5};
}
