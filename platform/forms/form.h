// TForm: a top-level window of the program, built in code or read from a
// form resource through its ordinary setters.
//
// The form owns a top-level QWidget. Left, Top, Width and Height are the outer
// window (frame included once the window system has framed it); ClientWidth
// and ClientHeight the area inside. The caption is the window's title. Border icons, border style
// and form style become Qt window flags; the position mode and the window state are applied each
// time the form is shown.
//
// Events, in the class library's order: OnCreate once the form is built (the
// creator calls AfterConstruction; Application()->CreateForm does), OnShow
// when it is being shown, OnCanResize before and OnResize after a change of
// size, OnCloseQuery and OnClose when it is closed, OnDestroy when it is freed
// with Free(). ShowModal runs a modal loop that ends when ModalResult becomes
// non-zero (Close sets mrCancel); closing with caFree frees the form once
// control is back in the event loop.
//
// MDI: a form whose FormStyle is fsMDIForm hosts its MDI children in a
// QMdiArea that fills the client area the aligned controls leave. Making a
// form fsMDIChild puts it into the area of the application's main form (which
// must be an fsMDIForm) inside a QMdiSubWindow, and shows it: an MDI child is
// always visible (hiding one raises), its bounds are those of the sub-window
// in the area, closing it minimises it unless OnClose chooses otherwise, and
// the area places it unless its position mode is poDesigned.
//
// Two message hooks stand for the platform's messages: CMShowingChanged runs
// for every show and hide and does the showing itself, WMSysCommand receives
// the system commands (the window system's move attempts arrive as SC_MOVE
// plus a hit-test code); an override that does not call the inherited handler
// refuses the command.
#pragma once

#include <QMargins>
#include <QPointer>
#include <QSize>
#include <memory>
#include <string>

#include "platform/classes/events.h"
#include "platform/forms/control.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/virtual_keys.h"
#include "platform/forms/window_handle.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/icon.h"

class QEventLoop;
class QMdiArea;
class QMdiSubWindow;

enum TBorderIcon : uint8_t { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;

enum TFormBorderStyle : uint8_t {
  bsNone,
  bsSingle,
  bsSizeable,
  bsDialog,
  bsToolWindow,
  bsSizeToolWin
};

enum TPosition : uint8_t {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};

enum TWindowState : uint8_t { wsNormal, wsMinimized, wsMaximized };

enum TFormStyle : uint8_t { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };

enum TCloseAction : uint8_t { caNone, caHide, caFree, caMinimize };

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;

// System command codes (the low four bits carry extra information).
constexpr unsigned SC_SIZE = 0xF000;
constexpr unsigned SC_MOVE = 0xF010;
constexpr unsigned SC_MINIMIZE = 0xF020;
constexpr unsigned SC_MAXIMIZE = 0xF030;
constexpr unsigned SC_CLOSE = 0xF060;
constexpr unsigned SC_RESTORE = 0xF120;
// The hit-test code of a caption drag, added to SC_MOVE.
constexpr unsigned HTCAPTION = 2;

constexpr unsigned WM_SYSCOMMAND = 0x0112;
constexpr unsigned CM_SHOWINGCHANGED = 0xB000 + 0x1A;

struct TWMSysCommand {
  unsigned Msg = WM_SYSCOMMAND;
  unsigned CmdType = 0;
  int16_t XPos = 0;
  int16_t YPos = 0;
  intptr_t Result = 0;
};

using TCloseEvent = TEvent<TObject*, TCloseAction&>;
using TCloseQueryEvent = TEvent<TObject*, bool&>;
// Sender, NewWidth, NewHeight, Resize.
using TCanResizeEvent = TEvent<TObject*, int&, int&, bool&>;
// Sender, Key (a virtual-key code; a handler that uses the key sets it to 0),
// Shift.
using TKeyEvent = TEvent<TObject*, WORD&, TShiftState>;

class TForm : public TWinControl {
 public:
  ZELKOVA_CLASS_NAME(TForm)

  explicit TForm(TComponent* owner);
  ~TForm() override;

  // Fires OnCreate the first time it is called; later calls do nothing.
  virtual void AfterConstruction();

  HWND Handle() const { return Widget(); }

