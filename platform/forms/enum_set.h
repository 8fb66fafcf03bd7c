// TSet<E>: a set of the members of a small enumeration, stored as a bit mask
// with bit i for the member of ordinal i (the layout the component streams use
// for set properties). Written like the class library's sets:
// TBorderIcons{biSystemMenu, biMinimize}, icons.Contains(biMaximize).
#pragma once

#include <cstdint>
#include <initializer_list>

template <class E>
class TSet {
 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> members) {
    for (E member : members) Include(member);
  }
  static constexpr TSet FromBits(uint64_t bits) {
    TSet set;
    set.bits_ = bits;
    return set;
  }

  constexpr uint64_t Bits() const { return bits_; }
  constexpr bool Contains(E member) const { return (bits_ & Bit(member)) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr void Include(E member) { bits_ |= Bit(member); }
  constexpr void Exclude(E member) { bits_ &= ~Bit(member); }

  friend constexpr bool operator==(TSet, TSet) = default;

 private:
  static constexpr uint64_t Bit(E member) { return uint64_t(1) << unsigned(member); }
  uint64_t bits_ = 0;
};
