// What a screen reader learns of the preview window: each control's name and
// role through Qt accessibility, the press action of the buttons, and Tab
// reaching every usable control.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <QWidget>
#include <vector>

#include "platform/forms/image.h"
#include "platform/forms/scroll_box.h"
#include "platform/forms/speed_button.h"
#include "platform/forms/status_bar.h"
#include "tests/prevform/window_commands_fixture.h"

namespace {

// Shows a document in the preview window through the shared fixture and looks at the window as
// assistive software would. Names and roles are read from the QAccessibleInterface of each
// control's widget, a button is pressed through its action interface, and the Tab order is walked
// with simulated keys. Every test calls ShowDocument first, since page number and button states
// depend on it.
struct Announced {
  std::string name;
  QAccessible::Role role;
  friend bool operator==(const Announced&, const Announced&) = default;
};

void PrintTo(const Announced& a, std::ostream* os) { *os << a.name << " / role " << a.role; }

Announced AnnouncedOf(const TControl* control) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control->Widget());
  // A widget without an interface gives this stand-alone value, so the comparison fails with a
  // readable message instead of a null pointer being used.
  if (!face) return {"(none)", QAccessible::NoRole};
  return {face->text(QAccessible::Name).toStdString(), face->role()};
}

using AccessibilityTest = WindowCommandTest;

TEST_F(AccessibilityTest, EachControlHasANameAndARole) {
  ShowDocument(3, 2);
  // The expected status bar name spells out the page part and takes the rest from the live panel
  // text after its first 12 characters, so this table need not know what follows.
  const struct {
    const TControl* control;
    Announced expected;
  } controls[] = {
      {window_, {prev_->Title(), QAccessible::Window}},
      {window_->PrintBtn, {"印刷 (P)", QAccessible::Button}},
      {window_->FirstPageBtn, {"先頭頁", QAccessible::Button}},
      {window_->PriorPageBtn, {"前頁", QAccessible::Button}},
      {window_->NextPageBtn, {"次頁", QAccessible::Button}},
      {window_->LastPageBtn, {"最終頁", QAccessible::Button}},
      {window_->ZoomDownBtn, {"縮小", QAccessible::Button}},
      {window_->ZoomUpBtn, {"拡大", QAccessible::Button}},
      {window_->PageWholeBtn, {"全体", QAccessible::Button}},
      {window_->PageWidthBtn, {"頁幅", QAccessible::Button}},
      {window_->CloseBtn, {"閉じる", QAccessible::Button}},
      {window_->ScrollBox1, {"頁の表示", QAccessible::Pane}},
      {window_->Image1, {"頁", QAccessible::Graphic}},
      {window_->StatusBar,
       {"Page  2/3  " + window_->StatusBar->Panels()->Items(0)->Text().substr(12),
        QAccessible::StatusBar}},
  };
  for (const auto& c : controls) {
    const Announced announced = AnnouncedOf(c.control);
    std::cout << "  " << c.control->Name() << ": \"" << announced.name << "\", role "
              << announced.role << "\n";
    EXPECT_EQ(announced, c.expected) << c.control->Name();
  }
  QAccessibleInterface* print = QAccessible::queryAccessibleInterface(window_->PrintBtn->Widget());
  // The name of this button carries the shortcut letter in brackets, while the description is the
  // plain word.
  EXPECT_EQ(print->text(QAccessible::Description).toStdString(), "印刷");
}

TEST_F(AccessibilityTest, PressingAButtonClicksItWhileItIsEnabled) {
  ShowDocument(3, 1);
  QAccessibleActionInterface* next =
      QAccessible::queryAccessibleInterface(window_->NextPageBtn->Widget())->actionInterface();
  ASSERT_NE(next, nullptr);
  ASSERT_TRUE(next->actionNames().contains(QAccessibleActionInterface::pressAction()));
  next->doAction(QAccessibleActionInterface::pressAction());
  // The document opened at page 1, so reaching page 2 shows that the press ran the button's click.
  EXPECT_EQ(prev_->CurrentPage(), 2);
  QAccessibleActionInterface* prior =
      QAccessible::queryAccessibleInterface(window_->FirstPageBtn->Widget())->actionInterface();
  // The action interface was fetched while the button could still be used. The press must go by
  // the state at that moment, not by the one when the interface was obtained.
  window_->SetButtonEnabled(window_->FirstPageBtn, false);
  prior->doAction(QAccessibleActionInterface::pressAction());
  // From page 2 a working first page button would go back to page 1, so staying on page 2 proves
  // the press was ignored.
  EXPECT_EQ(prev_->CurrentPage(), 2) << "disabled";
}

// Tab goes from the page view through every usable tool button and back.
TEST_F(AccessibilityTest, TabReachesThePageViewAndEveryUsableButton) {
  // Page 2 of 3 has pages on both sides, which is why all four page buttons are expected in the
  // list.
  ShowDocument(3, 2);
  std::vector<std::string> reached;
  QWidget* start = window_->ScrollBox1->Widget();
  start->setFocus();
  QWidget* at = start;
  // Ten buttons and the step back to the page view take 11 presses. The limit of 20 ends the loop
  // if focus never returns.
  for (int step = 0; step < 20; ++step) {
    QTest::keyClick(at, Qt::Key_Tab);
    at = window_->Widget()->focusWidget();
    // If focus is lost the loop ends with a null pointer, and the check against the start below
    // fails.
    if (!at || at == start) break;
    // The result is used without a test for null, so each widget that Tab stops at has to belong
    // to a control.
    reached.push_back(FindControl(at)->Name());
  }
  EXPECT_EQ(at, start);
  EXPECT_EQ(reached, (std::vector<std::string>{
                         "PrintBtn", "FirstPageBtn", "PriorPageBtn", "NextPageBtn", "LastPageBtn",
                         "ZoomDownBtn", "ZoomUpBtn", "PageWholeBtn", "PageWidthBtn", "CloseBtn"}));
}

}  // namespace