  void SetBounds(int left, int top, int width, int height) override;
  TRect ClientRect() const override;
  void SetClientWidth(int width);
  void SetClientHeight(int height);

  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons icons);
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  TFormStyle FormStyle() const { return formStyle_; }
  // fsMDIChild raises EInvalidOperation when the main form is no fsMDIForm.
  void SetFormStyle(TFormStyle style);
  // The area of an fsMDIForm that holds its MDI children; nullptr otherwise.
  QMdiArea* MdiArea() const { return mdiArea_; }
  // The widget the window system frames: the form's own window, or for an
  // MDI child its sub-window in the main form's area.
  QWidget* WindowWidget() const;
  // The smallest outer size the user can give the window; the window system
  // is told, so it offers no smaller size.
  void SetMinimumSize(int width, int height);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState state);

  TControlScrollBar* HorzScrollBar() { return &horzScrollBar_; }
  TControlScrollBar* VertScrollBar() { return &vertScrollBar_; }

  // Without scaling the form keeps its pixel sizes on every screen; with it
  // Qt's device pixel ratio does the scaling, so neither changes the layout.
  bool Scaled() const { return scaled_; }
  void SetScaled(bool scaled) { scaled_ = scaled; }
  int PixelsPerInch() const { return pixelsPerInch_; }
  void SetPixelsPerInch(int pixelsPerInch) { pixelsPerInch_ = pixelsPerInch; }

  // Kept as a form resource stores them: OnCreate always comes from
  // AfterConstruction, and text sizes from the font.
  bool OldCreateOrder() const { return oldCreateOrder_; }
  void SetOldCreateOrder(bool oldCreateOrder) { oldCreateOrder_ = oldCreateOrder; }
  int TextHeight() const { return textHeight_; }
  void SetTextHeight(int textHeight) { textHeight_ = textHeight; }

  TIcon* Icon() const { return icon_.get(); }
  // Shows the icon's picture as the window icon; call after changing Icon().
  void IconChanged();

  TWinControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* control);
  bool Active() const;

  void SetVisible(bool visible) override;
  void Close();
  // Frees the form once control is back in the event loop.
  void Release();
  virtual TModalResult ShowModal();
  bool Modal() const { return modalLoop_ != nullptr || inModal_; }
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result);
  // True when OnCloseQuery (if any) lets the form close.
  virtual bool CloseQuery();

  // The canvas of the form's client area, drawing only while OnPaint runs.
  TCanvas* Canvas() { return &canvas_; }

  // Sends a system command as the system menu would.
  void SystemCommand(unsigned command);
  // A key pressed in the window that neither an accelerator nor the focused
  // control used: fires OnKeyDown. True when the handler used the key.
  bool KeyDown(WORD key, TShiftState shift);

  void Notification(TComponent* component, TOperation operation) override;
  // The child controls, then the owned components that have no parent.
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TCanResizeEvent OnCanResize;
  TNotifyEvent OnResize;
  TCloseQueryEvent OnCloseQuery;
  TCloseEvent OnClose;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnPaint;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TKeyEvent OnKeyDown;

 protected:
  // Shows or hides the window as Visible says; when showing, fires OnShow,
  // then places the window by Position and WindowState.
  virtual void CMShowingChanged(TMessage& message);
  // Carries out the command: SC_MOVE and SC_SIZE let the window system move
  // or size the window, the others minimise, maximise, restore or close.
  virtual void WMSysCommand(TWMSysCommand& message);
  // Asks OnCanResize; false refuses the new size.
  virtual bool CanResize(int& newWidth, int& newHeight);
  virtual void DoClose(TCloseAction& action);
  void BeforeDestruction() override;
  void Resized() override;
  void ClientAreaArranged(const TRect& area) override;
  void Loaded() override;
  bool WidgetEvent(QEvent* event) override;
  // The caption is the window's title.
  void CaptionChanged() override;
  bool PaintsItself() const override;
  void Paint(QPainter& painter) override;

 private:
  bool Sizeable() const;
  void ApplyWindowFlags();
  void ApplyMinimumSize();
  // Once the window system has framed the window, or changed its frame: the
  // outer size stays the one asked for and the minimum size follows.
  void AdoptFrame();
  void BecomeMdiForm(bool mdiForm);
  void BecomeMdiChild(bool mdiChild);
  // The sub-window of an MDI child was moved, resized or changed state.
  void MdiWindowEvent(QEvent* event);
  QMargins FrameMargins() const;
  void PlaceForShowing();
  void ShowInState();
  // Moves the window to (left, top), or as near as keeps it on the work
  // area, shrunk to the work area when it is larger.
  void PlaceInside(const TRect& workArea, int left, int top);
  // Centres the window on the area, inside the work area of its screen.
  void CenterOn(const TRect& area);
  void CloseModal();
  void UserMoved(int left, int top);
  void UserResized(const QSize& size);

  TBorderIcons borderIcons_{biSystemMenu, biMinimize, biMaximize};
  TFormBorderStyle borderStyle_ = bsSizeable;
  TFormStyle formStyle_ = fsNormal;
  TPosition position_ = poDesigned;
  TWindowState windowState_ = wsNormal;
  QMdiArea* mdiArea_ = nullptr;
  QPointer<QMdiSubWindow> mdiWindow_;
  std::unique_ptr<QObject> mdiWindowFilter_;
  QSize minimumSize_;
  QMargins adoptedMargins_;
  // The last size asked for was the client area's (ClientWidth, ClientHeight):
  // a frame that comes later adds to the outer size instead of taking from
  // the client.
  bool clientSized_ = false;
  // Shown, and not yet placed by the window system since: the frame it gets
  // keeps the outer size.
  bool framing_ = false;
  TControlScrollBar horzScrollBar_;
  TControlScrollBar vertScrollBar_;
  bool scaled_ = true;
  int pixelsPerInch_ = 96;
  bool oldCreateOrder_ = false;
  int textHeight_ = 12;
  std::unique_ptr<TIcon> icon_;
  TWinControl* activeControl_ = nullptr;
  TModalResult modalResult_ = mrNone;
  QEventLoop* modalLoop_ = nullptr;
  bool inModal_ = false;
  bool created_ = false;
  bool shownBefore_ = false;
  bool sysCommandDone_ = false;
  // The client size last asked for; a different one comes from the user.
  QSize requestedClient_;
  QSize lastResize_;
  mutable QMargins frameMargins_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  TCanvas canvas_;
};

// Acts only on the removal of the active control, which it is linked to.
template <>
inline constexpr TNotificationInterest kNotificationInterest<TForm> = TNotificationInterest::Links;

// The Qt window flags that show a border style, border icons and form style.
Qt::WindowFlags WindowFlagsFor(TFormBorderStyle style, TBorderIcons icons, TFormStyle formStyle);
