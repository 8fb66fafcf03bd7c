/*
 * Polls from a timer, which keeps firing inside the modal loop that blocks the caller.
 */
#include "app/preview_watch.h"

#include "components/QVPREVFRM.h"
#include "components/qvPrev.h"
#include "platform/forms/status_bar.h"

namespace {
constexpr int kPollMs = 10;
}  // namespace

PreviewWatch::PreviewWatch(TqvPrev& prev, std::function<void(TqvPrevForm&)> onShown, int timeoutMs)
    : prev_(prev), onShown_(std::move(onShown)), ticksLeft_(timeoutMs / kPollMs) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start(kPollMs);
}

void PreviewWatch::Poll() {
  auto* window = dynamic_cast<TqvPrevForm*>(prev_.FindComponent("qvPrevForm"));
  // Polls before the modal window is up use no ticks: the default 5000 ms gives 500 polls of an
  // open but empty window.
  if (!window || !window->Visible() || !window->Modal()) return;
  // The status bar's first panel is written when the page is displayed.
  if (window->StatusBar->Panels()->Items(0)->Text().empty()) {
    if (--ticksLeft_ <= 0) prev_.ClosePreview();
    return;
  }
  // Stopped first, so events processed inside onShown_ cannot start a second poll.
  timer_.stop();
  seen_ = true;
  onShown_(*window);
  prev_.ClosePreview();
}
