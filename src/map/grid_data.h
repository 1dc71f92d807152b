// One cell of a map, and its text form in the map file:
//
//   tags _ Land _ Touch _ TouchId _ x _ y [_ Extra]        a3|5|t2|p1001_1_4_12_7_-3_a_b
//
// The tags are "a" Area, Region, "t" Treasure and "p" Puzzle, joined by "|". Zeros are left out,
// except in x and y: the empty cell at the origin is ____0_0.
#pragma once

#include <string>
#include <string_view>

#include "map/cell_key.h"

namespace Map {

class GridData {
 public:
  GridData() = default;
  explicit GridData(CellKey cell) : WordPosX(cell.x), WordPosY(cell.y) {}
  // Throws when a part is missing or not an integer. Unreadable tags are ignored.
  explicit GridData(std::string_view gridDataString);

  std::string ToString() const;
  CellKey cell() const { return {WordPosX, WordPosY}; }
  bool operator==(const GridData&) const = default;

  // In each of these 0 means none.
  int Puzzle = 0;
  int Treasure = 0;
  int Area = 0;
  int Region = 0;   // keys the region's refresh tables
  int Land = 0;     // index into MapDataManager::LandDescribe
  int Touch = 0;    // kind of fixed point: index into MapDataManager::FixedTouchDescribe
  int TouchId = 0;  // the fixed point's object

  int WordPosX = 0;
  int WordPosY = 0;
  std::string Extra;  // free text of the fixed point

 private:
  std::string AR2Str() const;
  void Str2AR(std::string_view oriStr);
  void setRegion(std::string_view token);
};

// Cell flags as game code may keep them; the host itself has no use for the record.
struct MapGridData {
  int X = 0;
  int Y = 0;
  bool IsFly = false;
  bool IsWalk = false;
  int WalkType = 0;
};

}  // namespace Map
