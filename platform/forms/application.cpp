/*
 * Runs the program around one main form and reports what goes wrong in it. FormCreated records the
 * first form, Run shows it and enters a local event loop, and Terminate sets a flag and quits that
 * loop through loop_, which is set only during Run. Errors reach HandleException, which finds
 * their type by rethrowing and ends in MessageBox unless OnException takes them.
 */
#include "platform/forms/application.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QWidget>

#include "platform/forms/form.h"

TApplication::TApplication(TComponent* owner) : TComponent(owner) {}

TApplication::~TApplication() = default;

void TApplication::Initialize() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
    throw EInvalidOperation("The application needs a QApplication before Initialize");
  if (title_.empty()) title_ = QCoreApplication::applicationName().toStdString();
}

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  QCoreApplication::setApplicationName(QString::fromStdString(title));
}

HWND TApplication::Handle() const {
  if (QWidget* active = QApplication::activeWindow()) return active;
  return mainForm_ ? mainForm_->Handle() : nullptr;
}

void TApplication::FormCreated(TForm* form) {
  // Recorded before AfterConstruction, so code run from there already finds MainForm set.
  if (!mainForm_) mainForm_ = form;
  form->AfterConstruction();
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void TApplication::Run() {
  if (!mainForm_ || terminated_) return;
  mainForm_->Show();
  QEventLoop loop;
  loop_ = &loop;
  // Showing the form can run handlers that call Terminate before the loop has started, when quit
  // would have no effect, so the flag is checked again here.
  if (!terminated_) loop.exec();
  loop_ = nullptr;
}

void TApplication::Terminate() {
  terminated_ = true;
  if (loop_) loop_->quit();
}

static QMessageBox::Icon MessageBoxIcon(int flags) {
  switch (flags & MB_ICONMASK) {
    case MB_ICONERROR:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONWARNING:
      return QMessageBox::Warning;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
  if (OnMessageBox) return OnMessageBox(text, caption, flags);
  QMessageBox box(MessageBoxIcon(flags), QString::fromStdString(caption),
                  QString::fromStdString(text), QMessageBox::NoButton,
                  static_cast<QWidget*>(Handle()));
  box.addButton(QMessageBox::Ok);
  // The low four bits choose the buttons, the next four the icon: 0x21 is MB_OKCANCEL with
  // MB_ICONQUESTION.
  if ((flags & 0x0F) == MB_OKCANCEL) box.addButton(QMessageBox::Cancel);
  return box.exec() == QMessageBox::Cancel ? IDCANCEL : IDOK;
}

void TApplication::HandleException(TObject* sender) {
  try {
    // Rethrowing recovers the type of the exception being handled. Outside a catch block there is
    // nothing to rethrow and the program would end in std::terminate.
    throw;
  } catch (const EAbort&) {
  } catch (const std::exception& error) {
    if (OnException)
      OnException(sender, error);
    else
      ShowException(error);
  } catch (...) {
    // Something thrown that is not a std::exception is wrapped, so OnException and ShowException
    // can rely on that type.
    const Exception unknown("Unknown exception");
    if (OnException)
      OnException(sender, unknown);
    else
      ShowException(unknown);
  }
}

void TApplication::ShowException(const std::exception& error) {
  std::string text = error.what();
  if (!text.empty() && text.back() != '.') text += '.';
  MessageBox(text, title_, MB_OK | MB_ICONERROR);
}

void TApplication::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // Without this, Handle and Run would go on using a form that is being destroyed.
  if (operation == opRemove && component == mainForm_) mainForm_ = nullptr;
}

TApplication* Application() {
  // Never freed: the forms it owns hold Qt widgets, which must not outlive the
  // QApplication of main. The program frees its forms with DestroyComponents.
  static TApplication* application = new TApplication(nullptr);
  return application;
}
