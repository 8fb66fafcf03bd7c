#include "tests/engine/print_fixture.h"

#include <QFile>
#include <QJsonDocument>
#include <cstdlib>

void PrintTest::SetUp() {
  EngineTest::SetUp();
  setenv("ZELKOVA_JOB_DIR", jobs_.path().toUtf8().constData(), 1);
  Application()->OnMessageBox = [this](const std::string& text, const std::string& caption,
                                       int flags) {
    messages_.push_back({text, caption, flags});
    return IDOK;
  };
}

void PrintTest::TearDown() {
  Application()->OnMessageBox = nullptr;
  unsetenv("ZELKOVA_JOB_DIR");
}

PrintProbe* PrintTest::NewRecordedPrev(int pageCount) {
  auto* prev = new PrintProbe(&form_);
  prev->BeginDoc();
  for (int page = 1; page <= pageCount; ++page) {
    if (page > 1) prev->NewPage();
    prev->Canvas()->Brush()->SetStyle(bsSolid);
    prev->Canvas()->Brush()->SetColor(clBlack);
    prev->Canvas()->FillRect(TRect(200, 200, 200 + 100 * page, 300));
  }
  prev->EndDoc();
  return prev;
}

QStringList PrintTest::JobFiles() const {
  return QDir(jobs_.path()).entryList(QDir::Files, QDir::Name);
}

QJsonObject PrintTest::OnlyJobSidecar() const {
  const QStringList sidecars = QDir(jobs_.path()).entryList({"*.json"}, QDir::Files);
  if (sidecars.size() != 1) return {};
  QFile file(QDir(jobs_.path()).filePath(sidecars[0]));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object();
}

std::string PrintTest::OnlyJobPdf() const {
  const QStringList pdfs = QDir(jobs_.path()).entryList({"*.pdf"}, QDir::Files);
  if (pdfs.size() != 1) return {};
  return QDir(jobs_.path()).filePath(pdfs[0]).toStdString();
}
