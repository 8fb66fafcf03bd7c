/*
 * Ties a Qt widget to the form's stored bounds, state and events, so that changes made by the
 * program and changes made by the user end in the same fields. Program changes store the new
 * bounds first and then touch the widget; the events that come back are compared with the stored
 * values, and a difference is taken as the user's or the window system's doing. Showing runs from
 * SetVisible through CMShowingChanged, which fires the handlers, places the window and shows it in
 * its state. The frame's size is known once the window is visible, so AdoptFrame reconciles outer
 * and client size afterwards. An MDI child goes through the same fields, but its sub-window takes
 * the place of the top-level window. The shared alive_ flag tells delayed calls and the modal loop
 * that the form has been freed.
 */
#include "platform/forms/form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMoveEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/forms/application.h"
#include "platform/forms/property_tables.h"
#include "platform/graphics/painter_device_context.h"

namespace {

// Hands the events of a widget the form does not own as a control to the
// form: the sub-window of an MDI child.
class WidgetEventHook : public QObject {
 public:
  explicit WidgetEventHook(std::function<void(QEvent*)> onEvent) : onEvent_(std::move(onEvent)) {}

  // Returning false lets the event go on to the sub-window, so the form observes it without
  // swallowing it.
  bool eventFilter(QObject*, QEvent* event) override {
    onEvent_(event);
    return false;
  }

 private:
  std::function<void(QEvent*)> onEvent_;
};

// Qt can report both bits for a window minimised from the maximised state; minimised is tested
// first and wins.
TWindowState WindowStateOf(Qt::WindowStates states) {
  return states & Qt::WindowMinimized   ? wsMinimized
         : states & Qt::WindowMaximized ? wsMaximized
                                        : wsNormal;
}

}  // namespace

TForm::TForm(TComponent* owner)
    : TWinControl(owner, new QWidget(nullptr, Qt::Window)),
      horzScrollBar_(sbHorizontal),
      vertScrollBar_(sbVertical),
      icon_(std::make_unique<TIcon>()) {
  RegisterFormClasses();
  // Sets the field alone, without CMShowingChanged, so the new form is hidden and fires no OnHide.
  SetVisibleField(false);
  Widget()->setAutoFillBackground(true);
  ApplyColorToWidget();
  FontChanged();
  ApplyWindowFlags();
  SetBounds(0, 0, 320, 240);
}

// alive_ is cleared before anything else, because holders of a copy (the timers and ShowModal)
// test it before they touch the form. Quitting the modal loop lets a ShowModal still on the stack
// return. BecomeMdiChild(false) takes the form's widget out of the sub-window.
TForm::~TForm() {
  *alive_ = false;
  if (modalLoop_) modalLoop_->quit();
  BecomeMdiChild(false);
}

// CMShowingChanged calls this too, so a form shown before its creator gets here still has OnCreate
// ahead of OnShow; created_ keeps the second call silent.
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

QWidget* TForm::WindowWidget() const {
  if (mdiWindow_) return mdiWindow_;
  return Widget();
}

// Measured while the window is visible; a hidden one gets the last measured margins, which are
// zero before the first showing. A frame starting at x 100 around a client starting at x 104 gives
// a left margin of 4. QRect's right() is one less than left plus width, but on both rectangles, so
// the difference is exact.
QMargins TForm::FrameMargins() const {
  QWidget* window = WindowWidget();
  if (window->isVisible()) {
    const QRect frame = window->frameGeometry();
    // The widget's position is relative to the sub-window, so the frame's corner is added to bring
    // both rectangles into the area's coordinates.
    const QRect client = mdiWindow_ ? QRect(frame.topLeft() + Widget()->pos(), Widget()->size())
                                    : window->geometry();
    frameMargins_ = QMargins(client.left() - frame.left(), client.top() - frame.top(),
                             frame.right() - client.right(), frame.bottom() - client.bottom());
  }
  return frameMargins_;
}

TRect TForm::ClientRect() const { return Rect(0, 0, Widget()->width(), Widget()->height()); }

