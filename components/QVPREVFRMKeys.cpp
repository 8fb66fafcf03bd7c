// The preview window's keys.
//
// A command key presses its tool button: it runs the button's handler, with
// the button's vetoes and events, and does nothing while the button is
// disabled (the first page, a zoom limit, a print under way). Page Down/Up
// and Home/End page, + and - zoom and Escape closes, also when BtnOptions
// leaves their buttons off the tool bar; Ctrl+P prints only when the print
// button is offered, so a key gives no command the application withheld.
// The arrow keys scroll the page as far as a wheel notch does.
#include "components/QVPREVFRM.h"
#include "components/QVPREVFRMFit.h"
#include "platform/forms/scroll_box.h"
#include "platform/forms/speed_button.h"

namespace {

struct KeyCommand {
  WORD key;
  bool control;
  TSpeedButton* TqvPrevForm::*button;
  TqvButtonUse use = TqvButtonUse::WhenEnabled;
};

const KeyCommand kKeyCommands[] = {
    {VK_NEXT, false, &TqvPrevForm::NextPageBtn},
    {VK_PRIOR, false, &TqvPrevForm::PriorPageBtn},
    {VK_HOME, false, &TqvPrevForm::FirstPageBtn},
    {VK_END, false, &TqvPrevForm::LastPageBtn},
    {VK_OEM_PLUS, false, &TqvPrevForm::ZoomUpBtn},
    {VK_ADD, false, &TqvPrevForm::ZoomUpBtn},
    {VK_OEM_MINUS, false, &TqvPrevForm::ZoomDownBtn},
    {VK_SUBTRACT, false, &TqvPrevForm::ZoomDownBtn},
    {'P', true, &TqvPrevForm::PrintBtn, TqvButtonUse::WhenOffered},
    {VK_ESCAPE, false, &TqvPrevForm::CloseBtn},
};

struct ScrollKey {
  WORD key;
  TScrollBarKind kind;
  int wheelDelta;
};

// As the wheel turns: one notch towards the user scrolls down (or right).
const ScrollKey kScrollKeys[] = {
    {VK_DOWN, sbVertical, -120},
    {VK_UP, sbVertical, 120},
    {VK_RIGHT, sbHorizontal, -120},
    {VK_LEFT, sbHorizontal, 120},
};

}  // namespace

void TqvPrevForm::PressButton(TSpeedButton* Button, TqvButtonUse Use) {
  if (!Button->Enabled()) return;
  if (Use == TqvButtonUse::WhenOffered && !Button->Visible()) return;
  Button->Click();
}

void TqvPrevForm::FormKeyDown(TObject*, WORD& Key, TShiftState Shift) {
  if (Shift.Contains(ssAlt)) return;
  const bool control = Shift.Contains(ssCtrl);
  for (const KeyCommand& command : kKeyCommands) {
    if (command.key != Key || command.control != control) continue;
    Key = 0;
    PressButton(this->*command.button, command.use);
    return;
  }
  if (control) return;
  for (const ScrollKey& scroll : kScrollKeys) {
    if (scroll.key != Key) continue;
    Key = 0;
    TControlScrollBar* bar =
        scroll.kind == sbVertical ? ScrollBox1->VertScrollBar() : ScrollBox1->HorzScrollBar();
    bar->SetPosition(bar->Position() - WheelScrollDistance(scroll.wheelDelta));
    return;
  }
}
