/*
 * Restacks controls by a list of steps, but first replays the steps on copies of the parents'
 * child lists and stops there if every copy ends as it began.
 */
#include "platform/forms/z_order.h"

#include <QWidget>
#include <algorithm>
#include <utility>

#include "platform/forms/control.h"

namespace {

// Whether the steps leave every parent's children in their present order.
bool OrderInPlace(const std::vector<TStackStep>& steps) {
  std::vector<std::pair<QWidget*, QObjectList>> orders;
  for (const TStackStep& step : steps) {
    QWidget* widget = step.control->Widget();
    QWidget* parent = widget ? widget->parentWidget() : nullptr;
    // Without a sibling list to compare, report a change so that the steps are really carried out.
    if (!parent || widget->isWindow()) return false;
    auto order = std::find_if(orders.begin(), orders.end(),
                              [parent](const auto& entry) { return entry.first == parent; });
    // Later steps build on earlier ones: from A B C, B and then A to the front give C B A.
    if (order == orders.end()) order = orders.insert(orders.end(), {parent, parent->children()});
    order->second.removeOne(widget);
    if (step.front)
      order->second.append(widget);
    else
      order->second.prepend(widget);
  }
  return std::all_of(orders.begin(), orders.end(),
                     [](const auto& entry) { return entry.second == entry.first->children(); });
}

}  // namespace

void StackControls(const std::vector<TStackStep>& steps) {
  if (OrderInPlace(steps)) return;
  for (const TStackStep& step : steps) {
    if (step.front)
      step.control->BringToFront();
    else
      step.control->SendToBack();
  }
}