// Takes outer sizes. CanResize gets width and height by reference, so OnCanResize may alter them
// as well as refuse; a refusal keeps the present size but still lets the move happen. A pure move
// does not ask.
void TForm::SetBounds(int left, int top, int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  if ((width != Width() || height != Height()) && !CanResize(width, height)) {
    width = Width();
    height = Height();
  }
  // Must compare before SetBoundsField overwrites the old size. An outer size given here cancels
  // an earlier request for a client size.
  if (width != Width() || height != Height()) clientSized_ = false;
  // Stored before the window is touched: the move and resize events that follow then find equal
  // values and are not taken for the user's.
  SetBoundsField(Bounds(left, top, width, height));
  if (mdiWindow_) {
    mdiWindow_->move(left, top);
    if (Sizeable())
      mdiWindow_->resize(width, height);
    else
      mdiWindow_->setFixedSize(width, height);
    return;
  }
  const QMargins margins = FrameMargins();
  adoptedMargins_ = margins;
  // With margins of 4 left, 4 right, 30 top and 4 bottom, an outer size of 320 x 240 asks for a
  // client of 312 x 206. Resized compares the widget with this value, so it has to be set before
  // the resize below.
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

static TRect RectOf(const QRect& rect) {
  return Bounds(rect.x(), rect.y(), rect.width(), rect.height());
}

// Compares the current margins with those the bounds were last computed for, and does nothing when
// they agree; that also ends the recursion when the SetBounds below causes another resize event.
void TForm::AdoptFrame() {
  if (mdiWindow_ || !Widget()->isVisible()) return;
  const QMargins margins = FrameMargins();
  if (margins == adoptedMargins_) return;
  // The frames a shown window gets keep its size; a frame that comes with the
  // window system's own placing (maximising, restoring) lets the bounds
  // follow the window.
  const bool placedBySystem = !framing_ || windowState_ != wsNormal ||
                              (requestedClient_.isValid() && Widget()->size() != requestedClient_);
  if (placedBySystem) {
    // The window's real geometry is taken over as it is, and later frame changes are treated the
    // same way until the form is framed anew.
    framing_ = false;
    adoptedMargins_ = margins;
    SetBoundsField(RectOf(Widget()->frameGeometry()));
    requestedClient_ = Widget()->size();
  } else if (clientSized_) {
    // The client keeps its size and the outer size grows: a client width of 400 asked for without
    // a frame becomes an outer width of 408 once margins of 4 and 4 appear.
    adoptedMargins_ = margins;
    SetBoundsField(Bounds(Left(), Top(),
                          requestedClient_.width() + margins.left() + margins.right(),
                          requestedClient_.height() + margins.top() + margins.bottom()));
  } else {
    // The outer size stays and the client shrinks by the frame. The size is unchanged for
    // SetBounds, so OnCanResize is not asked.
    SetBounds(Left(), Top(), Width(), Height());
  }
  ApplyMinimumSize();
}

void TForm::SetMinimumSize(int width, int height) {
  minimumSize_ = QSize(std::max(0, width), std::max(0, height));
  ApplyMinimumSize();
}

// minimumSize_ is an outer size. A sub-window takes it directly, but Qt counts a top-level
// widget's minimum without the frame, so the margins come off and AdoptFrame calls this again when
// they change.
void TForm::ApplyMinimumSize() {
  if (!Sizeable()) return;
  if (mdiWindow_) {
    mdiWindow_->setMinimumSize(minimumSize_);
    return;
  }
  const QMargins margins = FrameMargins();
  Widget()->setMinimumSize(std::max(0, minimumSize_.width() - margins.left() - margins.right()),
                           std::max(0, minimumSize_.height() - margins.top() - margins.bottom()));
}

void TForm::SetClientWidth(int width) {
  const QMargins margins = FrameMargins();
  SetBounds(Left(), Top(), width + margins.left() + margins.right(), Height());
  // Set after SetBounds, which clears the flag when the size changes.
  clientSized_ = true;
}

void TForm::SetClientHeight(int height) {
  const QMargins margins = FrameMargins();
  SetBounds(Left(), Top(), Width(), height + margins.top() + margins.bottom());
  clientSized_ = true;
}

bool TForm::CanResize(int& newWidth, int& newHeight) {
  bool resize = true;
  if (OnCanResize) OnCanResize(this, newWidth, newHeight, resize);
  return resize;
}

// The frame is adopted first, so that a size change caused by it is not mistaken for the user's
// and UserResized works with current margins. lastResize_ keeps OnResize from firing twice in a
// row for one client size.
void TForm::Resized() {
  AdoptFrame();
  const QSize size = Widget()->size();
  if (!mdiWindow_ && Widget()->isVisible() && size != requestedClient_) {
    UserResized(size);
    if (Widget()->size() != size) return;  // corrected; the new size comes back as an event
  }
  TWinControl::Resized();
  if (size == lastResize_) return;
  lastResize_ = size;
  if (OnResize) OnResize(this);
}

// The widget already has the new size here, so a refusal or an altered size is carried out by
// resizing it back. The fields are set first, so the event from that correction matches
// requestedClient_ and does not come here again.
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

// Turns a move that has already happened into a command an override can refuse. SC_MOVE +
// HTCAPTION is 0xF012: WMSysCommand masks it to SC_MOVE, and the low bits of 2 keep it from
// starting another system move. The inherited handler sets sysCommandDone_; if it was not reached,
// the window goes back to the stored position.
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
    WindowWidget()->move(Left(), Top());
}

