// A dictionary keyed by cell that keeps its entries in the order in which they were added.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "map/cell_key.h"
#include "platform/base/error.h"

namespace Map {

// The index is made of square tiles of cells, so that neighbours on the map are neighbours in
// memory and a look-up costs the same however large the map is. Adding an entry invalidates
// pointers to the others.
template <class T>
class CellMap {
  static constexpr int kTileBits = 3;
  static constexpr int kTileMask = (1 << kTileBits) - 1;
  // One more than the position in entries_; 0 for a cell without an entry.
  using Tile = std::array<uint32_t, 1 << (2 * kTileBits)>;

 public:
  using Entry = std::pair<const CellKey, T>;

  // Looks up a run of nearby cells faster than Find. The map must not change meanwhile.
  class Cursor {
   public:
    Cursor(const CellMap& map, CellKey first)
        : map_(map), tileId_(TileId(first)), tile_(map.FindTile(tileId_)) {}

    const T* Find(CellKey key) {
      const std::optional<size_t> place = Place(key);
      return place ? &map_.entries_[*place].second : nullptr;
    }

    // The entry's place in the order of insertion.
    std::optional<size_t> Place(CellKey key) {
      if (const uint64_t id = TileId(key); id != tileId_) {
        tileId_ = id;
        tile_ = map_.FindTile(id);
      }
      const uint32_t slot = tile_ ? (*tile_)[PlaceInTile(key)] : 0;
      return slot ? std::optional<size_t>(slot - 1) : std::nullopt;
    }

   private:
    const CellMap& map_;
    uint64_t tileId_;
    const Tile* tile_;
  };

  const T* Find(CellKey key) const { return Cursor(*this, key).Find(key); }
  T* Find(CellKey key) { return const_cast<T*>(std::as_const(*this).Find(key)); }
  bool Contains(CellKey key) const { return Find(key) != nullptr; }

  const T& At(CellKey key) const {
    if (const T* value = Find(key)) return *value;
    throw engine::Error("the map has no cell {}", key.ToString());
  }
  T& At(CellKey key) { return const_cast<T&>(std::as_const(*this).At(key)); }

  // Returns false, and changes nothing, when the cell has an entry already.
  bool TryAdd(CellKey key, T value) {
    uint32_t& slot = tiles_[TileId(key)][PlaceInTile(key)];
    if (slot) return false;
    entries_.emplace_back(key, std::move(value));
    slot = static_cast<uint32_t>(entries_.size());
    return true;
  }

  void Add(CellKey key, T value) {
    if (!TryAdd(key, std::move(value)))
      throw engine::DuplicateEntry(fmt::format("the map has a cell {} already", key.ToString()),
                                   key.ToString());
  }

  void Reserve(size_t count) { entries_.reserve(count); }
  void Clear() {
    entries_.clear();
    tiles_.clear();
  }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }

 private:
  static uint64_t TileId(CellKey key) {
    return uint64_t{static_cast<uint32_t>(key.x >> kTileBits)} << 32 |
           static_cast<uint32_t>(key.y >> kTileBits);
  }
  static size_t PlaceInTile(CellKey key) {
    return (key.x & kTileMask) << kTileBits | (key.y & kTileMask);
  }
  const Tile* FindTile(uint64_t id) const {
    const auto found = tiles_.find(id);
    return found == tiles_.end() ? nullptr : &found->second;
  }

  std::vector<Entry> entries_;
  std::unordered_map<uint64_t, Tile> tiles_;
};

}  // namespace Map
