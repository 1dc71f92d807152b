#include "tools/table_model/links.h"

#include <algorithm>

#include "platform/base/text.h"

namespace tables {

std::optional<GLListVO> ResolveLink(const std::string& key, const std::vector<GLListVO>* linked) {
  if (!linked) return GLListVO{.key = key, .showName = key};
  const auto found = std::ranges::find(*linked, key, &GLListVO::key);
  if (key.empty() || found == linked->end()) return std::nullopt;
  return *found;
}

std::vector<GLListVO> ResolveLinks(const std::string& keys, const std::vector<GLListVO>* linked) {
  std::vector<GLListVO> rows;
  if (keys.empty()) return rows;
  for (const std::string& key : engine::Split(keys, kLinkSeparator))
    if (std::optional<GLListVO> row = ResolveLink(key, linked)) rows.push_back(std::move(*row));
  return rows;
}

std::string JoinLinks(const std::vector<GLListVO>& rows, std::string GLListVO::*part) {
  std::vector<std::string> parts;
  parts.reserve(rows.size());
  for (const GLListVO& row : rows) parts.push_back(row.*part);
  return engine::Join(parts, {&kLinkSeparator, 1});
}

}  // namespace tables
