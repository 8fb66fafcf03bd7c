#include "platform/forms/form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/forms/application.h"
#include "platform/forms/property_tables.h"
#include "platform/graphics/painter_device_context.h"

TForm::TForm(TComponent* owner)
    : TWinControl(owner, new QWidget(nullptr, Qt::Window)),
      horzScrollBar_(sbHorizontal),
      vertScrollBar_(sbVertical),
      icon_(std::make_unique<TIcon>()) {
  RegisterFormClasses();
  SetVisibleField(false);
  Widget()->setAutoFillBackground(true);
  ApplyColorToWidget();
  FontChanged();
  ApplyWindowFlags();
  SetBounds(0, 0, 320, 240);
}

TForm::~TForm() {
  *alive_ = false;
  if (modalLoop_) modalLoop_->quit();
}

void TForm::AfterConstruction() {
  if (created_) return;
  created_ = true;
  if (OnCreate) OnCreate(this);
}

void TForm::BeforeDestruction() {
  CallHandler(this, [this] {
    if (OnDestroy) OnDestroy(this);
  });
  TWinControl::BeforeDestruction();
}

// --- size and position ------------------------------------------------------

QMargins TForm::FrameMargins() const {
  QWidget* widget = Widget();
  if (widget->isVisible()) {
    const QRect frame = widget->frameGeometry();
    const QRect client = widget->geometry();
    frameMargins_ = QMargins(client.left() - frame.left(), client.top() - frame.top(),
                             frame.right() - client.right(), frame.bottom() - client.bottom());
  }
  return frameMargins_;
}

TRect TForm::ClientRect() const { return Rect(0, 0, Widget()->width(), Widget()->height()); }

void TForm::SetBounds(int left, int top, int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  if ((width != Width() || height != Height()) && !CanResize(width, height)) {
    width = Width();
    height = Height();
  }
  SetBoundsField(Bounds(left, top, width, height));
  const QMargins margins = FrameMargins();
  requestedClient_ = QSize(std::max(0, width - margins.left() - margins.right()),
                           std::max(0, height - margins.top() - margins.bottom()));
  QWidget* widget = Widget();
  widget->move(left, top);
  if (Sizeable()) {
    widget->resize(requestedClient_);
  } else {
    widget->setFixedSize(requestedClient_);
  }
}

void TForm::SetClientWidth(int width) {
  const QMargins margins = FrameMargins();
  SetBounds(Left(), Top(), width + margins.left() + margins.right(), Height());
}

void TForm::SetClientHeight(int height) {
  const QMargins margins = FrameMargins();
  SetBounds(Left(), Top(), Width(), height + margins.top() + margins.bottom());
}

bool TForm::CanResize(int& newWidth, int& newHeight) {
  bool resize = true;
  if (OnCanResize) OnCanResize(this, newWidth, newHeight, resize);
  return resize;
}

void TForm::Resized() {
  const QSize size = Widget()->size();
  if (Widget()->isVisible() && size != requestedClient_) {
    UserResized(size);
    if (Widget()->size() != size) return;  // corrected; the new size comes back as an event
  }
  TWinControl::Resized();
  if (size == lastResize_) return;
  lastResize_ = size;
  if (OnResize) OnResize(this);
}

void TForm::UserResized(const QSize& size) {
  const QMargins margins = FrameMargins();
  int width = size.width() + margins.left() + margins.right();
  int height = size.height() + margins.top() + margins.bottom();
  if (!CanResize(width, height)) {
    width = Width();
    height = Height();
  }
  SetBoundsField(Bounds(Left(), Top(), width, height));
  requestedClient_ = QSize(std::max(0, width - margins.left() - margins.right()),
                           std::max(0, height - margins.top() - margins.bottom()));
  if (requestedClient_ != size) Widget()->resize(requestedClient_);
}

void TForm::UserMoved(int left, int top) {
  TWMSysCommand message;
  message.CmdType = SC_MOVE + HTCAPTION;
  message.XPos = int16_t(left);
  message.YPos = int16_t(top);
  sysCommandDone_ = false;
  WMSysCommand(message);
  if (sysCommandDone_)
    SetBoundsField(Bounds(left, top, Width(), Height()));
  else
    Widget()->move(Left(), Top());
}

void TForm::CenterOn(const TRect& area) {
  SetBounds(area.Left + (area.Width() - Width()) / 2, area.Top + (area.Height() - Height()) / 2,
            Width(), Height());
}

static TRect RectOf(const QRect& rect) {
  return Bounds(rect.x(), rect.y(), rect.width(), rect.height());
}

