// Drives a modal Qt dialog from a test: the test arms an action, then calls
// the code that runs the dialog's modal loop; the action runs once the dialog
// (found by its object name) shows, and whatever it leaves open is cancelled,
// so a failing test does not hang.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>
#include <string>

// Runs act on the visible top-level dialog named objectName once it shows.
// The timers belong to context, so none outlives the test that armed it.
inline void WhenDialogShows(QObject* context, const QString& objectName,
                            std::function<void(QDialog&)> act, int spins = 100) {
  QTimer::singleShot(0, context, [context, objectName, act, spins] {
    QDialog* dialog = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->objectName() == objectName && widget->isVisible())
        dialog = qobject_cast<QDialog*>(widget);
    if (!dialog) {
      // Not shown yet: look again once the events queued before it ran.
      if (spins > 0) WhenDialogShows(context, objectName, act, spins - 1);
      return;
    }
    QPointer<QDialog> open(dialog);
    act(*dialog);
    if (open && open->isVisible()) open->reject();
  });
}

template <class Widget>
Widget& DialogChild(QDialog& dialog, const char* name) {
  auto* widget = dialog.findChild<Widget*>(name);
  if (!widget) throw std::runtime_error(std::string("no widget ") + name);
  return *widget;
}

inline void ClickDialogButton(QDialog& dialog, const char* button) {
  QTest::mouseClick(&DialogChild<QAbstractButton>(dialog, button), Qt::LeftButton);
}

// Selects the entry of the named combo box that reads text; false when there
// is none.
inline bool ChooseInDialog(QDialog& dialog, const char* combo, const QString& text) {
  QComboBox& box = DialogChild<QComboBox>(dialog, combo);
  const int index = box.findText(text);
  if (index < 0) return false;
  box.setCurrentIndex(index);
  return true;
}
