/*
 * Keeps the item list from the items' side: an item's constructor appends it and its destructor
 * takes it out, so Add, Delete and Clear only create or free items.
 */
#include "platform/classes/collection.h"

#include <algorithm>

#include "platform/classes/exceptions.h"
#include "platform/classes/published_properties.h"

namespace {

[[maybe_unused]] const auto kCollectionItem =
    PublishedProperties<TCollectionItem>("TCollectionItem", "TPersistent");
[[maybe_unused]] const auto kCollection =
    PublishedProperties<TCollection>("TCollection", "TPersistent");

}  // namespace

TCollectionItem::TCollectionItem(TCollection* collection) : collection_(collection) {
  if (collection_) collection_->items_.push_back(this);
}

TCollectionItem::~TCollectionItem() {
  if (!collection_) return;
  auto& items = collection_->items_;
  items.erase(std::remove(items.begin(), items.end(), this), items.end());
  collection_->Update(nullptr);
}

int TCollectionItem::Index() const {
  if (!collection_) return -1;
  const auto& items = collection_->items_;
  return int(std::find(items.begin(), items.end(), this) - items.begin());
}

void TCollectionItem::Changed() {
  if (collection_) collection_->Update(this);
}

TCollection::TCollection(ItemFactory makeItem) : makeItem_(std::move(makeItem)) {}

// Cutting the link first makes each item's destructor return early; otherwise it would erase from
// items_ during this loop and call Update on a collection being destroyed.
TCollection::~TCollection() {
  for (TCollectionItem* item : items_) {
    item->collection_ = nullptr;
    item->Free();
  }
}

TCollectionItem* TCollection::Items(int index) const {
  if (index < 0 || index >= Count())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return items_[size_t(index)];
}

// The factory must pass the collection to the item's constructor, since nothing here adds the item
// to the list.
TCollectionItem* TCollection::Add() {
  TCollectionItem* item = makeItem_(this);
  Update(nullptr);
  return item;
}

void TCollection::Delete(int index) { Items(index)->Free(); }

// Each Free shortens items_ through the item's destructor, which lets the loop end; Update runs
// once for each item.
void TCollection::Clear() {
  while (!items_.empty()) items_.back()->Free();
}

void TCollection::Update(TCollectionItem*) {}
