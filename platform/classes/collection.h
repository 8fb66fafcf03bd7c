// Collections: ordered lists of persistent items of one class (the panels of
// a status bar, the columns of a list).
//
// A collection owns its items; an item knows its collection and removes
// itself when freed. Items are made by the collection's factory, so Add()
// and a reading stream create items of the right class. Update(item) is told
// of every change (item added, removed or Changed(), or nullptr for the whole
// collection); descendants override it to refresh what shows the items.
// Streams store a collection property as its items, each with the published
// properties of the item class (registered with PublishedProperties).
#pragma once

#include <functional>
#include <vector>

#include "platform/classes/component.h"

class TCollection;

class TCollectionItem : public TPersistent {
 public:
  ZELKOVA_CLASS_NAME(TCollectionItem)

  explicit TCollectionItem(TCollection* collection);
  ~TCollectionItem() override;
  TCollectionItem(const TCollectionItem&) = delete;
  TCollectionItem& operator=(const TCollectionItem&) = delete;

  TCollection* Collection() const { return collection_; }
  int Index() const;

 protected:
  // Tells the collection that this item changed.
  void Changed();

 private:
  friend class TCollection;
  TCollection* collection_ = nullptr;
};

class TCollection : public TPersistent {
 public:
  ZELKOVA_CLASS_NAME(TCollection)

  using ItemFactory = std::function<TCollectionItem*(TCollection*)>;
  explicit TCollection(ItemFactory makeItem);
  ~TCollection() override;
  TCollection(const TCollection&) = delete;
  TCollection& operator=(const TCollection&) = delete;

  int Count() const { return int(items_.size()); }
  // Raises EListError for an index out of range.
  TCollectionItem* Items(int index) const;
  TCollectionItem* Add();
  void Delete(int index);
  void Clear();

  // Items of one class: TCollection::Of<TStatusPanel>() makes TStatusPanel items.
  template <class Item>
  static ItemFactory Of() {
    return [](TCollection* collection) -> TCollectionItem* { return new Item(collection); };
  }

 protected:
  virtual void Update(TCollectionItem* item);

 private:
  friend class TCollectionItem;
  ItemFactory makeItem_;
  std::vector<TCollectionItem*> items_;
};