// The work area of the screen that holds the point, else of the primary
// screen.
static TRect WorkAreaAt(const TPoint& point) {
  const QScreen* screen = QGuiApplication::screenAt(QPoint(point.X, point.Y));
  if (!screen) screen = QGuiApplication::primaryScreen();
  // Without a screen the rectangle is empty, and PlaceInside then skips the fitting.
  return screen ? RectOf(screen->availableGeometry()) : TRect();
}

// Shrinks first, then clamps with the width and height that resulted, since OnCanResize may have
// changed them. On a work area from 0 to 1920, a window 400 wide asked for at 1700 lands at 1520.
// The outer max makes the left and top edges win if the window is still too large.
void TForm::PlaceInside(const TRect& workArea, int left, int top) {
  if (workArea.Width() > 0 && workArea.Height() > 0) {
    SetBounds(Left(), Top(), std::min(Width(), workArea.Width()),
              std::min(Height(), workArea.Height()));
    left = std::max(workArea.Left, std::min(left, workArea.Right - Width()));
    top = std::max(workArea.Top, std::min(top, workArea.Bottom - Height()));
  }
  SetBounds(left, top, Width(), Height());
}

void TForm::CenterOn(const TRect& area) {
  const TRect workArea =
      WorkAreaAt(Point(area.Left + area.Width() / 2, area.Top + area.Height() / 2));
  // Centres with the size the window will have after PlaceInside has shrunk it, not its present
  // one.
  PlaceInside(workArea, area.Left + (area.Width() - std::min(Width(), workArea.Width())) / 2,
              area.Top + (area.Height() - std::min(Height(), workArea.Height())) / 2);
}

