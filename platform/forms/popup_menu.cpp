/*
 * Keeps a tree of menu items and shows it as a Qt menu. Items are linked by plain pointers, and
 * Add, Remove and the destructor keep both ends in step; a popup menu owns just its root item.
 * Popup runs its OnPopup handler, has FillMenu build a fresh QMenu from the tree, waits for it to
 * close and then clicks the item that was recorded.
 */
#include "platform/forms/popup_menu.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPixmap>
#include <algorithm>

#include "platform/classes/exceptions.h"
#include "platform/forms/application.h"

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

// Unlinks in both directions without deleting the sub-items, which would otherwise keep a pointer
// to a destroyed parent.
TMenuItem::~TMenuItem() {
  for (TMenuItem* item : items_) item->parent_ = nullptr;
  if (parent_) parent_->Remove(this);
}

void TMenuItem::Add(TMenuItem* item) {
  // Starts at this item itself, so adding an item to itself is refused as well, before anything
  // has changed.
  for (const TMenuItem* ancestor = this; ancestor; ancestor = ancestor->parent_)
    if (ancestor == item)
      throw EInvalidOperation("Menu item " + item->Name() + " cannot be its own sub-item");
  if (item->parent_) item->parent_->Remove(item);
  items_.push_back(item);
  item->parent_ = this;
}

void TMenuItem::SetParentComponent(TComponent* parent) {
  if (auto* menu = dynamic_cast<TPopupMenu*>(parent))
    menu->Items()->Add(this);
  else if (auto* item = dynamic_cast<TMenuItem*>(parent))
    item->Add(this);
}

void TMenuItem::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  for (TMenuItem* item : items_)
    if (item->Owner() == root) proc(item);
}

void TMenuItem::Remove(TMenuItem* item) {
  items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
  if (item->parent_ == this) item->parent_ = nullptr;
}

void TMenuItem::Click() {
  if (enabled_ && OnClick) OnClick(this);
}

// scCtrl with 0x43 is 0x4043: the low byte is Qt's code for C, and the high bit turns into
// Qt::CTRL.
QKeySequence KeySequenceOf(TShortCut shortCut) {
  if (shortCut == 0) return {};
  int key = shortCut & 0xFF;
  if (shortCut & scShift) key |= Qt::SHIFT;
  if (shortCut & scCtrl) key |= Qt::CTRL;
  if (shortCut & scAlt) key |= Qt::ALT;
  return QKeySequence(key);
}

void TMenuItem::FillMenu(QMenu& menu, TMenuItem*& chosen) {
  for (TMenuItem* item : items_) {
    if (!item->visible_) continue;
    if (item->IsLine()) {
      menu.addSeparator();
      continue;
    }
    const QString caption = QString::fromStdString(item->caption_);
    if (!item->items_.empty()) {
      QMenu* sub = menu.addMenu(caption);
      sub->setEnabled(item->enabled_);
      item->FillMenu(*sub, chosen);
      continue;
    }
    QAction* action = menu.addAction(caption);
    action->setObjectName(QString::fromStdString(item->Name()));
    if (!item->bitmap_.Empty()) action->setIcon(QPixmap::fromImage(item->bitmap_.Image()));
    action->setShortcut(KeySequenceOf(item->shortCut_));
    action->setEnabled(item->enabled_);
    // Qt toggles a checkable action when it is chosen. That affects this menu's action alone;
    // changing checked_ is left to the OnClick handler.
    action->setCheckable(item->checked_);
    action->setChecked(item->checked_);
    // Just notes the item, as Click waits until Popup has closed the menu. The captured reference
    // needs chosen to stay alive while the menu runs.
    QObject::connect(action, &QAction::triggered, [item, &chosen] { chosen = item; });
  }
}

TPopupMenu::TPopupMenu(TComponent* owner)
    : TComponent(owner), items_(std::make_unique<TMenuItem>(nullptr)) {}

TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  items_->GetChildren(proc, root);
}

void TPopupMenu::Popup(int x, int y) {
  if (OnPopup) OnPopup(this);
  QMenu menu;
  menu.setObjectName(QString::fromStdString(Name()));
  TMenuItem* chosen = nullptr;
  items_->FillMenu(menu, chosen);
  shown_ = &menu;
  menu.exec(QPoint(x, y));
  shown_ = nullptr;
  if (!chosen) return;
  // The command runs on the screen as it is without the menu, with what the
  // menu covered painted again: a picture of the window it takes shows no
  // menu.
  menu.hide();
  QGuiApplication::sync();
  // Lets pending repaints happen while clicks and keys stay queued, so no waiting input acts ahead
  // of the command.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  chosen->Click();
}
