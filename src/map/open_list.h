// The open nodes of a path search, by their numbers. The lowest F comes out first, and of equal F
// the lowest number, which is the node that was opened first.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Map {

// A heap with four children to a parent. It is inline because it is half the cost of a search.
class OpenList {
 public:
  bool empty() const { return size_ == 0; }

  void Clear() {
    heap_.clear();
    places_.clear();
    size_ = 0;
  }

  // Nodes are numbered from 0 in the order of these calls.
  void Add(int f) {
    if (heap_.size() < size_ + 1 + kChildren) heap_.resize(2 * (size_ + kChildren), kVacant);
    const auto number = static_cast<uint32_t>(places_.size());
    places_.push_back(0);
    Raise(size_++, Key(f, number));
  }

  void Lower(uint32_t number, int f) { Raise(places_[number], Key(f, number)); }

  uint32_t Pop() {
    const auto first = static_cast<uint32_t>(heap_[0]);
    const uint64_t last = heap_[--size_];
    heap_[size_] = kVacant;
    if (size_ > 0) Sink(last);
    return first;
  }

 private:
  static constexpr size_t kChildren = 4;
  // Fills the places after the last key, so that every parent has a full set of children.
  static constexpr uint64_t kVacant = UINT64_MAX;

  static uint64_t Key(int f, uint32_t number) { return static_cast<uint64_t>(f) << 32 | number; }

  void Put(size_t place, uint64_t key) {
    heap_[place] = key;
    places_[static_cast<uint32_t>(key)] = static_cast<uint32_t>(place);
  }

  void Raise(size_t place, uint64_t key) {
    while (place > 0 && key < heap_[(place - 1) / kChildren]) {
      Put(place, heap_[(place - 1) / kChildren]);
      place = (place - 1) / kChildren;
    }
    Put(place, key);
  }

  void Sink(uint64_t key) {
    size_t place = 0;
    for (size_t child = 1; child < size_; child = place * kChildren + 1) {
      // Which child is the least cannot be predicted, so it is found without a branch.
      const uint64_t* keys = &heap_[child];
      const uint64_t least = std::min(std::min(keys[0], keys[1]), std::min(keys[2], keys[3]));
      if (key < least) break;
      Put(place, least);
      place = child + (keys[1] == least) + 2 * (keys[2] == least) + 3 * (keys[3] == least);
    }
    Put(place, key);
  }

  std::vector<uint64_t> heap_;
  std::vector<uint32_t> places_;  // in the heap, by number
  size_t size_ = 0;
};

}  // namespace Map
