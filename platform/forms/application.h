// The application object: one per process, reached through Application().
//
// It owns the program's forms (CreateForm makes the application their owner, so
// they can be found by Name with FindComponent), remembers the first form
// created as the main form, runs the message loop until the main form closes,
// and shows message boxes. Message boxes are real Qt message boxes unless a test
// answers them through OnMessageBox. An exception that escapes an event handler
// called from the message loop reaches HandleException, which reports it in a
// message box (or hands it to OnException) and lets the program go on.
//
// The QApplication itself belongs to the program's main (or the test main) and
// must exist before Initialize is called.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "platform/classes/component.h"
#include "platform/classes/dialog_results.h"
#include "platform/classes/events.h"
#include "platform/classes/exceptions.h"
#include "platform/forms/window_handle.h"

class TForm;
class QEventLoop;

// Flags and results of MessageBox.
constexpr int MB_OK = 0x00;
constexpr int MB_OKCANCEL = 0x01;
constexpr int MB_ICONERROR = 0x10;
constexpr int MB_ICONQUESTION = 0x20;
constexpr int MB_ICONWARNING = 0x30;
constexpr int MB_ICONINFORMATION = 0x40;
constexpr int MB_ICONMASK = 0xF0;

using TExceptionEvent = TEvent<TObject*, const std::exception&>;

class TApplication : public TComponent {
 public:
  ZELKOVA_CLASS_NAME(TApplication)

  explicit TApplication(TComponent* owner);
  ~TApplication() override;

  // Checks that the QApplication exists; raises EInvalidOperation otherwise.
  void Initialize();

  // True: the main form, not a hidden application window, stands for the
  // program on the task bar. Kept for the program's start-up; on this platform
  // every top-level form has its own task-bar entry.
  bool MainFormOnTaskBar = false;

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);

  // The window dialogs should be owned by: the active form's window, else the
  // main form's, else nullptr.
  HWND Handle() const;

  // Creates a form of class T owned by the application and stores it in
  // reference before running its OnCreate. The first form created becomes the
  // main form.
  template <class T>
  void CreateForm(T*& reference) {
    reference = new T(this);
    FormCreated(reference);
  }
  TForm* MainForm() const { return mainForm_; }

  // Handles the events waiting in the queue and returns.
  void ProcessMessages();
  // Runs the message loop until Terminate is called (closing the main form
  // calls it). Returns at once without a main form or after Terminate.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }

  // Shows a message box with an OK button and the icon of flags' MB_ICON*
  // bits; returns the button chosen (IDOK). OnMessageBox, when set, answers
  // instead of a real box.
  int MessageBox(const std::string& text, const std::string& caption, int flags);
  std::function<int(const std::string& text, const std::string& caption, int flags)> OnMessageBox;

  // The default exception handler: called inside a catch block, it passes the
  // exception being handled to OnException when assigned, else shows it with
  // ShowException. EAbort is silent.
  void HandleException(TObject* sender);
  void ShowException(const std::exception& error);
  TExceptionEvent OnException;

  void Notification(TComponent* component, TOperation operation) override;

 private:
  void FormCreated(TForm* form);

  std::string title_;
  TForm* mainForm_ = nullptr;
  QEventLoop* loop_ = nullptr;
  bool terminated_ = false;
};

// The process-wide application object.
TApplication* Application();

// Runs handler; an exception escaping it goes to Application()->HandleException.
// Every event the platform dispatches from a Qt event passes through here, so no
// exception ever crosses Qt's event loop.
template <class Handler>
void CallHandler(TObject* sender, Handler&& handler) {
  try {
    std::forward<Handler>(handler)();
  } catch (...) {
    Application()->HandleException(sender);
  }
}
