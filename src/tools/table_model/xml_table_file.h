// The table file: one <item> per row, one attribute per field.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/table_model/records.h"

namespace tables::XMLTableFile {

std::string ToText(std::span<const Row> rows);

// Each row holds exactly the given fields: a missing attribute takes the field's default, and an
// attribute that no field names is dropped. Anything else that the next save would not write back
// (text, comments, a document type) is damage. An error names `source` and the place.
std::vector<Row> Parse(std::string_view text, std::string_view source,
                       std::span<const TitleVO> fields);

// The same file as another table's links see it. Here a missing attribute is the empty text.
std::vector<GLListVO> ParseLinks(std::string_view text, std::string_view source,
                                 const XMLTempVO& linked);

}  // namespace tables::XMLTableFile