void TForm::PlaceForShowing() {
  if (mdiWindow_) {
    // The area places a child that was never moved, unless it is designed.
    if (position_ != poDesigned && !shownBefore_) mdiWindow_->setAttribute(Qt::WA_Moved, false);
    return;
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  const TRect screenArea = screen ? RectOf(screen->geometry()) : TRect();
  TForm* mainForm = Application()->MainForm();
  TPosition position = position_;
  if (position == poOwnerFormCenter) {
    if (auto* ownerForm = dynamic_cast<TForm*>(Owner())) {
      CenterOn(ownerForm->BoundsRect());
      return;
    }
    // An owner that is not a form, or no owner, falls back to the main form.
    position = poMainFormCenter;
  }
  switch (position) {
    case poDefault:
    case poDefaultPosOnly:
    case poDefaultSizeOnly:
      // A window manager places a window that was never moved; without one
      // the window stays where it is, on the work area.
      PlaceInside(WorkAreaAt(Point(Left(), Top())), Left(), Top());
      // Has to follow PlaceInside, whose move marks the widget as moved. Later showings keep the
      // mark, so the window returns to where it was.
      if (position != poDefaultSizeOnly && !shownBefore_)
        Widget()->setAttribute(Qt::WA_Moved, false);
      break;
    case poScreenCenter:
      CenterOn(screenArea);
      break;
    case poDesktopCenter:
      CenterOn(screen ? RectOf(screen->virtualGeometry()) : screenArea);
      break;
    case poMainFormCenter:
      // The main form cannot be centred on itself, so it uses the screen, as does a form shown
      // when there is no main form.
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
  // Checked before anything changes, so the exception leaves the form in its old style.
  // BecomeMdiChild relies on it when it uses the main form's area unchecked.
  if (style == fsMDIChild && formStyle_ != fsMDIChild) {
    TForm* mainForm = Application()->MainForm();
    if (!mainForm || mainForm == this || !mainForm->mdiArea_)
      throw EInvalidOperation("Cannot create form. No MDI forms are currently active");
  }
  BecomeMdiChild(style == fsMDIChild);
  BecomeMdiForm(style == fsMDIForm);
  // Stored before ApplyWindowFlags, which reads it. A child still being loaded is shown by Loaded
  // instead, once its properties are set.
  formStyle_ = style;
  ApplyWindowFlags();
  if (mdiWindow_ && !ComponentState().Contains(csLoading)) Show();
}

void TForm::BecomeMdiForm(bool mdiForm) {
  if (mdiForm == (mdiArea_ != nullptr)) return;
  if (!mdiForm) {
    delete mdiArea_;
    mdiArea_ = nullptr;
    return;
  }
  mdiArea_ = new QMdiArea(Widget());
  mdiArea_->setBackground(ToQColor(clAppWorkSpace));
  // Children reaching beyond the area are scrolled to, as in the system's MDI.
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->show();
  Realign();
}

void TForm::BecomeMdiChild(bool mdiChild) {
  if (mdiChild == (mdiWindow_ != nullptr)) return;
  if (!mdiChild) {
    // The filter goes first, so hiding and reparenting the widget are not reported to the form as
    // sub-window events.
    mdiWindowFilter_.reset();
    if (!mdiWindow_) return;
    QMdiSubWindow* window = mdiWindow_;
    mdiWindow_ = nullptr;
    if (Widget()) {
      Widget()->hide();
      // A Qt parent deletes its children, so the widget must leave the sub-window before that is
      // destroyed; deleteLater puts this off until the event loop runs.
      Widget()->setParent(nullptr, Qt::Window);
    }
    window->deleteLater();
    return;
  }
  QMdiArea* area = Application()->MainForm()->mdiArea_;
  mdiWindow_ = area->addSubWindow(Widget());
  mdiWindowFilter_ = std::make_unique<WidgetEventHook>(
      [this](QEvent* event) { CallHandler(this, [&] { MdiWindowEvent(event); }); });
  mdiWindow_->installEventFilter(mdiWindowFilter_.get());
  // Uses the stored bounds, so the filter installed just above finds nothing to report as a user's
  // move or resize.
  mdiWindow_->setGeometry(Left(), Top(), Width(), Height());
}

// The sub-window has already changed when its event arrives; values equal to the stored bounds are
// the echo of the form's own call. Resizing compares outer sizes directly, without margins.
void TForm::MdiWindowEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::Move: {
      const QPoint at = mdiWindow_->pos();
      if (at.x() != Left() || at.y() != Top()) UserMoved(at.x(), at.y());
      break;
    }
    case QEvent::Resize: {
      const QSize size = mdiWindow_->size();
      int width = size.width();
      int height = size.height();
      if (width == Width() && height == Height()) break;
      if (!CanResize(width, height)) {
        width = Width();
        height = Height();
      }
      // Stored before the correcting resize, whose own event then matches and stops at the check
      // above.
      SetBoundsField(Bounds(Left(), Top(), width, height));
      if (QSize(width, height) != size) mdiWindow_->resize(width, height);
      break;
    }
    case QEvent::WindowStateChange:
      windowState_ = WindowStateOf(mdiWindow_->windowState());
      // Restored: the border icons alone give the buttons again, once the
      // sub-window has finished changing its state.
      if (windowState_ == wsNormal)
        QTimer::singleShot(0, mdiWindow_, [this, alive = alive_] {
          if (*alive && mdiWindow_ && windowState_ == wsNormal) ApplyWindowFlags();
        });
      break;
    default:
      break;
  }
}

