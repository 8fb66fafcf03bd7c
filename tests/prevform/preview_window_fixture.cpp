/*
 * Builds the state the window tests start from: an engine with fixed window settings, a recorded
 * document and a window bound to that engine. The constructor sets the size, Record fills the
 * engine, CreateWindow binds a window and ShowWindow shows it, normally in that order. TraceEvents
 * replaces the engine's view handlers, so it has to run before the events a test wants to see.
 */
#include "tests/prevform/preview_window_fixture.h"

#include <QWidget>

#include "platform/forms/application.h"

namespace {

// What the window system's frame adds to a window's client size.
QSize FrameExtent() {
  // The probe is shown and its events processed first, because the frame's size is known only once
  // the window system has framed the window.
  TOwned<TForm> probe(new TForm(nullptr));
  probe->Show();
  Application()->ProcessMessages();
  return probe->Widget()->frameGeometry().size() - probe->Widget()->size();
}

}  // namespace

PreviewWindowTest::PreviewWindowTest(const std::string& printers) : printers_(printers) {
  static const QSize frame = FrameExtent();
  prev_->SetFormLeft(20);
  prev_->SetFormTop(20);
  prev_->SetFormWidth(878 + frame.width());
  prev_->SetFormHeight(521 + frame.height());
  prev_->SetFormPosition(poDesigned);
}

PreviewWindowTest::~PreviewWindowTest() {
  // This runs before the members are destroyed, so the engine in prev_ still exists while the
  // window bound to it goes away.
  if (window_) window_->Free();
  Application()->ProcessMessages();
  ThemeServices()->SetThemesEnabled(themesWere_);
}

void PreviewWindowTest::Record(int pageCount) {
  prev_->BeginDoc();
  for (int page = 1; page <= pageCount; ++page) {
    if (page > 1) prev_->NewPage();
    // The rectangle moves by 20 per page, to 1020 on page 1 and 1040 on page 2, so no two pages
    // look alike.
    prev_->DrawRectangle(100, 1000 + 20 * page, 100, 800);
  }
  prev_->EndDoc();
}

void PreviewWindowTest::CreateWindow() {
  window_ = new TqvPrevForm(Application());
  window_->AfterConstruction();
  window_->SetPrev(prev_.get());
}

void PreviewWindowTest::ShowWindow() {
  window_->ShowPreview();
  Application()->ProcessMessages();
}

void PreviewWindowTest::TraceEvents() {
  auto page = [this](const char* name) {
    return TqvPrevPageEvent(nullptr, [this, name](TObject*, int page) {
      events_.push_back(std::string(name) + ":" + std::to_string(page));
    });
  };
  prev_->OnBeforeView = page("BeforeView");
  prev_->OnResize = page("Resize");
  prev_->OnAfterView = page("AfterView");
  prev_->OnFormShow = TNotifyEvent(nullptr, [this](TObject*) { events_.push_back("FormShow"); });
}

TRect BoundsOf(const TControl* control) { return control->BoundsRect(); }
