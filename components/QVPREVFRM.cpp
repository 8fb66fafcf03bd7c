// The preview window: construction, binding to an engine, the engine's
// window settings, the tool-button arrangement, showing, moving, resizing
// and closing.
#include "components/QVPREVFRM.h"

#include "components/qvPrev.h"
#include "platform/classes/class_registry.h"
#include "platform/classes/published_properties.h"
#include "platform/forms/image.h"
#include "platform/forms/panel.h"
#include "platform/forms/popup_menu.h"
#include "platform/forms/print_dialog.h"
#include "platform/forms/printer_setup_dialog.h"
#include "platform/forms/scroll_box.h"
#include "platform/forms/shape.h"
#include "platform/forms/speed_button.h"
#include "platform/forms/status_bar.h"
#include "platform/forms/themes.h"
#include "platform/forms/z_order.h"

namespace {

constexpr int kMinimumWindowSize = 350;

// True when the component's class is registered as an immediate descendant
// of the named class (names compared without letter case).
bool IsImmediateDescendant(const TComponent* component, const std::string& parentName) {
  // A class that is not registered gives null and counts as no match.
  const TClassInfo* info = GetClass(component->ClassName());
  return info && UpperCaseAscii(info->parentName) == UpperCaseAscii(parentName);
}

}  // namespace

// The components must be built first, because ToolButtons reads their pointers. The widths are
// saved here, before ArrangeButtons changes them, so that repeated arranging starts from the same
// numbers.
TqvPrevForm::TqvPrevForm(TComponent* owner) : TForm(owner) {
  BuildComponents();
  // FormCanResize's limit, also for the window system's own resizing.
  SetMinimumSize(kMinimumWindowSize, kMinimumWindowSize);
  const auto buttons = ToolButtons();
  for (size_t i = 0; i < buttons.size(); ++i) FResourceButtonWidths[i] = buttons[i]->Width();
}

// The order is a contract: a button's index is also its TqvPrevBtnOption value and its place in
// FResourceButtonWidths. Reordering the list would show or hide the wrong buttons.
std::array<TSpeedButton*, 13> TqvPrevForm::ToolButtons() const {
  return {PrintBtn,    PrinterSetBtn, FirstPageBtn, PriorPageBtn, NextPageBtn,
          LastPageBtn, ZoomDownBtn,   ZoomUpBtn,    PageWholeBtn, PageWidthBtn,
          HelpBtn,     InfoBtn,       CloseBtn};
}

// Looks for an engine among the form's own components and binds to the first one found. Without
// one, FPrev stays null and only the close button is enabled.
void TqvPrevForm::FormCreate(TObject*) {
  for (TSpeedButton* button : ToolButtons()) button->SetEnabled(button == CloseBtn);
  Image1->SetVisible(false);
  FPrev = nullptr;
  // Keeps FormResize from refitting the page before the view is set up.
  FViewReady = false;
  for (int i = 0; i < ComponentCount(); ++i) {
    if (!IsImmediateDescendant(Components(i), "TCustomqvPrev")) continue;
    auto* prev = dynamic_cast<TCustomqvPrev*>(Components(i));
    if (!prev) continue;
    FPrev = prev;
    prev->FFormName = Name();
    prev->FForm = this;
    // It hears of this window's removal through the link, not as the owner's.
    FreeNotification(prev);
    prev->MakeDocument();
    ApplyFormSettings();
    break;
  }
}

// Binds the window to an engine handed in from outside. Null is ignored and leaves the present
// binding alone.
void TqvPrevForm::SetPrev(TCustomqvPrev* APrev) {
  if (!APrev) return;
  if (FPrev && FPrev != APrev) FPrev->RemoveFreeNotification(this);
  FPrev = APrev;
  // When the engine is freed first, this brings the opRemove that lets Notification clear FPrev.
  FPrev->FreeNotification(this);
  FPrev->FForm = this;
  // A window already on screen keeps its size, place and buttons.
  if (!Visible()) ApplyFormSettings();
}

// Drops the pointer to an engine being removed; the event handlers here test FPrev for null and so
// keep working without one.
void TqvPrevForm::Notification(TComponent* component, TOperation operation) {
  TForm::Notification(component, operation);
  if (operation == opRemove && component == FPrev) FPrev = nullptr;
}

