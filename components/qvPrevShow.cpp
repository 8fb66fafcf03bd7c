// Showing the document: the modal and modeless preview, finding or creating
// the preview window, jumping to a page, and the window's print and close
// commands driven from code.
#include "components/QVPREVFRM.h"
#include "components/qvPrev.h"
#include "platform/classes/exceptions.h"
#include "platform/forms/application.h"

namespace {

const char* const kCaption = "印刷プレビュー制御コンポーネント";
const char* const kModalWhileShowing =
    "表示中のフォームをモーダル表示で開くことはできません(矛盾)．　　";

// FIdle is False for the life of the guard: while a preview request or a page
// jump runs, nested ones are no-ops. It comes back on every way out.
class BusyGuard {
 public:
  explicit BusyGuard(bool& idle) : idle_(idle) { idle_ = false; }
  ~BusyGuard() { idle_ = true; }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

 private:
  bool& idle_;
};

// The first component the application owns whose name matches, the ASCII
// letters compared without case.
TComponent* FindApplicationComponent(const std::string& name) {
  const std::string wanted = UpperCaseAscii(name);
  TApplication* application = Application();
  for (int i = 0; i < application->ComponentCount(); ++i) {
    TComponent* component = application->Components(i);
    if (UpperCaseAscii(component->Name()) == wanted) return component;
  }
  return nullptr;
}

}  // namespace

void TCustomqvPrev::Preview() {
  if (!FIdle) return;
  if (IsAcrobatPrinter()) {
    if (FDocState == dsRecorded) Print();
    return;
  }
  if (FFormShowing) {
    Application()->MessageBox(kModalWhileShowing, kCaption, MB_ICONWARNING);
    return;
  }
  BusyGuard busy(FIdle);
  if (AttachPreviewForm()) {
    try {
      MakeDocument();
      FFormShowing = true;
      FForm->ShowModal();
    } catch (...) {
      DropFailedPreviewForm();
      throw;
    }
    if (FFormOwned) {
      // The window's close handler has normally unlinked and released it.
      if (FForm) FForm->Free();
      FForm = nullptr;
      FFormName.clear();
    }
    return;
  }
  // A window found by name that is not a preview window, or none: whatever
  // it raises while it runs stays here. No close handler of a preview window
  // clears FFormShowing for such a window, so it is cleared here also when
  // the run fails.
  try {
    MakeDocument();
    if (FForm) {
      FFormShowing = true;
      FForm->ShowModal();
      FDocPageWidth = 0;
      FDocPageHeight = 0;
      FFormShowing = false;
    }
  } catch (...) {
    FFormShowing = false;
  }
}

void TCustomqvPrev::PreviewModeless() {
  if (!FIdle) return;
  if (IsAcrobatPrinter()) {
    if (FDocState == dsRecorded) Print();
    return;
  }
  BusyGuard busy(FIdle);
  if (FFormShowing) {
    if (auto* window = dynamic_cast<TqvPrevForm*>(FForm)) window->ShowPreview();
    return;
  }
  if (!AttachPreviewForm()) return;
  try {
    MakeDocument();
    static_cast<TqvPrevForm*>(FForm)->ShowPreview();
  } catch (...) {
    DropFailedPreviewForm();
    throw;
  }
  FFormShowing = true;
}

void TCustomqvPrev::DropFailedPreviewForm() {
  FFormShowing = false;
  if (!FForm) return;
  FForm->Hide();
  if (!FFormOwned) return;
  TForm* window = FForm;
  FForm = nullptr;
  FFormName.clear();
  window->Free();
}

bool TCustomqvPrev::AttachPreviewForm() {
  FFormOwned = false;
  if (!FFormName.empty()) {
    TComponent* found = FindApplicationComponent(FFormName);
    if (!found) return false;
    if (!FForm) LinkForm(found);
    if (!dynamic_cast<TqvPrevForm*>(found)) return false;
    return BindLinkedWindow();
  }
  if (FForm) {
    FFormName = FForm->Name();
    return BindLinkedWindow();
  }
  auto* window = new TqvPrevForm(this);
  window->AfterConstruction();
  FForm = window;
  FFormName = window->Name() + "__" + Name();
  window->SetPrev(this);
  FFormOwned = true;
  return true;
}

bool TCustomqvPrev::BindLinkedWindow() {
  auto* window = dynamic_cast<TqvPrevForm*>(FForm);
  if (!window) return false;
  window->SetPrev(this);
  return true;
}

void TCustomqvPrev::LinkForm(TComponent* component) {
  auto* form = dynamic_cast<TForm*>(component);
  if (!form)
    throw EInvalidCast("Invalid class typecast: " + component->Name() + " (" +
                       component->ClassName() + ") is not a form");
  FForm = form;
  // The application owns it and may free it; the link must not outlive it.
  form->FreeNotification(this);
}

bool TCustomqvPrev::ShowPage(int page) {
  auto* window = dynamic_cast<TqvPrevForm*>(FForm);
  if (!window || !window->Visible() || !FIdle || page < 1 || page > FPageCount) return false;
  BusyGuard busy(FIdle);
  FCurrentPage = page;
  window->DisplayPage();
  return true;
}

void TCustomqvPrev::PrintFromPreview() {
  if (auto* window = dynamic_cast<TqvPrevForm*>(FForm)) window->PrintBtnClick(this);
}

void TCustomqvPrev::ClosePreview() {
  if (IsAcrobatPrinter() || !FForm) return;
  if (auto* window = dynamic_cast<TqvPrevForm*>(FForm))
    window->CloseBtnClick(this);
  else
    FForm->Close();
}
