// Operations on the rows of one table.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/table_model/records.h"

namespace tables {

// Sorts by the integer in `keyField`. Equal keys keep their order and keys that are no integers go
// last. Returns the new index of the row that was at `followed`.
size_t SortByKey(std::vector<Row>& rows, std::string_view keyField, size_t followed);

// A tab-separated form: the types, the names, then the rows, between "#start" and "#end".
std::string ToTabText(std::span<const Row> rows, std::span<const TitleVO> fields);

}  // namespace tables