// Copies the engine's window settings to the form. FPrev must be set, as neither this method nor
// ArrangeButtons tests it.
void TqvPrevForm::ApplyFormSettings() {
  const TRect workArea = Screen()->WorkArea();
  // The default title is stored in the engine itself, not just shown in the caption.
  if (FPrev->Title().empty()) FPrev->SetTitle("印刷プレビュー");
  SetCaption(FPrev->Title());
  SetBorderIcons(FPrev->FormBorderIcons());
  StatusBar->SetVisible(FPrev->FormStatusBar());
  CoolBar1->SetVisible(FPrev->FormIconBar());
  Icon()->Assign(FPrev->FormIcon());
  IconChanged();
  SetBorderStyle(FPrev->FormBorderStyle());
  SetWidth(FPrev->FormWidth());
  SetHeight(FPrev->FormHeight());
  SetLeft(FPrev->FormLeft());
  SetTop(FPrev->FormTop());
  // Only a scroll box still in the default colour is recoloured, so a colour chosen in the form
  // itself wins.
  if (ScrollBox1->Color() == clBtnFace) ScrollBox1->SetColor(FPrev->FormColor());
  // Comes after the plain size and position, since the work area and full screen cases replace
  // those bounds.
  switch (FPrev->FormWindowState()) {
    case fwNormal:
      SetPosition(FPrev->FormPosition());
      break;
    case fwMaximized:
      SetWindowState(wsMaximized);
      break;
    case fwMinimized:
      SetWindowState(wsMinimized);
      break;
    case fwWorkArea:
      // poDesigned keeps the bounds set next from being changed by automatic placement on showing.
      SetPosition(poDesigned);
      SetBounds(workArea.Left, workArea.Top, workArea.Width(), workArea.Height());
      break;
    case fwFullScreen:
      // Overrides the engine's border style set above.
      SetBorderStyle(bsSingle);
      SetBounds(0, 0, Screen()->Width(), Screen()->Height());
      break;
  }
  ArrangeButtons();
}

// Shows the buttons the engine's options ask for and packs them from the left, closing the gaps of
// hidden ones.
void TqvPrevForm::ArrangeButtons() {
  const auto buttons = ToolButtons();
  const TqvPrevBtnOptions options = FPrev->BtnOptions();
  for (size_t i = 0; i < buttons.size(); ++i) {
    bool visible = options.Contains(TqvPrevBtnOption(i));
    // The printer setup button needs its option and is also hidden while the document state is
    // dsRecorded.
    if (buttons[i] == PrinterSetBtn) visible = visible && FPrev->FDocState != dsRecorded;
    buttons[i]->SetVisible(visible);
  }
  const bool themed = ThemeServices()->ThemesEnabled();
  // PrintBtn's left edge is the origin even when that button is hidden. It never moves, so
  // arranging again gives the same result.
  int x = PrintBtn->Left();
  for (size_t i = 0; i < buttons.size(); ++i) {
    TSpeedButton* button = buttons[i];
    if (!button->Visible()) continue;
    const int width = FResourceButtonWidths[i];
    // With themes, buttons are 3 wider but the step is not: a width of 25 at x = 0 reaches 28
    // while the next button starts at 26, an overlap of 2.
    button->SetBounds(x, button->Top(), themed ? width + 3 : width, button->Height());
    x += width + 1;
  }
}

// Goes through the list version so that a single button gets the same restacking.
void TqvPrevForm::SetButtonEnabled(TControl* Button, bool Enabled) {
  SetButtonsEnabled({{Button, Enabled}});
}

void TqvPrevForm::SetButtonsEnabled(const std::vector<std::pair<TControl*, bool>>& States) {
  if (ThemeServices()->ThemesEnabled()) {
    // Themed buttons overlap, so their stacking order shows. All the steps are handed over in one
    // call, in the order of States, before the enabled states change.
    std::vector<TStackStep> steps;
    for (const auto& [button, enabled] : States) steps.push_back({button, enabled});
    StackControls(steps);
  }
  for (const auto& [button, enabled] : States) button->SetEnabled(enabled);
}

TModalResult TqvPrevForm::ShowModal() {
  // An MDI child cannot be modal, so the present result is returned without showing anything.
  if (FormStyle() == fsMDIChild) return ModalResult();
  return TForm::ShowModal();
}

