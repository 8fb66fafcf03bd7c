// The folder print jobs of the virtual printers go to for the length of a
// test (ZELKOVA_JOB_DIR): each job leaves "<printer> - <title>.pdf" and its
// ".json" sidecar there.
#pragma once

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

class JobFolder {
 public:
  JobFolder() { setenv("ZELKOVA_JOB_DIR", folder_.path().toUtf8().constData(), 1); }
  ~JobFolder() { unsetenv("ZELKOVA_JOB_DIR"); }
  JobFolder(const JobFolder&) = delete;
  JobFolder& operator=(const JobFolder&) = delete;

  QString Path() const { return folder_.path(); }
  // The files the jobs left, sorted.
  QStringList Files() const { return QDir(folder_.path()).entryList(QDir::Files, QDir::Name); }
  // The sidecar of the one job printed; empty when there is not exactly one.
  QJsonObject OnlySidecar() const {
    const QString path = OnlyFile("*.json");
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
  }
  // The PDF of the one job printed; empty when there is not exactly one.
  std::string OnlyPdf() const { return OnlyFile("*.pdf").toStdString(); }

 private:
  QString OnlyFile(const QString& pattern) const {
    const QStringList files = QDir(folder_.path()).entryList({pattern}, QDir::Files);
    return files.size() == 1 ? QDir(folder_.path()).filePath(files[0]) : QString();
  }

  QTemporaryDir folder_;
};
