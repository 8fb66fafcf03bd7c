// TqvPrevForm: the preview window, the form in which a document engine
// (TCustomqvPrev) shows its recorded pages.
//
// The window is laid out as its form resource QVPREVFRM.dfm describes it: a
// tool bar of thirteen speed buttons at the top, a status
// bar of two panels at the bottom and, between them, a scroll box holding
// the page image with its frame on top and its drop shadow below. Every
// event is bound by name to the published handlers below; the glyphs of the
// buttons and menu items are drawn in code (QVPREVFRMGlyphs.h).
//
// The window is a passive view of one engine (FPrev, not owned): it takes its
// appearance from the engine's Form* properties when it is bound, asks the
// engine to render the current page whenever it shows one, keeps the zoom
// type in the engine, and raises the engine's window events with itself as
// Sender. The engine normally creates, owns and frees it; a window found by
// name belongs to the application and stays bound after it is closed.
//
// The work is split by job: QVPREVFRMBuild.cpp the components and values of
// the form resource; QVPREVFRM.cpp binding, settings and the lifecycle; QVPREVFRMView.cpp fit,
// zoom, navigation and the status bar; QVPREVFRMMouse.cpp the wheel, the drag and the popup menu;
// QVPREVFRMPrint.cpp the print and printer-setup buttons; QVPREVFRMCopy.cpp the
// copy commands of the popup menu; QVPREVFRMKeys.cpp the keys.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "components/qvPrevTypes.h"
#include "platform/forms/form.h"

class TCustomqvPrev;
class TStatusBar;
class TPanel;
class TScrollBox;
class TImage;
class TPrintDialog;
class TPopupMenu;
class TMenuItem;
class TShape;
class TPrinterSetupDialog;
class TCoolBar;
class TSpeedButton;
struct TqvImageBounds;
class TqvPrevExtendedView;

// When a key or the wheel may press a tool button.
enum class TqvButtonUse : uint8_t { WhenEnabled, WhenOffered };

class TqvPrevForm : public TForm {
 public:
  ZELKOVA_CLASS_NAME(TqvPrevForm)

  // Builds the window from its form resource; the creator then calls
  // AfterConstruction, which runs FormCreate.
  explicit TqvPrevForm(TComponent* owner);

  // Binds the window to APrev and, while the window is hidden, applies the
  // engine's window settings. Nil does nothing.
  void SetPrev(TCustomqvPrev* APrev);
  TCustomqvPrev* Prev() const { return FPrev; }
  // The modal loop; an MDI child shows nothing. Returns ModalResult.
  TModalResult ShowModal() override;
  // Modeless showing; an MDI child, already visible, only sets its view up.
  void ShowPreview();
  // Shows the engine's current page and updates buttons and status bar.
  void DisplayPage();
  // Enables or disables one tool button, keeping the enabled ones on top
  // of their themed overlap.
  void SetButtonEnabled(TControl* Button, bool Enabled);
  // SetButtonEnabled for each button in turn, moving none whose stacking
  // already is what the turns would give.
  void SetButtonsEnabled(const std::vector<std::pair<TControl*, bool>>& States);
  // The extended view (QVPREVFRMExtended.h) while the engine's ExtendedView
  // is on and the window has been shown; nullptr otherwise.
  TqvPrevExtendedView* ExtendedView() const { return FExtendedView; }

  // Published components, in declaration order.
  TStatusBar* StatusBar = nullptr;
  TPanel* DisplayPanel = nullptr;
  TScrollBox* ScrollBox1 = nullptr;
  TImage* Image1 = nullptr;
  TPrintDialog* PrintDialog1 = nullptr;
  TPopupMenu* PopupMenu1 = nullptr;
  TMenuItem* N1 = nullptr;
  TMenuItem* N2 = nullptr;
  TMenuItem* N3 = nullptr;
  TMenuItem* N4 = nullptr;
  TShape* Shape1 = nullptr;
  TShape* Shape2 = nullptr;
  TPrinterSetupDialog* PrinterSetupDialog1 = nullptr;
  TCoolBar* CoolBar1 = nullptr;
  TSpeedButton* PrintBtn = nullptr;
  TSpeedButton* PrinterSetBtn = nullptr;
  TSpeedButton* FirstPageBtn = nullptr;
  TSpeedButton* PriorPageBtn = nullptr;
  TSpeedButton* NextPageBtn = nullptr;
  TSpeedButton* LastPageBtn = nullptr;
  TSpeedButton* ZoomDownBtn = nullptr;
  TSpeedButton* ZoomUpBtn = nullptr;
  TSpeedButton* PageWholeBtn = nullptr;
  TSpeedButton* PageWidthBtn = nullptr;
  TSpeedButton* HelpBtn = nullptr;
  TSpeedButton* InfoBtn = nullptr;
  TSpeedButton* CloseBtn = nullptr;

