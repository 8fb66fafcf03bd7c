/*
 * Provides the shared part of a modal printer window: it builds the common widgets, follows the
 * list selection and carries errors out of the show handler. The constructor only creates the list
 * and the status label; a derived window lays them out, adds its own widgets and then calls
 * ListPrinters, which drives ShowPrinter. An exception from the show handler is parked in error_,
 * closes the window and resurfaces in Run.
 */
#include "platform/forms/printer_dialog_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QShowEvent>

#include "platform/printing/printer.h"

PrinterDialogWindow::PrinterDialogWindow(const char* objectName, const char* title,
                                         std::vector<std::string> printers, int current,
                                         std::function<void()> shown)
    : printers_(std::move(printers)), current_(current), shown_(std::move(shown)) {
  setObjectName(objectName);
  setWindowTitle(QString::fromUtf8(title));
  printerCombo_ = Named(new QComboBox, "PrinterCombo");
  statusLabel_ = Named(new QLabel, "PrinterStatusLabel");
}

int PrinterDialogWindow::ChosenPrinter() const { return printerCombo_->currentIndex(); }

bool PrinterDialogWindow::Run(const std::function<void()>& onClose) {
  const bool accepted = exec() == QDialog::Accepted;
  if (error_) std::rethrow_exception(error_);
  if (onClose) onClose();
  return accepted;
}

QGroupBox* PrinterDialogWindow::BuildPrinterBox(QFormLayout** form) {
  auto* box = new QGroupBox(QString::fromUtf8("プリンタ"));
  auto* layout = new QFormLayout(box);
  layout->addRow(QString::fromUtf8("プリンタ名"), printerCombo_);
  layout->addRow(QString::fromUtf8("状態"), statusLabel_);
  if (form) *form = layout;
  return box;
}

QHBoxLayout* PrinterDialogWindow::BuildButtons(QPushButton** ok) {
  *ok = Named(new QPushButton(QString::fromUtf8("OK")), "OkButton");
  auto* cancel = Named(new QPushButton(QString::fromUtf8("キャンセル")), "CancelButton");
  (*ok)->setDefault(true);
  connect(*ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(*ok);
  buttons->addWidget(cancel);
  return buttons;
}

// Must not run from this class's own constructor, where the pure virtual ShowPrinter cannot reach
// the derived window. The signal is connected last, so filling the list and preselecting do not
// trigger it; the direct calls show the printer once, even if the selection was already 0.
void PrinterDialogWindow::ListPrinters() {
  for (const std::string& name : printers_) printerCombo_->addItem(QString::fromStdString(name));
  printerCombo_->setCurrentIndex(current_);
  ShowStatus(current_);
  ShowPrinter(current_);
  connect(printerCombo_, &QComboBox::currentIndexChanged, this, [this](int index) {
    ShowStatus(index);
    ShowPrinter(index);
  });
}

void PrinterDialogWindow::ShowStatus(int index) {
  // The list reports -1 when nothing is selected; that gives an empty status.
  const bool listed = index >= 0 && size_t(index) < printers_.size();
  statusLabel_->setText(
      QString::fromStdString(listed ? PrinterStatus(printers_[size_t(index)]) : std::string()));
}

void PrinterDialogWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (announced_) return;
  announced_ = true;
  try {
    if (shown_) shown_();
  } catch (...) {
    // Keeps the exception from unwinding through Qt's event dispatch. The reject is queued so that
    // it runs from the event loop of exec() rather than in the middle of showing.
    error_ = std::current_exception();
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
  }
}
