#include "tools/table_model/records.h"

#include <algorithm>

namespace tables {
namespace {

std::string LastMarked(const std::vector<TitleVO>& fields, int TitleVO::*flag) {
  const auto found = std::ranges::find(fields.rbegin(), fields.rend(), 1, flag);
  return found == fields.rend() ? "" : found->titName;
}

}  // namespace

std::string XMLTempVO::displayField() const { return LastMarked(titleList, &TitleVO::isMust); }

std::string XMLTempVO::keyField() const { return LastMarked(titleList, &TitleVO::isKey); }

XMLTempVO* FindTemplate(std::vector<XMLTempVO>& templates, std::string_view tempName) {
  const auto found = std::ranges::find(templates, tempName, &XMLTempVO::tempName);
  return found == templates.end() ? nullptr : &*found;
}

}  // namespace tables
