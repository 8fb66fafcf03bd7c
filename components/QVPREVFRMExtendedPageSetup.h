// The extended view's page set-up controls: portrait and landscape buttons
// and a page-setup button, in the bar after the layout box.
//
// They go through the window's printer-setup path. An orientation goes into
// the engine's printer settings (TqvSetPrinter::SetOrientation) and the
// window then adopts them as a printer setup from code does
// (PrinterSetBtnClick with no Sender): the snapshot, the page geometry and
// the document page size change, OnPrinterSetupDialog fires and the whole
// page is fitted again. The page-setup button clicks the printer-setup
// button, dialog and all. The controls are hidden and disabled exactly when
// the printer-setup button is (BtnOptions, a recorded document, no page
// shown, a setup under way), so they offer nothing the window withholds;
// without a printer the window's own message answers the page setup. As in
// the setup dialog, the orientation buttons are disabled as well while the
// engine's printer cannot turn the paper (no orientation in its device
// mode, or no printer).
#pragma once

#include <QWidget>

class QToolButton;
class TqvPrevForm;

class TqvPageSetupControls : public QWidget {
 public:
  // Parent: the bar they show in. They watch the printer-setup button, so
  // they must go before it does.
  TqvPageSetupControls(TqvPrevForm& form, QWidget* parent);

  // Turns the paper to portrait or landscape; nothing while the
  // orientation buttons are unusable, or when the paper is turned so
  // already.
  void ChooseOrientation(bool landscape);
  // A click on the printer-setup button, while it is offered and enabled.
  void PageSetup();
  // Marks the orientation the engine's printer settings report, and enables
  // the orientation buttons where the printer can turn the paper.
  void ShowOrientation();

  QToolButton* PortraitButton() const { return portrait_; }
  QToolButton* LandscapeButton() const { return landscape_; }
  QToolButton* PageSetupButton() const { return pageSetup_; }

 protected:
  // Follows the printer-setup button's visibility and enabled state.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool SetupOffered() const;
  bool Orientable() const;
  void FollowSetupButton();

  TqvPrevForm& form_;
  QToolButton* portrait_ = nullptr;
  QToolButton* landscape_ = nullptr;
  QToolButton* pageSetup_ = nullptr;
};
