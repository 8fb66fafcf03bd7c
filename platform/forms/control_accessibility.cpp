/*
 * Supplies Qt with accessible interfaces for widgets that belong to controls. Qt calls the
 * installed factory for an object; the factory looks up the control behind it and creates an
 * interface whose role is settled at that moment. Names, descriptions and actions are worked out
 * on each request from the control as it then is, so a changed caption or hint needs no update
 * here.
 */
#include "platform/forms/control_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>
#include <QWidget>

#include "platform/forms/accelerator.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/panel.h"
#include "platform/forms/scroll_box.h"
#include "platform/forms/shape.h"
#include "platform/forms/speed_button.h"
#include "platform/forms/status_bar.h"

namespace {

// The casts test the run-time type, so a class derived from one of these takes its base's role.
QAccessible::Role RoleOf(const TControl* control) {
  if (dynamic_cast<const TSpeedButton*>(control)) return QAccessible::Button;
  if (dynamic_cast<const TStatusBar*>(control)) return QAccessible::StatusBar;
  if (dynamic_cast<const TImage*>(control) || dynamic_cast<const TShape*>(control))
    return QAccessible::Graphic;
  if (dynamic_cast<const TForm*>(control)) return QAccessible::Window;
  return QAccessible::Pane;
}

QString ShownText(TControl* control) {
  if (auto* bar = dynamic_cast<TStatusBar*>(control)) {
    if (bar->SimplePanel()) return QString::fromStdString(bar->SimpleText()).trimmed();
    QStringList texts;
    for (int i = 0; i < bar->Panels()->Count(); ++i) {
      const QString text = QString::fromStdString(bar->Panels()->Items(i)->Text()).trimmed();
      if (!text.isEmpty()) texts << text;
    }
    return texts.join(u' ');
  }
  if (dynamic_cast<TSpeedButton*>(control) || dynamic_cast<TForm*>(control))
    return CaptionText(control->Caption());
  // For other kinds the name stays empty unless the widget has an accessible name.
  return {};
}

class ControlAccessible : public QAccessibleWidget {
 public:
  ControlAccessible(QWidget* widget, TControl* control)
      : QAccessibleWidget(widget, RoleOf(control)) {}

  QString text(QAccessible::Text kind) const override {
    TControl* control = Control();
    if (!control) return QAccessibleWidget::text(kind);
    switch (kind) {
      case QAccessible::Name:
        return widget()->accessibleName().isEmpty() ? ShownText(control)
                                                    : widget()->accessibleName();
      case QAccessible::Description:
        return widget()->accessibleDescription().isEmpty() ? QString::fromStdString(control->Hint())
                                                           : widget()->accessibleDescription();
      default:
        return QAccessibleWidget::text(kind);
    }
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    // Listed also while the button is disabled; doAction checks Enabled before it clicks.
    if (role() == QAccessible::Button) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& action) override {
    TControl* control = Control();
    if (action == pressAction() && role() == QAccessible::Button && control && control->Enabled()) {
      // Click runs the program's OnClick, whose exceptions must not escape into Qt's accessibility
      // code.
      CallHandler(control, [control] { control->Click(); });
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  // Looked up on each request because the widget can outlive its control, which leaves it to
  // deleteLater. FindControl may also answer with a control above the widget; without the
  // comparison an inner widget would speak for the control around it.
  TControl* Control() const {
    TControl* control = FindControl(widget());
    return control && control->Widget() == widget() ? control : nullptr;
  }
};

QAccessibleInterface* ControlAccessibleFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  TControl* control = FindControl(widget);
  // Returning nullptr leaves the widget to Qt's other factories.
  if (!control || control->Widget() != widget) return nullptr;
  return new ControlAccessible(widget, control);
}

}  // namespace

void InstallControlAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(ControlAccessibleFactory);
    return true;
  }();
  (void)installed;
}
