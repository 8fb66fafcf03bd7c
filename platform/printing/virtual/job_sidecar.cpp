/*
 * Turns a finished job into JSON text, asking the job's driver for paper, bin and orientation and
 * copying the other settings straight from its device mode.
 */
#include "platform/printing/virtual/job_sidecar.h"

#include <QJsonDocument>
#include <QJsonObject>

QByteArray JobSidecar(const FinishedJob& job) {
  const PrinterDriver& driver = job.driver;
  const PaperModel& paper = driver.SelectedPaper(job.mode);
  const BinModel* bin = driver.SelectedBin(job.mode);
  QJsonObject sidecar;
  sidecar["printer"] = QString::fromStdString(driver.Model().name);
  sidecar["title"] = QString::fromStdString(job.title);
  sidecar["pages"] = job.pages;
  sidecar["paper"] = paper.code;
  sidecar["paperName"] = QString::fromStdString(paper.name);
  sidecar["orientation"] = driver.IsLandscape(job.mode) ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  sidecar["copies"] = job.mode.dmCopies;
  // SelectedBin may give null; code 0 and an empty name then keep both members present in the
  // sidecar.
  sidecar["bin"] = bin ? bin->code : 0;
  sidecar["binName"] = bin ? QString::fromStdString(bin->name) : QString();
  sidecar["color"] = job.mode.dmColor;
  sidecar["duplex"] = job.mode.dmDuplex;
  sidecar["collate"] = job.mode.dmCollate;
  return QJsonDocument(sidecar).toJson();
}
