// The Qt window both printer dialogs build on: the installed printers in a
// list whose choice refreshes the rest of the window, the chosen printer's
// state as its back end reports it, OK and Cancel, and the dialog
// component's OnShow run once when the window first appears.
#pragma once

#include <QDialog>
#include <exception>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QShowEvent;

class PrinterDialogWindow : public QDialog {
 public:
  // The index of the printer chosen in the list.
  int ChosenPrinter() const;
  // Shows the window modally. Raises again what the OnShow handler raised
  // (the window closes itself then); otherwise calls onClose and returns
  // whether the user pressed OK.
  bool Run(const std::function<void()>& onClose);

 protected:
  PrinterDialogWindow(const char* objectName, const char* title, std::vector<std::string> printers,
                      int current, std::function<void()> shown);

  // Called with the index of the printer chosen in the list: first by
  // ListPrinters, then on every change.
  virtual void ShowPrinter(int index) = 0;

  // The "プリンタ" group with the printer list and its state; form, when
  // given, receives its layout for more rows.
  QGroupBox* BuildPrinterBox(QFormLayout** form = nullptr);
  // OK (the default button) and Cancel, right-aligned; ok receives OK.
  QHBoxLayout* BuildButtons(QPushButton** ok);
  // Fills the printer list, selects the current printer and shows it. The
  // derived window calls it once its widgets exist.
  void ListPrinters();

  template <class Widget>
  static Widget* Named(Widget* widget, const char* objectName) {
    widget->setObjectName(objectName);
    return widget;
  }

  void showEvent(QShowEvent* event) override;

  const std::vector<std::string> printers_;
  const int current_;

 private:
  std::function<void()> shown_;
  bool announced_ = false;
  std::exception_ptr error_;
  void ShowStatus(int index);

  QComboBox* printerCombo_ = nullptr;
  QLabel* statusLabel_ = nullptr;
};