void TForm::PlaceForShowing() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const TRect screenArea = screen ? RectOf(screen->geometry()) : TRect();
  TForm* mainForm = Application()->MainForm();
  TPosition position = position_;
  if (position == poOwnerFormCenter) {
    if (auto* ownerForm = dynamic_cast<TForm*>(Owner())) {
      CenterOn(ownerForm->BoundsRect());
      return;
    }
    position = poMainFormCenter;
  }
  switch (position) {
    case poDefault:
    case poDefaultPosOnly:
      // The window system places a window that was never moved.
      if (!shownBefore_) Widget()->setAttribute(Qt::WA_Moved, false);
      break;
    case poScreenCenter:
      CenterOn(screenArea);
      break;
    case poDesktopCenter:
      CenterOn(screen ? RectOf(screen->virtualGeometry()) : screenArea);
      break;
    case poMainFormCenter:
      if (mainForm && mainForm != this)
        CenterOn(mainForm->BoundsRect());
      else
        CenterOn(screenArea);
      break;
    default:
      break;
  }
}

// --- window flags -----------------------------------------------------------

bool TForm::Sizeable() const { return borderStyle_ == bsSizeable || borderStyle_ == bsSizeToolWin; }

void TForm::SetBorderIcons(TBorderIcons icons) {
  borderIcons_ = icons;
  ApplyWindowFlags();
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  borderStyle_ = style;
  ApplyWindowFlags();
}

void TForm::SetFormStyle(TFormStyle style) {
  formStyle_ = style;
  ApplyWindowFlags();
}

Qt::WindowFlags WindowFlagsFor(TFormBorderStyle style, TBorderIcons icons, TFormStyle formStyle) {
  Qt::WindowFlags flags = Qt::Window;
  if (style == bsDialog) flags = Qt::Dialog;
  if (style == bsToolWindow || style == bsSizeToolWin) flags = Qt::Tool;
  if (style == bsNone) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (icons.Contains(biSystemMenu)) {
      flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      const bool boxes = style == bsSingle || style == bsSizeable;
      if (boxes && icons.Contains(biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
      if (boxes && icons.Contains(biMaximize)) flags |= Qt::WindowMaximizeButtonHint;
      if (icons.Contains(biHelp)) flags |= Qt::WindowContextHelpButtonHint;
    }
  }
  if (formStyle == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

void TForm::ApplyWindowFlags() {
  QWidget* widget = Widget();
  const bool shown = widget->isVisible();
  widget->setWindowFlags(WindowFlagsFor(borderStyle_, borderIcons_, formStyle_));
  if (Sizeable()) {
    widget->setMinimumSize(0, 0);
    widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    widget->setFixedSize(widget->size());
  }
  if (shown) widget->show();
}

void TForm::SetWindowState(TWindowState state) {
  windowState_ = state;
  if (Showing()) ShowInState();
}

void TForm::ShowInState() {
  switch (windowState_) {
    case wsMaximized:
      Widget()->showMaximized();
      break;
    case wsMinimized:
      Widget()->showMinimized();
      break;
    default:
      Widget()->showNormal();
      break;
  }
}

void TForm::IconChanged() { Widget()->setWindowIcon(icon_->Icon()); }

void TForm::SetActiveControl(TWinControl* control) {
  if (activeControl_) activeControl_->RemoveFreeNotification(this);
  activeControl_ = control;
  if (!activeControl_) return;
  activeControl_->FreeNotification(this);
  if (Showing()) activeControl_->SetFocus();
}

void TForm::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  TWinControl::GetChildren(proc, root);
  TComponent::GetChildren(proc, root);
}

void TForm::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation == opRemove && component == activeControl_) activeControl_ = nullptr;
}

bool TForm::Active() const { return Widget()->isActiveWindow(); }

// --- showing and closing ----------------------------------------------------

void TForm::SetVisible(bool visible) {
  if (visible == Visible()) return;
  SetVisibleField(visible);
  TMessage message;
  message.Msg = CM_SHOWINGCHANGED;
  CMShowingChanged(message);
}

void TForm::CMShowingChanged(TMessage&) {
  if (!Visible()) {
    if (OnHide) OnHide(this);
    Widget()->hide();
    return;
  }
  AfterConstruction();
  if (OnShow) OnShow(this);
  if (windowState_ == wsNormal) PlaceForShowing();
  ShowInState();
  shownBefore_ = true;
  if (activeControl_) activeControl_->SetFocus();
}

bool TForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TForm::DoClose(TCloseAction& action) {
  if (OnClose) OnClose(this, action);
}