void TqvPrevForm::ShowPreview() {
  // For other styles Show leads to CMShowingChanged, which calls InitView. That handler skips MDI
  // children, so they are initialised directly here.
  if (FormStyle() == fsMDIChild)
    InitView();
  else
    Show();
}

void TqvPrevForm::FormShow(TObject*) {
  if (FPrev && FPrev->OnFormShow) FPrev->OnFormShow(this);
}

// Runs on hiding as well as showing, hence the Visible test before InitView. A drag in progress is
// dropped either way.
void TqvPrevForm::CMShowingChanged(TMessage& message) {
  FDragging = false;
  if (!FPrev) {
    TForm::CMShowingChanged(message);
    // No engine means no InitView here, so the view is marked ready at once.
    FViewReady = true;
    return;
  }
  TForm::CMShowingChanged(message);
  if (Visible() && FormStyle() != fsMDIChild) InitView();
}

void TqvPrevForm::WMSysCommand(TWMSysCommand& message) {
  // The system uses the low four bits of the command itself, so they are masked off: 0xF012, a
  // drag by the title bar, becomes 0xF010, SC_MOVE. Returning without the base call swallows the
  // move.
  if (FPrev && !FPrev->FormCanMove() && (message.CmdType & 0xFFF0) == SC_MOVE) {
    message.Result = 0;
    return;
  }
  TForm::WMSysCommand(message);
}

// Raises a size below the minimum, so 300 x 500 becomes 350 x 500, with or without an engine. The
// engine then decides whether resizing is allowed at all, and a refusal also removes the status
// bar's grip.
void TqvPrevForm::FormCanResize(TObject*, int& NewWidth, int& NewHeight, bool& Resize) {
  if (NewWidth < kMinimumWindowSize) NewWidth = kMinimumWindowSize;
  if (NewHeight < kMinimumWindowSize) NewHeight = kMinimumWindowSize;
  if (!FPrev) return;
  Resize = FPrev->FormCanResize();
  if (!Resize) StatusBar->SetSizeGrip(false);
}

void TqvPrevForm::FormResize(TObject*) {
  if (!FPrev || !FViewReady) return;
  // Fitted zooms depend on the window size and are worked out again through their button handlers;
  // any other zoom stays as it is.
  switch (FPrev->ZoomType()) {
    case ztWholePage:
      PageWholeBtnClick(this);
      break;
    case ztPageWidth:
      PageWidthBtnClick(this);
      break;
    case ztOther:
      break;
  }
}

void TqvPrevForm::CloseBtnClick(TObject*) { Close(); }

void TqvPrevForm::FormCloseQuery(TObject*, bool& CanClose) {
  if (!FPrev) return;
  if (FPrev->OnFormCloseQuery) FPrev->OnFormCloseQuery(this, CanClose);
  // A veto by the engine's handler leaves the page size alone; it is reset only once closing is
  // agreed.
  if (!CanClose) return;
  FPrev->SetDocPageWidth(0);
  FPrev->SetDocPageHeight(0);
}

void TqvPrevForm::FormClose(TObject*, TCloseAction& Action) {
  if (!FPrev) return;
  if (FPrev->OnFormClose) FPrev->OnFormClose(this, Action);
  // An MDI child keeps its picture and its link to the engine.
  if (FormStyle() == fsMDIChild) return;
  Shape1->SetVisible(false);
  Shape2->SetVisible(false);
  Image1->Picture()->SetGraphic(nullptr);
  FPrev->FFormShowing = false;
  // A form owned by the engine is freed on closing, whatever action the handler chose, so the
  // engine's pointer and form name are cleared first. Otherwise the link stays for the next
  // showing.
  if (FPrev->FFormOwned) {
    FPrev->FForm = nullptr;
    FPrev->FFormName.clear();
    Action = caFree;
  }
}

void TqvPrevForm::FormDestroy(TObject*) {
  if (FPrev && FPrev->OnFormDestroy) FPrev->OnFormDestroy(this);
}

