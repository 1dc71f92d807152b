// A small dictionary keyed by text that keeps its entries in the order in which they were added,
// which is their order in the map file.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Map {

template <class T>
class TextMap {
 public:
  using key_type = std::string;
  using mapped_type = T;
  using Entries = std::vector<std::pair<std::string, T>>;

  const T* Find(std::string_view key) const {
    for (const auto& entry : entries_)
      if (entry.first == key) return &entry.second;
    return nullptr;
  }

  // Appends an entry when the key is new.
  T& operator[](std::string_view key) {
    if (const T* value = Find(key)) return const_cast<T&>(*value);
    return entries_.emplace_back(key, T()).second;
  }

  size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  bool operator==(const TextMap&) const = default;

  // For the JSON reader, whose keys are distinct.
  void clear() { entries_.clear(); }
  void insert(typename Entries::iterator place, typename Entries::value_type entry) {
    entries_.insert(place, std::move(entry));
  }

 private:
  Entries entries_;
};

}  // namespace Map
