// What the config-table editor keeps: templates, which describe tables, and the tables' rows.
// Flags are integers because the template store holds them so.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/text_map.h"

namespace tables {

using Categories = engine::TextMap<std::string>;    // Code to label.
using SubCategories = engine::TextMap<Categories>;  // By the parent category's code.
using Row = engine::TextMap<std::string>;           // Field name to value, in the template's order.

// One field of a template.
struct TitleVO {
  std::string titName;      // The attribute in the table, the member in the generated class.
  std::string showTitName;  // The label in the editor.
  int type = 0;             // In the generated class: 0 int, 1 string, 2 int[], 3 int[][].
  int isMust = 0;           // Its value labels the row in lists.
  int isKey = 0;            // Its value identifies the row: rows are sorted by it, links store it.
  std::string msg;          // A comment.
  std::string mrValue;      // The default value.
  std::string biaoName;     // The linked template; empty for a plain field.
  int isMore = 0;           // The link holds several keys, joined by "_".

  bool operator==(const TitleVO&) const = default;
};

// One template.
struct XMLTempVO {
  std::string tempName;  // Its identity, and the name of its files and of its generated class.
  std::string showName;
  int isCreatCode = 0;

  int isCreatType = 0;
  std::string typeName;  // The field that holds a row's category code.
  int typeNum = 0;
  Categories typeDic;

  int isCreatChildType = 0;
  std::string childTypeName;  // The field that holds a row's sub-category code.
  std::string childTypeNum;   // How many sub-categories each category has, as in "3,2".
  SubCategories childTypeDic;

  std::vector<TitleVO> titleList;

  // Of several marked fields the last one counts. Empty when none is marked.
  std::string displayField() const;
  std::string keyField() const;

  bool operator==(const XMLTempVO&) const = default;
};

// One row of a linked table, as a link picker offers it.
struct GLListVO {
  std::string key;
  std::string showName;
  std::string typeName;  // The row's category code.

  bool operator==(const GLListVO&) const = default;
};

// The first template of that name, or null.
XMLTempVO* FindTemplate(std::vector<XMLTempVO>& templates, std::string_view tempName);

}  // namespace tables
