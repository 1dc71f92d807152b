/*
 * Converts between pixels, cells and the column and row lattice, and lists the cells a new map
 * starts with. Cells walks the lattice through getCenterPointByGridPoint and
 * getWordPointByCenterPoint, then adds what CellsOnPicture finds. The conversions divide by the
 * cell size, which is why CheckSizes has to come first.
 */
#include "map_editor/grid_geometry.h"

#include <algorithm>
#include <cmath>

namespace Map {

using engine::CeilToInt;
using engine::FloorToInt;
using engine::Vec2;

namespace {

// Beyond this a float no longer tells half pixels apart reliably.
constexpr int kMaxSide = 1'000'000;
constexpr int64_t kMaxCells = 2'000'000;

}  // namespace

// The sides are checked before the geometry is used, since its counts divide by the cell size. A
// map of 1000 by 600 with cells of 100 by 50 has columns 0 to 22 and rows 0 to 13, so 322 cells.
// The product is 64-bit because sides within the limit can still give about 2 * 10^12.
void GridGeometry::CheckSizes(const MapHeader& map) {
  const auto check = [](const char* what, int width, int height) {
    if (std::min(width, height) <= 0 || std::max(width, height) > kMaxSide)
      throw engine::Error("{}尺寸 {}×{} 无效，宽高须在 1 到 {} 之间", what, width, height,
                          kMaxSide);
  };
  check("方块", map.GridWidth, map.GridHeight);
  check("地图", map.MapWidth, map.MapHeight);
  const GridGeometry geometry(map);
  const int64_t cells = int64_t{2 * geometry.lastColumnPair() + 1} * (geometry.lastRow() + 1);
  if (cells > kMaxCells) throw engine::Error("地图过大：{} 个方块，最多 {} 个", cells, kMaxCells);
}

// Rounds to the cell whose diamond holds the pixel. With cells of 100 by 50, pixel (60, 10) is
// (0.6, 0.2) in cells, which gives ceil(0.3) = 1 and floor(0.1) = 0: cell 1_0, centred on (50,
// 25).
CellKey GridGeometry::getWorldPointByPixel(Vec2 pixel) const {
  const Vec2 p = pixel / cellSize();
  return {CeilToInt(p.x - 0.5F + p.y), FloorToInt(-(p.x - 0.5F - p.y))};
}

Vec2 GridGeometry::getCenterPointByWordPoint(CellKey cell) const {
  const Vec2 world(cell.x, cell.y);
  return glm::floor(Vec2(world.x - world.y, world.x + world.y) * cellSize() * 0.5F);
}

GridPoint GridGeometry::getGridPointByCenterPoint(Vec2 centre) const {
  return {FloorToInt(centre.x / columnWidth()), FloorToInt(centre.y / cellSize().y)};
}

Vec2 GridGeometry::getCenterPointByGridPoint(GridPoint point) const {
  const Vec2 grid(point.col, point.row);
  const float height = cellSize().y;
  return glm::floor(
      Vec2(grid.x * columnWidth(), grid.y * height + std::fmod(grid.x, 2.0F) * height * 0.5F));
}

// Rounds down and not to the nearest, so it is meant for centres and not for arbitrary pixels.
CellKey GridGeometry::getWordPointByCenterPoint(Vec2 centre) const {
  const Vec2 p = centre / cellSize();
  return {FloorToInt(p.x + p.y), FloorToInt(p.y - p.x)};
}

std::vector<CellKey> GridGeometry::Cells() const {
  CellMap<bool> seen;
  std::vector<CellKey> cells;
  const auto add = [&](CellKey cell) {
    // A cell keeps the place where it first came up. Odd widths cause repeats: with cells of 5 by
    // 4, column 1 of row 0 is centred on (2, 2), which rounds down to 0_0, the cell that column 0
    // gave already.
    if (seen.TryAdd(cell, true)) cells.push_back(cell);
  };
  for (int col = 0; col <= 2 * lastColumnPair(); ++col)
    for (int row = 0; row <= lastRow(); ++row)
      add(getWordPointByCenterPoint(getCenterPointByGridPoint({col, row})));
  for (const CellKey cell : CellsOnPicture()) add(cell);
  return cells;
}

// Every cell whose diamond overlaps the inside of the picture, in exact arithmetic. The cell that
// is `across` half widths right of the origin and `up` half heights above it reaches one more half
// in each direction.
std::vector<CellKey> GridGeometry::CellsOnPicture() const {
  const int64_t width = map_.GridWidth, height = map_.GridHeight;
  // The distances past the right and top edges are doubled to stay whole numbers. The strict
  // comparison leaves out cells that only touch: with cells 100 wide and a picture 200 wide,
  // `across` 5 has its left tip exactly at 200 and is not taken.
  const auto overlaps = [&](int across, int up) {
    const int64_t beyondRight = std::max<int64_t>(across * width - 2 * map_.MapWidth, 0);
    const int64_t beyondTop = std::max<int64_t>(up * height - 2 * map_.MapHeight, 0);
    return beyondRight * height + beyondTop * width < width * height;
  };
  std::vector<CellKey> cells;
  // Cells left of or below the origin's row and column at most touch the picture, so counting
  // starts at 0. `up` and `across` are both even or both odd, which makes the halves below exact.
  for (int across = 0; overlaps(across, 0); ++across)
    for (int up = across % 2; overlaps(across, up); up += 2)
      cells.push_back({(up + across) / 2, (up - across) / 2});
  return cells;
}

}  // namespace Map
