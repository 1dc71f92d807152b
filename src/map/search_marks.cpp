#include "map/search_marks.h"

namespace Map {

void SearchMarks::Begin(const RoadNodeDictionary& nodes, bool isFly) {
  nodes_ = &nodes;
  isFly_ = isFly;
  index_.Clear();
}

SearchMarks::Place SearchMarks::Find(CellKey cell) {
  const CellKey tileKey{cell.x >> kTileBits, cell.y >> kTileBits};
  if (Tile** known = index_.Find(tileKey)) return {*known, cell};
  Tile& tile = MakeTile({cell.x & ~kLast, cell.y & ~kLast});
  index_.Add(tileKey, &tile);
  return {&tile, cell};
}

// The nodes are scattered in memory. Reading a tile's worth in one go lets the processor fetch them
// side by side, where the search would wait for each in turn.
SearchMarks::Tile& SearchMarks::MakeTile(CellKey corner) {
  if (index_.size() == tiles_.size()) tiles_.push_back(std::make_unique<Tile>());
  Tile& tile = *tiles_[index_.size()];
  tile.around = {};
  tile.around[4] = &tile;

  RoadNodeDictionary::Cursor cursor(*nodes_, corner);
  for (int i = 0; i < kSide * kSide; ++i)
    tile.marks[i].node = cursor.Find({corner.x + i / kSide, corner.y + i % kSide});
  for (SearchMark& mark : tile.marks) {
    const bool enterable = mark.node && *mark.node && (isFly_ || (*mark.node)->Pass);
    mark.cost = enterable ? SearchMark::kUnseen : SearchMark::kClosed;
  }
  return tile;
}

}  // namespace Map