void TForm::ClientAreaArranged(const TRect& area) {
  if (mdiArea_) mdiArea_->setGeometry(area.Left, area.Top, area.Width(), area.Height());
}

void TForm::Loaded() {
  TWinControl::Loaded();
  if (mdiWindow_) Show();
}

// The buttons depend on the system menu: without biSystemMenu there is a title and no button at
// all. Minimise and maximise also need bsSingle or bsSizeable, so a bsDialog form with the default
// icons shows just the close button.
Qt::WindowFlags WindowFlagsFor(TFormBorderStyle style, TBorderIcons icons, TFormStyle formStyle) {
  Qt::WindowFlags flags = Qt::Window;
  if (style == bsDialog) flags = Qt::Dialog;
  if (style == bsToolWindow || style == bsSizeToolWin) flags = Qt::Tool;
  if (style == bsNone) {
    flags |= Qt::FramelessWindowHint;
  } else {
    // CustomizeWindowHint switches off Qt's default decorations, so the title bar has what is
    // listed here and no more.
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
  QWidget* window = WindowWidget();
  // Read first, because setWindowFlags hides the window; it is shown again at the end.
  const bool shown = window->isVisible();
  Qt::WindowFlags flags = WindowFlagsFor(borderStyle_, borderIcons_, formStyle_);
  if (mdiWindow_) {
    // The type bits are replaced, since Qt::Window or Qt::Dialog would turn the sub-window into a
    // window of its own outside the area.
    flags = (flags & ~Qt::WindowType_Mask) | Qt::SubWindow;
    // A minimised or maximised child can always be restored, whatever its
    // border icons, as the system's MDI children can.
    if (windowState_ != wsNormal) flags |= Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint;
  }
  window->setWindowFlags(flags);
  if (Sizeable()) {
    // Lifts the limits an earlier setFixedSize left behind, which would otherwise keep a form that
    // became sizeable at its old size.
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->setMinimumSize(0, 0);
    ApplyMinimumSize();
  } else {
    window->setFixedSize(window->size());
  }
  // New flags can bring a new frame; a visible window keeps its requested size through that, as at
  // a first showing.
  framing_ = shown;
  if (shown) window->show();
}

// A hidden form just remembers the state; CMShowingChanged applies it later.
void TForm::SetWindowState(TWindowState state) {
  windowState_ = state;
  if (Showing()) ShowInState();
}

void TForm::ShowInState() {
  QWidget* window = WindowWidget();
  if (mdiWindow_) {
    // The flags of an MDI child depend on windowState_, so they are rebuilt before the state is
    // shown.
    ApplyWindowFlags();
    Widget()->show();
  }
  switch (windowState_) {
    case wsMaximized:
      window->showMaximized();
      break;
    case wsMinimized:
      window->showMinimized();
      break;
    default:
      window->showNormal();
      break;
  }
}

void TForm::CaptionChanged() { Widget()->setWindowTitle(QString::fromStdString(Caption())); }

void TForm::IconChanged() { Widget()->setWindowIcon(icon_->Icon()); }

// The free notification lets Notification clear the pointer when the control is destroyed. On a
// form not yet showing, focus waits for CMShowingChanged.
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
  if (!visible && mdiWindow_) throw EInvalidOperation("Cannot hide an MDI Child Form");
  // CMShowingChanged reads Visible() to choose between showing and hiding, so the field must
  // change first.
  SetVisibleField(visible);
  TMessage message;
  message.Msg = CM_SHOWINGCHANGED;
  CMShowingChanged(message);
}

