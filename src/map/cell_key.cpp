/*
 * Converts cell addresses to and from text; Parse is TryParse with an error in place of an empty
 * result.
 */
#include "map/cell_key.h"

#include "platform/base/error.h"
#include "platform/base/text.h"

namespace Map {

std::optional<CellKey> CellKey::TryParse(std::string_view text) {
  const size_t joint = text.find('_');
  if (joint == text.npos) return std::nullopt;
  // The split is at the first "_", so "1_2_3" leaves "2_3" for y and is refused.
  const std::optional<int> x = engine::ParseInt(text.substr(0, joint));
  const std::optional<int> y = engine::ParseInt(text.substr(joint + 1));
  if (!x || !y) return std::nullopt;
  return CellKey{*x, *y};
}

CellKey CellKey::Parse(std::string_view text) {
  if (const std::optional<CellKey> key = TryParse(text)) return *key;
  throw engine::Error("\"{}\" is not a cell key such as 12_-3", text);
}

std::string CellKey::ToString() const { return std::to_string(x) + '_' + std::to_string(y); }

}  // namespace Map
