// Small pictures of the engine's pages for the extended view: each page is
// drawn from the engine's page store (the stored page metafile over the
// paper colour) at the size asked for, when it is first asked for, and kept
// in a cache of at most Capacity pictures; the least recently used one goes
// first. Pictures of another size are drawn anew, so a cache never holds a
// picture scaled from a different size. A picture holds on to the records it
// was drawn from, and a page recorded anew (a new document in an open
// window) is drawn again. Drawing straight from the store leaves the
// engine's work metafile and its view events alone.
#pragma once

#include <QImage>
#include <QSize>
#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <utility>

class TCustomqvPrev;
class DisplayList;
class TMetafile;

class TqvPageImages {
 public:
  TqvPageImages(const TCustomqvPrev& prev, std::size_t capacity);

  // Page (1-based) as a picture of Size device-independent pixels at the
  // device pixel ratio; a null image for a page outside the store.
  const QImage& Picture(int page, QSize size, double devicePixelRatio);

  std::size_t Capacity() const { return capacity_; }
  std::size_t Count() const { return pictures_.size(); }
  // How many pictures were drawn so far.
  long Drawn() const { return drawn_; }

 private:
  using Key = std::pair<int, std::pair<int, int>>;  // page, device width and height
  struct Entry {
    QImage picture;
    std::shared_ptr<const DisplayList> records;
    std::list<Key>::iterator use;
  };

  QImage Draw(const TMetafile& stored, QSize device, double devicePixelRatio) const;

  const TCustomqvPrev& prev_;
  std::size_t capacity_;
  std::map<Key, Entry> pictures_;
  std::list<Key> uses_;  // most recent first
  long drawn_ = 0;
  QImage none_;
};
