// The address of one map cell, and its text form "x_y" ("12_-3").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Map {

// World cell coordinates: +x runs right and up on the picture, +y left and up.
struct CellKey {
  int x = 0;
  int y = 0;

  // Empty unless the text is two decimal integers joined by "_".
  static std::optional<CellKey> TryParse(std::string_view text);
  static CellKey Parse(std::string_view text);
  std::string ToString() const;

  bool operator==(const CellKey&) const = default;
};

}  // namespace Map
