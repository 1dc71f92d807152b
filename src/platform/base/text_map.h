// A map from text that keeps the order of insertion, which is also its order in files. It is meant
// for few entries: a look-up is a plain search.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <class Value>
class TextMap {
 public:
  using key_type = std::string;
  using mapped_type = Value;
  using Entry = std::pair<std::string, Value>;

  TextMap() = default;
  TextMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  // A new key is appended; a known one keeps its place.
  Value& operator[](std::string_view key) {
    for (Entry& entry : entries_)
      if (entry.first == key) return entry.second;
    return entries_.emplace_back(key, Value()).second;
  }

  const Value* Find(std::string_view key) const {
    for (const Entry& entry : entries_)
      if (entry.first == key) return &entry.second;
    return nullptr;
  }

  Value ValueOr(std::string_view key, const Value& fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }

  // The first key that has `value`, or null.
  const std::string* FindKeyOf(const Value& value) const {
    for (const Entry& entry : entries_)
      if (entry.second == value) return &entry.first;
    return nullptr;
  }

  // The entry at a position, or an empty one beyond the last.
  Entry EntryOrEmpty(size_t index) const { return index < size() ? entries_[index] : Entry(); }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool operator==(const TextMap&) const = default;

  void clear() { entries_.clear(); }
  // For the JSON reader, whose keys are distinct.
  void insert(typename std::vector<Entry>::const_iterator place, Entry entry) {
    entries_.insert(place, std::move(entry));
  }

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