namespace {

// Built during static initialisation, which registers the class with its parent's name. The
// strings are independent of the C++ identifiers, so renaming a member does not change its
// published name.
[[maybe_unused]] const auto kPublished =
    PublishedProperties<TqvPrevForm>("TqvPrevForm", "TForm")
        .Field("StatusBar", &TqvPrevForm::StatusBar)
        .Field("DisplayPanel", &TqvPrevForm::DisplayPanel)
        .Field("ScrollBox1", &TqvPrevForm::ScrollBox1)
        .Field("Image1", &TqvPrevForm::Image1)
        .Field("PrintDialog1", &TqvPrevForm::PrintDialog1)
        .Field("PopupMenu1", &TqvPrevForm::PopupMenu1)
        .Field("N1", &TqvPrevForm::N1)
        .Field("N2", &TqvPrevForm::N2)
        .Field("N3", &TqvPrevForm::N3)
        .Field("N4", &TqvPrevForm::N4)
        .Field("Shape1", &TqvPrevForm::Shape1)
        .Field("Shape2", &TqvPrevForm::Shape2)
        .Field("PrinterSetupDialog1", &TqvPrevForm::PrinterSetupDialog1)
        .Field("CoolBar1", &TqvPrevForm::CoolBar1)
        .Field("PrintBtn", &TqvPrevForm::PrintBtn)
        .Field("PrinterSetBtn", &TqvPrevForm::PrinterSetBtn)
        .Field("FirstPageBtn", &TqvPrevForm::FirstPageBtn)
        .Field("PriorPageBtn", &TqvPrevForm::PriorPageBtn)
        .Field("NextPageBtn", &TqvPrevForm::NextPageBtn)
        .Field("LastPageBtn", &TqvPrevForm::LastPageBtn)
        .Field("ZoomDownBtn", &TqvPrevForm::ZoomDownBtn)
        .Field("ZoomUpBtn", &TqvPrevForm::ZoomUpBtn)
        .Field("PageWholeBtn", &TqvPrevForm::PageWholeBtn)
        .Field("PageWidthBtn", &TqvPrevForm::PageWidthBtn)
        .Field("HelpBtn", &TqvPrevForm::HelpBtn)
        .Field("InfoBtn", &TqvPrevForm::InfoBtn)
        .Field("CloseBtn", &TqvPrevForm::CloseBtn)
        .Method("FormCreate", &TqvPrevForm::FormCreate)
        .Method("FormShow", &TqvPrevForm::FormShow)
        .Method("FormCanResize", &TqvPrevForm::FormCanResize)
        .Method("FormResize", &TqvPrevForm::FormResize)
        .Method("FormCloseQuery", &TqvPrevForm::FormCloseQuery)
        .Method("FormClose", &TqvPrevForm::FormClose)
        .Method("FormDestroy", &TqvPrevForm::FormDestroy)
        .Method("CloseBtnClick", &TqvPrevForm::CloseBtnClick)
        .Method("PrintBtnClick", &TqvPrevForm::PrintBtnClick)
        .Method("PrinterSetBtnClick", &TqvPrevForm::PrinterSetBtnClick)
        .Method("PageWholeBtnClick", &TqvPrevForm::PageWholeBtnClick)
        .Method("PageWidthBtnClick", &TqvPrevForm::PageWidthBtnClick)
        .Method("ZoomDownBtnClick", &TqvPrevForm::ZoomDownBtnClick)
        .Method("ZoomUpBtnClick", &TqvPrevForm::ZoomUpBtnClick)
        .Method("FirstPageBtnClick", &TqvPrevForm::FirstPageBtnClick)
        .Method("PriorPageBtnClick", &TqvPrevForm::PriorPageBtnClick)
        .Method("NextPageBtnClick", &TqvPrevForm::NextPageBtnClick)
        .Method("LastPageBtnClick", &TqvPrevForm::LastPageBtnClick)
        .Method("ScrollBox1MouseWheel", &TqvPrevForm::ScrollBox1MouseWheel)
        .Method("Image1MouseDown", &TqvPrevForm::Image1MouseDown)
        .Method("Image1DragOver", &TqvPrevForm::Image1DragOver)
        .Method("Image1DragDrop", &TqvPrevForm::Image1DragDrop)
        .Method("ActionPageCopyExecute", &TqvPrevForm::ActionPageCopyExecute)
        .Method("ActionDispCopyExecute", &TqvPrevForm::ActionDispCopyExecute)
        .Method("ActionHardCopyExecute", &TqvPrevForm::ActionHardCopyExecute);

}  // namespace
