// Where the diamond cells of a map lie on its picture.
//
//   pixel point    a position on the picture: origin at the bottom left, y up
//   world point    a cell's own coordinates: +x runs right and up, +y left and up
//   centre point   the pixel point of a cell's middle; cell 0_0 is centred on the origin
//   grid point     a cell's column and row; odd columns stand half a row higher
//
// Stored maps depend on the exact rounding, so the arithmetic stays in 32-bit floating point.
#pragma once

#include <vector>

#include "map/map_data.h"
#include "platform/base/math.h"

namespace Map {

struct GridPoint {
  int col = 0;
  int row = 0;

  bool operator==(const GridPoint&) const = default;
};

class GridGeometry {
 public:
  // The sizes must have passed CheckSizes.
  explicit GridGeometry(const MapHeader& map) : map_(map) {}

  // Throws unless the cell and map sizes are positive and small enough to edit.
  static void CheckSizes(const MapHeader& map);

  CellKey getWorldPointByPixel(engine::Vec2 pixel) const;
  engine::Vec2 getCenterPointByWordPoint(CellKey cell) const;
  GridPoint getGridPointByCenterPoint(engine::Vec2 centre) const;
  engine::Vec2 getCenterPointByGridPoint(GridPoint point) const;
  CellKey getWordPointByCenterPoint(engine::Vec2 centre) const;

  // The lattice has rows 0 to lastRow, and columns 0 to 2 * lastColumnPair.
  int lastRow() const { return map_.MapHeight / map_.GridHeight + 1; }
  int lastColumnPair() const { return map_.MapWidth / map_.GridWidth + 1; }

  // The cells of a new map, each once, in the order of its file: the lattice column by column, and
  // then the cells of the picture that its rounding skips when the cell width is odd.
  std::vector<CellKey> Cells() const;

 private:
  engine::Vec2 cellSize() const { return engine::Vec2(map_.GridWidth, map_.GridHeight); }
  float columnWidth() const { return glm::floor(cellSize().x / 2); }
  std::vector<CellKey> CellsOnPicture() const;

  MapHeader map_;
};

}  // namespace Map