void TForm::Close() {
  if (Modal()) {
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = formStyle_ == fsMDIChild ? caMinimize : caHide;
  DoClose(action);
  if (action == caNone) return;
  if (Application()->MainForm() == this) {
    Hide();
    Application()->Terminate();
    return;
  }
  switch (action) {
    case caHide:
      Hide();
      break;
    case caMinimize:
      SetWindowState(wsMinimized);
      break;
    default:
      Release();
      break;
  }
}

void TForm::Release() {
  Hide();
  QTimer::singleShot(0, Widget(), [this, alive = alive_] {
    if (*alive) Free();
  });
}

void TForm::SetModalResult(TModalResult result) {
  modalResult_ = result;
  if (result != mrNone && modalLoop_) modalLoop_->quit();
}

void TForm::CloseModal() {
  TCloseAction action = caNone;
  if (CloseQuery()) {
    action = caHide;
    DoClose(action);
  }
  if (action == caNone)
    modalResult_ = mrNone;
  else if (action == caFree)
    Release();
}

TModalResult TForm::ShowModal() {
  if (Visible() || !Enabled() || Modal())
    throw EInvalidOperation("Cannot make a visible window modal");
  const std::shared_ptr<bool> alive = alive_;
  inModal_ = true;
  modalResult_ = mrNone;
  Widget()->setWindowModality(Qt::ApplicationModal);
  auto leave = [this] {
    inModal_ = false;
    modalLoop_ = nullptr;
    Widget()->setWindowModality(Qt::NonModal);
  };
  try {
    Show();
    for (;;) {
      if (modalResult_ == mrNone && !Application()->Terminated()) {
        QEventLoop loop;
        modalLoop_ = &loop;
        loop.exec();
        if (!*alive) return mrCancel;
        modalLoop_ = nullptr;
      }
      if (Application()->Terminated() && modalResult_ == mrNone) modalResult_ = mrCancel;
      CloseModal();
      if (modalResult_ != mrNone) break;
    }
    leave();
    Hide();
  } catch (...) {
    if (*alive) leave();
    throw;
  }
  return modalResult_;
}

// --- system commands and window events ------------------------------------

void TForm::SystemCommand(unsigned command) {
  TWMSysCommand message;
  message.CmdType = command;
  sysCommandDone_ = false;
  WMSysCommand(message);
}

void TForm::WMSysCommand(TWMSysCommand& message) {
  sysCommandDone_ = true;
  QWindow* window = Widget()->windowHandle();
  const bool fromMenu = (message.CmdType & 0x000F) == 0;
  switch (message.CmdType & 0xFFF0) {
    case SC_MOVE:
      if (fromMenu && window) window->startSystemMove();
      break;
    case SC_SIZE:
      if (fromMenu && window) window->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
      break;
    case SC_MINIMIZE:
      SetWindowState(wsMinimized);
      break;
    case SC_MAXIMIZE:
      SetWindowState(wsMaximized);
      break;
    case SC_RESTORE:
      SetWindowState(wsNormal);
      break;
    case SC_CLOSE:
      Close();
      break;
    default:
      break;
  }
}

bool TForm::KeyDown(WORD key, TShiftState shift) {
  if (!OnKeyDown) return false;
  OnKeyDown(this, key, shift);
  return key == 0;
}

bool TForm::PaintsItself() const { return OnPaint.Assigned(); }

void TForm::Paint(QPainter& painter) {
  DeviceCaps caps;
  caps.horzRes = caps.physicalWidth = Widget()->width();
  caps.vertRes = caps.physicalHeight = Widget()->height();
  PainterDeviceContext dc(painter, caps);
  canvas_.SetHandle(&dc);
  struct Detach {
    TCanvas& canvas;
    ~Detach() { canvas.SetHandle(nullptr); }
  } detach{canvas_};
  OnPaint(this);
}

bool TForm::WidgetEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::Close:
      event->ignore();
      CallHandler(this, [this] { Close(); });
      return true;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      bool used = false;
      if ((key->modifiers() & Qt::AltModifier) && !key->text().isEmpty()) {
        const char16_t character = key->text().toUpper()[0].unicode();
        CallHandler(this, [&] { used = DialogChar(character); });
      }
      const WORD code = VirtualKeyOf(key->key(), key->modifiers());
      if (!used && code != 0)
        CallHandler(this, [&] { used = KeyDown(code, ShiftStateOf(key->modifiers(), {})); });
      return used;
    }
    case QEvent::Move: {
      if (!Widget()->isVisible() || !event->spontaneous()) return false;
      const QPoint at = Widget()->frameGeometry().topLeft();
      if (at.x() != Left() || at.y() != Top())
        CallHandler(this, [&] { UserMoved(at.x(), at.y()); });
      return false;
    }
    case QEvent::WindowStateChange: {
      const Qt::WindowStates states = Widget()->windowState();
      windowState_ = states & Qt::WindowMinimized   ? wsMinimized
                     : states & Qt::WindowMaximized ? wsMaximized
                                                    : wsNormal;
      return false;
    }
    case QEvent::WindowActivate:
      CallHandler(this, [this] {
        if (OnActivate) OnActivate(this);
      });
      return false;
    case QEvent::WindowDeactivate:
      CallHandler(this, [this] {
        if (OnDeactivate) OnDeactivate(this);
      });
      return false;
    default:
      return false;
  }
}
