#include "platform/printing/job_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/classes/exceptions.h"

namespace {

// Room for " (9999).json" within the usual 255-byte name limit.
constexpr size_t kMaxStemBytes = 200;
constexpr int kMaxCandidates = 9999;

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string JobFileStem(const std::string& title) {
  std::string stem;
  for (const char c : title) {
    const auto byte = static_cast<unsigned char>(c);
    const bool unsafe = c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F;
    stem += unsafe ? '_' : c;
  }
  stem.erase(0, stem.find_first_not_of(". "));
  if (stem.size() > kMaxStemBytes) {
    size_t cut = kMaxStemBytes;
    while (cut > 0 && IsUtf8Continuation(stem[cut])) --cut;
    stem.resize(cut);
  }
  stem.erase(stem.find_last_not_of(' ') + 1);
  return stem.empty() ? "Untitled" : stem;
}

std::string MovePdfIntoFolder(const std::string& source, const std::string& folder,
                              const std::string& stem, const std::string& sidecar) {
  const QDir dir(QString::fromStdString(folder));
  if (!dir.mkpath("."))
    throw EPrinter("Cannot make the folder " + folder + " for the printed document");
  QFile file(QString::fromStdString(source));
  for (int n = 1; n <= kMaxCandidates; ++n) {
    const std::string name = n == 1 ? stem : stem + " (" + std::to_string(n) + ")";
    const QString base = dir.filePath(QString::fromStdString(name));
    if (!sidecar.empty() && QFileInfo::exists(base + QString::fromStdString(sidecar))) continue;
    if (QFileInfo::exists(base + ".pdf")) continue;
    // rename() never replaces a file, so a name taken in the meantime fails
    // here and the next candidate is tried.
    if (file.rename(base + ".pdf")) return base.toStdString();
    if (!QFileInfo::exists(base + ".pdf"))
      throw EPrinter("Cannot write the printed document into " + folder + ": " +
                     file.errorString().toStdString());
  }
  throw EPrinter("Too many documents named \"" + stem + "\" in " + folder);
}
