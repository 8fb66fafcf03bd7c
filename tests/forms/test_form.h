// A form that logs its events, for the tests of the forms layer.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/form.h"

// Each handler appends its event's name to the caller's log, so a test can compare the vector with
// the events it expects, in order. The public answers are read when their event fires, so a test
// can change them between two calls on the same form.
class LoggingForm : public TForm {
 public:
  explicit LoggingForm(TComponent* owner, std::vector<std::string>* log) : TForm(owner), log_(log) {
    OnCreate = TNotifyEvent(this, &LoggingForm::Note<'C'>);
    OnShow = TNotifyEvent(this, &LoggingForm::Note<'S'>);
    OnResize = TNotifyEvent(this, &LoggingForm::Note<'R'>);
    OnDestroy = TNotifyEvent(this, &LoggingForm::Note<'D'>);
    OnCanResize = TCanResizeEvent(this, &LoggingForm::CanResizeHandler);
    OnCloseQuery = TCloseQueryEvent(this, &LoggingForm::CloseQueryHandler);
    OnClose = TCloseEvent(this, &LoggingForm::CloseHandler);
  }

  bool canClose = true;
  TCloseAction closeAction = caHide;
  bool allowResize = true;

 private:
  // Kind is fixed at compile time, so one body gives four handlers of the same signature; 'D' has
  // no case of its own and reaches the default.
  template <char Kind>
  void Note(TObject*) {
    switch (Kind) {
      case 'C':
        log_->push_back("Create");
        break;
      case 'S':
        log_->push_back("Show");
        break;
      case 'R':
        log_->push_back("Resize");
        break;
      default:
        log_->push_back("Destroy");
        break;
    }
  }
  void CanResizeHandler(TObject*, int&, int&, bool& resize) {
    log_->push_back("CanResize");
    resize = allowResize;
  }
  void CloseQueryHandler(TObject*, bool& can) {
    log_->push_back("CloseQuery");
    can = canClose;
  }
  void CloseHandler(TObject*, TCloseAction& action) {
    log_->push_back("Close");
    action = closeAction;
  }

  // Borrowed, not owned: it must outlive the last event of the form.
  std::vector<std::string>* log_;
};
