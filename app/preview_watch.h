// Acting on the modal preview from inside its loop: the headless run and the
// tests click the test button, wait for the preview window the engine opens
// and then look at it and close it.
#pragma once

#include <QTimer>
#include <functional>

class TqvPrev;
class TqvPrevForm;

// While it lives, watches for the modal preview window of prev to show a page;
// then calls onShown with it once and closes the window. A window that shows
// no page within timeoutMs is closed without the call, so that a waiting
// modal loop always ends.
class PreviewWatch {
 public:
  PreviewWatch(TqvPrev& prev, std::function<void(TqvPrevForm&)> onShown, int timeoutMs = 5000);
  // True once onShown has run.
  bool Seen() const { return seen_; }

 private:
  void Poll();

  TqvPrev& prev_;
  std::function<void(TqvPrevForm&)> onShown_;
  int ticksLeft_;
  bool seen_ = false;
  QTimer timer_;
};
