#include "tools/table_model/rows.h"

#include <algorithm>
#include <cstdint>

#include "platform/base/text.h"

namespace tables {

size_t SortByKey(std::vector<Row>& rows, std::string_view keyField, size_t followed) {
  std::vector<std::pair<int64_t, size_t>> order;  // The old index breaks ties.
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::optional<int> key = engine::ParseInt(rows[i].ValueOr(keyField));
    order.emplace_back(key ? *key : INT64_MAX, i);
  }
  std::ranges::sort(order);

  std::vector<Row> sorted;
  size_t newIndex = followed;
  for (const auto& [key, oldIndex] : order) {
    if (oldIndex == followed) newIndex = sorted.size();
    sorted.push_back(std::move(rows[oldIndex]));
  }
  rows = std::move(sorted);
  return newIndex;
}

std::string ToTabText(std::span<const Row> rows, std::span<const TitleVO> fields) {
  if (rows.empty()) return "";
  std::vector<std::string> names, types;
  for (const auto& [name, value] : rows.front()) {
    names.push_back(name);
    for (const TitleVO& field : fields)
      if (field.titName == name) types.push_back(std::to_string(field.type));
  }

  std::string text = "#start\n";
  const auto addLine = [&](const std::vector<std::string>& cells) {
    if (!cells.empty()) text += engine::Join(cells, "\t") + "\n";
  };
  addLine(types);
  addLine(names);
  for (const Row& row : rows) {
    std::vector<std::string> values;
    values.reserve(names.size());
    for (const std::string& name : names) values.push_back(row.ValueOr(name));
    addLine(values);
  }
  return text + "#end";
}

}  // namespace tables