  // Published handlers, bound by name from the form resource.
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormCanResize(TObject* Sender, int& NewWidth, int& NewHeight, bool& Resize);
  void FormResize(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormDestroy(TObject* Sender);
  void CloseBtnClick(TObject* Sender);
  void PrintBtnClick(TObject* Sender);
  void PrinterSetBtnClick(TObject* Sender);
  void PageWholeBtnClick(TObject* Sender);
  void PageWidthBtnClick(TObject* Sender);
  void ZoomDownBtnClick(TObject* Sender);
  void ZoomUpBtnClick(TObject* Sender);
  void FirstPageBtnClick(TObject* Sender);
  void PriorPageBtnClick(TObject* Sender);
  void NextPageBtnClick(TObject* Sender);
  void LastPageBtnClick(TObject* Sender);
  void ScrollBox1MouseWheel(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos,
                            bool& Handled);
  void Image1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Image1DragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState State,
                      bool& Accept);
  void Image1DragDrop(TObject* Sender, TObject* Source, int X, int Y);
  void ActionPageCopyExecute(TObject* Sender);
  void ActionDispCopyExecute(TObject* Sender);
  void ActionHardCopyExecute(TObject* Sender);
  // The window's keys (QVPREVFRMKeys.cpp), bound to OnKeyDown.
  void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);

 protected:
  // Forgets an engine that is being freed.
  void Notification(TComponent* component, TOperation operation) override;
  void CMShowingChanged(TMessage& message) override;
  void WMSysCommand(TWMSysCommand& message) override;

 private:
  // Creates the components with the values of the form resource and binds
  // the events.
  void BuildComponents();
  // Accessible names of the page view (QVPREVFRMAccessible.cpp).
  void NameViewForAccessibility();
  // Applies the engine's title, border, size, position, colour, window state
  // and button arrangement.
  void ApplyFormSettings();
  // Button visibility from BtnOptions, then left-to-right packing.
  void ArrangeButtons();
  // The thirteen tool buttons in tool-bar order (the order of
  // TqvPrevBtnOption).
  std::array<TSpeedButton*, 13> ToolButtons() const;
  // Sets the view up each time the window becomes visible.
  void InitView();
  // Places frame and shadow around the image and fires OnResize.
  void PlaceFrame();
  // Stores bounds in the FImage* fields and gives them to Image1.
  void PlaceImage(const TqvImageBounds& bounds);
  // The paper name for the status bar.
  std::string StatusPaperName() const;
  // After a command that printed with the dialog's choice: the engine's
  // printer settings back from their snapshot. A failure of that is kept in
  // failure unless an earlier one is there.
  void RestorePrinterSettingsAfter(std::exception_ptr& failure);
  // After a print on a printer that writes files: where the file went, in a
  // third panel of the status bar (QVPREVFRMOutputFile.cpp).
  void ShowOutputFile();
  // What a click on the button does, while it is enabled (and, for
  // WhenOffered, on the tool bar).
  void PressButton(TSpeedButton* Button, TqvButtonUse Use = TqvButtonUse::WhenEnabled);
  // Ctrl+wheel: a zoom step per notch, through the zoom buttons; MousePos
  // (screen) is the point a zoom at the pointer keeps in place.
  void ZoomByWheel(int WheelDelta, TPoint MousePos);
  // With the engine's FormZoomAtPointer: scrolls so that the page point that
  // was at the zoom anchor before a step (image bounds Before) is there again
  // (QVPREVFRMZoomAnchor.cpp).
  void KeepZoomAnchor(const TRect& Before);
  // On every showing: a fresh extended view when the engine asks for one,
  // none otherwise.
  void UpdateExtendedView();

  TCustomqvPrev* FPrev = nullptr;
  bool FViewReady = false;
  int FImageTop = 0;
  int FImageLeft = 0;
  int FImageWidth = 0;
  int FImageHeight = 0;
  int FDragX = 0;
  int FDragY = 0;
  bool FDragging = false;
  // Ctrl+wheel turns short of a notch, kept for the next turn.
  int FWheelZoomDelta = 0;
  // The point a zoom step keeps in place, in the scroll box; none: the centre
  // of the view.
  std::optional<TPoint> FZoomAnchor;
  // The buttons' widths from the form resource: the themed widening is
  // applied to these, so arranging again does not widen the buttons again.
  std::array<int, 13> FResourceButtonWidths{};
  TqvPrevExtendedView* FExtendedView = nullptr;

  friend class TqvPrevExtendedView;
};