// OnShow runs before placing, so a size the handler sets is the one that gets centred. A minimised
// or maximised form is not placed. framing_ is set before the window appears, so the frame it gets
// is recognised as its first; the AdoptFrame call covers margins already known once it is shown.
void TForm::CMShowingChanged(TMessage&) {
  if (!Visible()) {
    if (OnHide) OnHide(this);
    Widget()->hide();
    return;
  }
  AfterConstruction();
  if (OnShow) OnShow(this);
  if (windowState_ == wsNormal) PlaceForShowing();
  framing_ = true;
  ShowInState();
  AdoptFrame();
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

// A modal form is not closed here: the result ends the loop, and ShowModal then asks OnCloseQuery
// and OnClose through CloseModal. Otherwise OnClose can replace the default action, and caNone
// keeps the form open. For the main form, any other action hides it and ends the application.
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

// An MDI child is not hidden, as that would raise. Freeing waits for the event loop, so the
// handler that asked for it can finish with the form intact; the copied flag covers a form freed
// by other means meanwhile.
void TForm::Release() {
  if (!mdiWindow_) Hide();
  QTimer::singleShot(0, Widget(), [this, alive = alive_] {
    if (*alive) Free();
  });
}

// The result is stored before the loop is told to quit, because ShowModal reads it as soon as exec
// returns.
void TForm::SetModalResult(TModalResult result) {
  modalResult_ = result;
  if (result != mrNone && modalLoop_) modalLoop_->quit();
}

// Resetting the result to mrNone is how a refusal by OnCloseQuery or a caNone from OnClose reaches
// ShowModal, which then goes on running. With the other actions ShowModal hides the form itself.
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
  // A local copy, since the form and its member may be gone when the loop returns.
  const std::shared_ptr<bool> alive = alive_;
  // Makes Modal() true before a loop exists, so Close called from OnShow sets the result instead
  // of hiding the form.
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
      // OnShow may already have set a result; the loop is then skipped, as there would be nothing
      // left to quit it.
      if (modalResult_ == mrNone && !Application()->Terminated()) {
        QEventLoop loop;
        modalLoop_ = &loop;
        loop.exec();
        // The form has been freed inside the loop, so this returns without touching a member.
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

// An override that does not call this leaves sysCommandDone_ false, which UserMoved reads as a
// refusal. Low bits of zero mean a menu command, so SC_MOVE alone (0xF010) starts a system move,
// while 0xF012 reports one that has taken place and needs no action here.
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
  // The handler gets key by reference and sets it to 0 to mark it as used.
  return key == 0;
}

bool TForm::PaintsItself() const { return OnPaint.Assigned(); }

void TForm::Paint(QPainter& painter) {
  DeviceCaps caps;
  caps.horzRes = caps.physicalWidth = Widget()->width();
  caps.vertRes = caps.physicalHeight = Widget()->height();
  PainterDeviceContext dc(painter, caps);
  canvas_.SetHandle(&dc);
  // Declared after dc and so destroyed before it: the canvas lets go of the context while it still
  // exists, even when OnPaint throws.
  struct Detach {
    TCanvas& canvas;
    ~Detach() { canvas.SetHandle(nullptr); }
  } detach{canvas_};
  OnPaint(this);
}

bool TForm::WidgetEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::Close:
      // Ignoring the event keeps Qt from closing the widget itself; Close decides whether the
      // window hides, minimises, is freed or stays.
      event->ignore();
      CallHandler(this, [this] { Close(); });
      return true;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      bool used = false;
      // Accelerators come first: a character typed with Alt goes to DialogChar in upper case, and
      // OnKeyDown sees the key if that did not use it.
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
      if (mdiWindow_ || !Widget()->isVisible()) return false;
      // The frame is adopted before positions are compared, since a new frame also produces move
      // events. Moves that are not spontaneous come from the program and go no further.
      CallHandler(this, [this] { AdoptFrame(); });
      if (!event->spontaneous()) return false;
      const QPoint at = Widget()->frameGeometry().topLeft();
      if (at.x() != Left() || at.y() != Top())
        CallHandler(this, [&] { UserMoved(at.x(), at.y()); });
      return false;
    }
    case QEvent::WindowStateChange:
      // For an MDI child the state is that of the sub-window, which MdiWindowEvent records.
      if (!mdiWindow_) windowState_ = WindowStateOf(Widget()->windowState());
      return false;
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
