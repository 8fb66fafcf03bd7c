// The extended view's orientation and page-setup buttons.
#include "components/QVPREVFRMExtendedPageSetup.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "components/QVPREVFRM.h"
#include "components/qvPrev.h"
#include "components/qvSetPrinter.h"
#include "platform/forms/application.h"
#include "platform/forms/speed_button.h"
#include "platform/printing/devmode.h"
#include "platform/printing/winspool.h"

namespace {

// The button is created without a parent. Adding it to a layout already installed on a widget
// gives it to that widget, which then deletes it, so callers only keep the pointer.
QToolButton* AddButton(QHBoxLayout* layout, const std::string& caption, const std::string& tip) {
  auto* button = new QToolButton;
  button->setText(QString::fromStdString(caption));
  button->setToolTip(QString::fromStdString(tip));
  layout->addWidget(button);
  return button;
}

}  // namespace

TqvPageSetupControls::TqvPageSetupControls(TqvPrevForm& form, QWidget* parent)
    : QWidget(parent), form_(form) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(QString::fromStdString("向き")));
  portrait_ = AddButton(layout, "縦", "用紙を縦向きに設定");
  landscape_ = AddButton(layout, "横", "用紙を横向きに設定");
  layout->addSpacing(8);
  pageSetup_ = AddButton(layout, form.PrinterSetBtn->Caption(), form.PrinterSetBtn->Hint());
  // A button group is exclusive by default, so once both buttons are checkable, checking one
  // unchecks the other.
  auto* orientations = new QButtonGroup(this);
  for (QToolButton* button : {portrait_, landscape_}) {
    button->setCheckable(true);
    orientations->addButton(button);
  }
  // The clicked signal comes from a click and not from setChecked, so ShowOrientation can move the
  // mark without setting the orientation again.
  QObject::connect(portrait_, &QToolButton::clicked,
                   [this] { CallHandler(&form_, [this] { ChooseOrientation(false); }); });
  QObject::connect(landscape_, &QToolButton::clicked,
                   [this] { CallHandler(&form_, [this] { ChooseOrientation(true); }); });
  QObject::connect(pageSetup_, &QToolButton::clicked,
                   [this] { CallHandler(&form_, [this] { PageSetup(); }); });
  // The filter reports only later changes of the button, so FollowSetupButton runs once right
  // after it to take over the present state.
  form.PrinterSetBtn->Widget()->installEventFilter(this);
  FollowSetupButton();
  ShowOrientation();
}

bool TqvPageSetupControls::SetupOffered() const {
  return form_.PrinterSetBtn->Visible() && form_.PrinterSetBtn->Enabled();
}

// The null test comes first because ChooseOrientation and ShowOrientation use Prev() without a
// check of their own once this has returned true.
bool TqvPageSetupControls::Orientable() const {
  const TCustomqvPrev* prev = form_.Prev();
  if (!prev || prev->NoPrinter()) return false;
  const int fields = DeviceCapabilitiesA(prev->qvSetPrinter()->PrinterName().c_str(), "", DC_FIELDS,
                                         nullptr, nullptr);
  // DeviceCapabilitiesA returns -1 on failure, which has every bit set. Without the test for a
  // positive result, a failed query would look like a printer that can turn the paper.
  return fields > 0 && (uint32_t(fields) & DM_ORIENTATION);
}

// The new orientation is stored before PrinterSetBtnClick runs, because that handler takes over
// whatever the settings hold at that moment. Asking for the present orientation returns early, so
// the page is not set up again for nothing.
void TqvPageSetupControls::ChooseOrientation(bool landscape) {
  if (!SetupOffered() || !Orientable()) return;
  TqvSetPrinter* settings = form_.Prev()->qvSetPrinter();
  if (settings->IsLandscape() == landscape) return;
  settings->SetOrientation(landscape ? 1 : 0);
  form_.PrinterSetBtnClick(nullptr);
}

void TqvPageSetupControls::PageSetup() {
  if (SetupOffered()) form_.PrinterSetBtn->Click();
}

void TqvPageSetupControls::ShowOrientation() {
  const bool orientable = Orientable();
  // The && keeps Prev() from being used when there is no engine or printer; portrait is then the
  // one marked, and both buttons are disabled below.
  const bool landscape = orientable && form_.Prev()->qvSetPrinter()->IsLandscape();
  (landscape ? landscape_ : portrait_)->setChecked(true);
  portrait_->setEnabled(orientable);
  landscape_->setEnabled(orientable);
}

// ShowToParent and HideToParent arrive when the button itself is shown or hidden, even while its
// window is not on screen. The base class result lets the event go on to the button.
bool TqvPageSetupControls::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      FollowSetupButton();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

// This switches the whole widget. Qt keeps the enabled state each child was given, so an
// orientation button that ShowOrientation disabled stays disabled when the widget is enabled
// again.
void TqvPageSetupControls::FollowSetupButton() {
  setVisible(form_.PrinterSetBtn->Visible());
  setEnabled(form_.PrinterSetBtn->Enabled());
}
